#pragma once
// The scavenger's use side: using him opens the scavenger's window and
// walking away closes it. The window is the one registered in GameWindows
// when the trigger starts; a scene that places the scavenger without his
// window warns once then, and using him does nothing.
//
// It owns its trigger's window, so the trigger follows the window (closing it
// releases the trigger) without showing or hiding it itself.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ITriggerUseHandler.h"
#include "ui/general/ITriggerWindowContainer.h"

namespace game::windows {
class UIWindow;
}
namespace game::general {
class Trigger;
}

namespace game::inventory {

class ScavengerTrigger : public platform::Behaviour,
                         public general::ITriggerUseHandler,
                         public general::ITriggerWindowContainer {
    HF_TYPE_BODY(ScavengerTrigger)
public:
    static constexpr const char* kNoWindowWarning =
        "No ReputationShop window set, yet there's a ReputationShop object in the scene";

    // The scavenger window's own window, and the trigger on this object; both
    // are taken at start (null without a scavenger window).
    windows::UIWindow* window() const { return window_.Get(); }
    general::Trigger* trigger() const { return trigger_.Get(); }

    bool OnTriggerUsed(platform::GameObject* player) override;
    bool OnTriggerUnUsed(platform::GameObject* player) override;
    windows::UIWindow* TriggerWindow() override { return window_.Get(); }

protected:
    void Start() override;

private:
    platform::WeakRef<windows::UIWindow> window_;
    platform::WeakRef<general::Trigger> trigger_;
};
HF_TYPE(ScavengerTrigger, "Survival.Inventory.UI.ScavengerTrigger", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::inventory
