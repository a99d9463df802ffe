#pragma once
// The cross-promotion popup of the home HUD. It starts hidden and shows only
// when its controller says the promotion is on (a checked store page, inside
// the dated window). Its component lives on a holder above the popup
// (targetObject), so hiding the popup keeps it listening.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/crosspromo/CrossPromoController.h"
#include "platform/codec/Record.h"

namespace platform {
class Button;
}

namespace game::hud {

class CrossPromoUIController : public framework::UIPanel,
                               public framework::IControllerHandler<monetisation::CrossPromoController> {
    HF_TYPE_BODY(CrossPromoUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<monetisation::CrossPromoController>(*this);
    }

    platform::WeakRef<platform::Button> openButton;
    platform::WeakRef<platform::Button> closeButton;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnOpen();
    void OnClose();
    void OnActiveChanged(bool value);
};
HF_TYPE(CrossPromoUIController, "Survival.CrossPromo.CrossPromoUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(CrossPromoUIController, framework::UIPanel, openButton, closeButton)

}  // namespace game::hud
