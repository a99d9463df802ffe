#pragma once
// The main menu's background picture, chosen from the loader's backgrounds
// when the view starts: shown while the scene "MainMenu" is loaded, hidden
// when it is unloaded; other scenes change nothing.
//
// Like the loading screen it sits on an object that stays active and shows
// its target object (the image's object).

#include "framework/views/UIPanel.h"
#include "game/map/scenes/SceneLoadingController.h"
#include "platform/codec/Record.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Image;
}

namespace game {

class RandomImageBehaviour : public framework::UIPanel {
    HF_TYPE_BODY(RandomImageBehaviour)
public:
    static constexpr const char* kMainMenuScene = "MainMenu";

    platform::WeakRef<SceneLoadingController> loader;
    platform::WeakRef<platform::Image> image;

    void OnSceneLoaded(platform::Scene scene, platform::LoadSceneMode mode);
    void OnSceneUnloaded(platform::Scene scene);

protected:
    void OnStarted() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    bool listening_ = false;
};
HF_TYPE(RandomImageBehaviour, "Scripts.Map.SceneLoading.RandomImageBehaviour", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(RandomImageBehaviour, framework::UIPanel, loader, image)

}  // namespace game
