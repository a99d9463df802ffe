#include "ui/settings/SettingsOpenButtonUIController.h"

#include "platform/ui/widgets/Button.h"

namespace game::settings {

void SettingsOpenButtonUIController::Subscribe() {
    UIPanel::Subscribe();
    if (platform::Button* b = button.Get()) b->onClick.AddListener({this, &SettingsOpenButtonUIController::OnClick});
}

void SettingsOpenButtonUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (platform::Button* b = button.Get()) b->onClick.RemoveListener({this, &SettingsOpenButtonUIController::OnClick});
}

void SettingsOpenButtonUIController::OnClick() {
    if (SettingsController* controller = GetController()) controller->Open();
}

}  // namespace game::settings
