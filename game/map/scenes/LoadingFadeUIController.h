#pragma once
// The black fade in front of every scene change, on a canvas group over the
// whole screen. When it starts it is opaque and blocks input, then fades out
// over 1 s and stops blocking. When the loader's preload pause starts it
// blocks input and fades in over the pause; when a scene starts loading it
// clears at once and stops blocking (the loading screen takes over from there).
//
// Scene fields: "group" (the canvas group) and "loader" (the scene loader,
// usually on the same survive-loads object). The view holds both weakly and
// leaves the loader's events when destroyed.

#include "game/map/scenes/SceneLoadingController.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

class LoadingFadeUIController : public platform::Behaviour {
    HF_TYPE_BODY(LoadingFadeUIController)
public:
    static constexpr float kStartFadeSeconds = 1.0f;

    platform::CanvasGroup* group = nullptr;
    SceneLoadingController* loader = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsFading() const { return static_cast<bool>(fade_); }

private:
    void OnPreloadStarted(const LoadData& data);
    void OnLoadingStarted();
    void StopFade();
    void Clear();

    platform::WeakRef<platform::CanvasGroup> group_;
    platform::WeakRef<SceneLoadingController> loader_;
    platform::WeakRef<platform::Tween> fade_;
};
HF_TYPE(LoadingFadeUIController, "Scripts.Map.SceneLoading.LoadingFadeUIController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(LoadingFadeUIController, group, loader)

} // namespace game
