#pragma once
// The settings window's quality dropdown: its entries, in order, are the
// engine's quality levels 0, 1, 2...; the controller's Refresh selects the
// stored level and choosing an entry changes the level to its index.

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "ui/settings/QualityController.h"

namespace platform {
class Dropdown;
}

namespace game::settings {

class DropdownQualityUIController : public framework::UIPanel,
                                    public framework::IControllerHandler<QualityController> {
    HF_TYPE_BODY(DropdownQualityUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<QualityController>(*this); }

    void Select(int level);
    void OnValueChanged(int index);

    platform::WeakRef<platform::Dropdown> dropdown;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::WeakRef<QualityController> listened_;
};
HF_TYPE(DropdownQualityUIController, "Scripts.SettingsWindow.MVC.SubControllers.Quality.DropdownQualityUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(DropdownQualityUIController, framework::UIPanel, dropdown)

}  // namespace game::settings
