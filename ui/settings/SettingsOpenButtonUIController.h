#pragma once
// The button that opens the settings window.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "ui/settings/SettingsController.h"

namespace platform {
class Button;
}

namespace game::settings {

class SettingsOpenButtonUIController : public framework::UIPanel,
                                       public framework::IControllerHandler<SettingsController> {
    HF_TYPE_BODY(SettingsOpenButtonUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<SettingsController>(*this); }

    void OnClick();

    platform::WeakRef<platform::Button> button;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};
HF_TYPE(SettingsOpenButtonUIController, "Scripts.SettingsWindow.MVC.SettingsOpenButtonUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(SettingsOpenButtonUIController, framework::UIPanel, button)

}  // namespace game::settings
