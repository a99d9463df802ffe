#include "ui/settings/FrameRateUIController.h"

#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

namespace game::settings {

void FrameRateUIController::Subscribe() {
    UIPanel::Subscribe();
    if (QualityController* controller = GetController()) {
        controller->AddFrameRateListener({this, &FrameRateUIController::Repaint});
        listened_ = platform::WeakRef<QualityController>(controller);
    }
    if (platform::Toggle* t = toggle.Get()) t->onValueChanged.AddListener({this, &FrameRateUIController::OnToggleChanged});
}

void FrameRateUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (QualityController* controller = listened_.Get())
        controller->RemoveFrameRateListener({this, &FrameRateUIController::Repaint});
    listened_ = {};
    if (platform::Toggle* t = toggle.Get())
        t->onValueChanged.RemoveListener({this, &FrameRateUIController::OnToggleChanged});
}

void FrameRateUIController::Repaint(bool unlimited) {
    if (platform::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(unlimited);
    if (platform::Text* text = label.Get()) text->SetText(unlimited ? kUnlimitedText : kClampedText);
}

void FrameRateUIController::OnToggleChanged(bool value) {
    if (QualityController* controller = GetController()) controller->SetFrameRateClamped(!value);
    Repaint(value);
}

}  // namespace game::settings
