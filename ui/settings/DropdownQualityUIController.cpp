#include "ui/settings/DropdownQualityUIController.h"

#include "platform/ui/widgets/Dropdown.h"

namespace game::settings {

void DropdownQualityUIController::Subscribe() {
    UIPanel::Subscribe();
    if (QualityController* controller = GetController()) {
        controller->AddQualityListener({this, &DropdownQualityUIController::Select});
        listened_ = platform::WeakRef<QualityController>(controller);
    }
    if (platform::Dropdown* d = dropdown.Get())
        d->onValueChanged.AddListener({this, &DropdownQualityUIController::OnValueChanged});
}

void DropdownQualityUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    // The controller may be gone first at teardown.
    if (QualityController* controller = listened_.Get())
        controller->RemoveQualityListener({this, &DropdownQualityUIController::Select});
    listened_ = {};
    if (platform::Dropdown* d = dropdown.Get())
        d->onValueChanged.RemoveListener({this, &DropdownQualityUIController::OnValueChanged});
}

void DropdownQualityUIController::Select(int level) {
    platform::Dropdown* d = dropdown.Get();
    if (!d) return;
    d->SetValueWithoutNotify(level);
    d->RefreshShownValue();
}

void DropdownQualityUIController::OnValueChanged(int index) {
    if (QualityController* controller = GetController()) controller->ChangeQuality(index);
}

}  // namespace game::settings
