#pragma once
// Shows the signed-in player's avatar. It is filled once per initialisation:
// while nobody is signed in (or without a controller) the image stays as
// authored; signed in, it shows the current profile's avatar and is enabled,
// also when the profile has none.

#include <memory>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "screens/profile/PlayerDataController.h"

namespace platform {
class Image;
class Sprite;
}

namespace ui {

class PlayerAvatarView : public framework::UIPanel, public framework::IControllerHandler<PlayerDataController> {
    HF_TYPE_BODY(PlayerAvatarView)
public:
    platform::WeakRef<platform::Image> image;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<PlayerDataController>(*this);
    }
    void Initialize() override;

private:
    std::shared_ptr<platform::Sprite> shown_;  // keeps the drawn avatar alive
};

HF_TYPE(PlayerAvatarView, "Scripts.Services.PlayerAvatarView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PlayerAvatarView, framework::UIPanel, image)

} // namespace ui
