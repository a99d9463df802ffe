#pragma once
// The settings window: shown when the controller opens it, hidden by any of
// its close buttons. Its save button runs the forced cloud save; the button is
// not interactable while the save runs and comes back whatever the outcome,
// and the status label tells the player whether the save worked.
//
// The component sits on an object that stays active; the window's visible part
// is its target object, so a hidden window still hears Opened.

#include <string>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIContainer.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Task.h"
#include "ui/settings/SettingsController.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::settings {

class SettingsUIController : public framework::UIContainer, public framework::IControllerHandler<SettingsController> {
    HF_TYPE_BODY(SettingsUIController)
public:
    static constexpr const char* kSavedTerm = "Settings/Saved";
    static constexpr const char* kSaveFailedTerm = "Settings/SaveFailed";
    static constexpr const char* kSaveErrorTerm = "Settings/SaveError";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<SettingsController>(*this); }

    void Show();
    void Hide();
    // Starts a save; a press while one runs does nothing.
    void OnSaveClicked();
    bool IsSaving() const { return saving_; }

    std::vector<platform::WeakRef<platform::Button>> closeButtons;
    platform::WeakRef<platform::Button> saveButton;  // optional
    platform::WeakRef<platform::Text> statusLabel;   // optional

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    platform::Task<void> ClickButtonSave();
    void ShowStatus(const char* term);

    platform::WeakRef<SettingsController> listened_;
    bool saving_ = false;
};
HF_TYPE(SettingsUIController, "Scripts.SettingsWindow.MVC.SettingsUIController",
        HF_BASES(framework::UIContainer), .module = "Game")
HF_RECORD_DERIVED(SettingsUIController, framework::UIContainer, closeButtons, saveButton, statusLabel)

}  // namespace game::settings
