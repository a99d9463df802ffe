/*
 * Declares a panel that refers weakly to a scene button and is a handler of the name controller,
 * which its click callback fetches anew on each click.
 */
#pragma once
// A button that asks the name controller to start editing the name.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/core/profile/NameChangeController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game::hud {

class PlayerNameButton : public framework::UIPanel, public framework::IControllerHandler<NameChangeController> {
    HF_TYPE_BODY(PlayerNameButton)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<NameChangeController>(*this);
    }
    platform::WeakRef<platform::Button> button;

    void Click();

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    // True while Click is registered on the button, so a second Initialize adds no second listener
    // and one tap calls BeginEdit once.
    bool listening_ = false;
};
HF_TYPE(PlayerNameButton, "Scripts.Shop.Notifications.PlayerNameButton", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(PlayerNameButton, framework::UIPanel, button)

}  // namespace game::hud
