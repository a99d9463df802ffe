#include "ui/settings/SettingsUIController.h"

#include <exception>

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game::settings {

void SettingsUIController::Subscribe() {
    UIContainer::Subscribe();
    if (SettingsController* controller = GetController()) {
        controller->AddOpenedListener({this, &SettingsUIController::Show});
        listened_ = platform::WeakRef<SettingsController>(controller);
    }
    if (platform::Button* save = saveButton.Get()) save->onClick.AddListener({this, &SettingsUIController::OnSaveClicked});
    for (const auto& slot : closeButtons)
        if (platform::Button* close = slot.Get()) close->onClick.AddListener({this, &SettingsUIController::Hide});
}

void SettingsUIController::Unsubscribe() {
    UIContainer::Unsubscribe();
    if (SettingsController* controller = listened_.Get())
        controller->RemoveOpenedListener({this, &SettingsUIController::Show});
    listened_ = {};
    if (platform::Button* save = saveButton.Get())
        save->onClick.RemoveListener({this, &SettingsUIController::OnSaveClicked});
    for (const auto& slot : closeButtons)
        if (platform::Button* close = slot.Get()) close->onClick.RemoveListener({this, &SettingsUIController::Hide});
}

void SettingsUIController::Show() { SetActive(true); }
void SettingsUIController::Hide() { SetActive(false); }

void SettingsUIController::OnSaveClicked() {
    if (saving_) return;
    platform::FireAndForget(ClickButtonSave(), "SettingsUIController");
}

platform::Task<void> SettingsUIController::ClickButtonSave() {
    SettingsController* controller = GetController();
    if (!controller) co_return;
    saving_ = true;
    if (platform::Button* save = saveButton.Get()) save->SetInteractable(false);
    ShowStatus(nullptr);
    // The window may be destroyed while the save runs (a scene change).
    platform::WeakRef<SettingsUIController> self(this);
    const char* outcome = kSaveErrorTerm;
    try {
        outcome = co_await controller->ClickButtonSave() ? kSavedTerm : kSaveFailedTerm;
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("[Settings] The cloud save failed: ") + error.what());
    }
    SettingsUIController* view = self.Get();
    if (!view) co_return;
    view->saving_ = false;
    if (platform::Button* save = view->saveButton.Get()) save->SetInteractable(true);
    view->ShowStatus(outcome);
}

void SettingsUIController::ShowStatus(const char* term) {
    platform::Text* label = statusLabel.Get();
    if (!label) return;
    std::string text;
    if (term && !platform::LocalizationManager::TryGetTranslation(term, text)) text = term;
    label->SetText(text);
}

}  // namespace game::settings
