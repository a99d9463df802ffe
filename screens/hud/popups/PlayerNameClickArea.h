/*
 * Declares a panel that receives pointer clicks itself through the click handler interface, so it
 * needs no button reference and no listener to add or remove.
 */
#pragma once
// A tap on the player's name asks the name controller to open the name popup.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/core/profile/NameChangeController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/events/EventInterfaces.h"

namespace game::hud {

class PlayerNameClickArea : public framework::UIPanel,
                            public framework::IControllerHandler<NameChangeController>,
                            public platform::IPointerClickHandler {
    HF_TYPE_BODY(PlayerNameClickArea)
public:
    // Lists this panel as a handler of NameChangeController, the controller type that
    // GetController() hands to OnPointerClick.
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<NameChangeController>(*this);
    }
    void OnPointerClick(platform::PointerEventData& eventData) override;
};
HF_TYPE(PlayerNameClickArea, "Scripts.Shop.Notifications.PlayerNameClickArea", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(PlayerNameClickArea, framework::UIPanel)

}  // namespace game::hud
