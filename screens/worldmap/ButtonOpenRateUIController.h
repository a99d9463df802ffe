#pragma once
// A button that opens the rate popup at any time.

#include "framework/views/UIPanel.h"
#include "game/map/popups/RateUsController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game::worldmap {

class ButtonOpenRateUIController : public framework::UIPanel, public framework::IControllerHandler<RateUsController> {
    HF_TYPE_BODY(ButtonOpenRateUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<RateUsController>(*this);
    }

    platform::WeakRef<platform::Button> button;

    void Open() {
        if (RateUsController* controller = GetController()) controller->Open();
    }

protected:
    void Subscribe() override {
        framework::UIPanel::Subscribe();
        if (platform::Button* tap = button.Get()) tap->onClick.AddListener({this, &ButtonOpenRateUIController::Open});
    }
    void Unsubscribe() override {
        framework::UIPanel::Unsubscribe();
        if (platform::Button* tap = button.Get())
            tap->onClick.RemoveListener({this, &ButtonOpenRateUIController::Open});
    }
};
HF_TYPE(ButtonOpenRateUIController, "Scripts.Map.RatePopupController.ButtonOpenRateUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ButtonOpenRateUIController, framework::UIPanel, button)

}  // namespace game::worldmap
