/*
 * Attaches Hide to each live button once at initialisation and detaches it at destruction. The
 * flag pairs the two steps, so a repeated Initialize adds no second set of listeners.
 */
#include "screens/shop/PremiumActivateUIController.h"

#include "platform/ui/widgets/Button.h"

namespace game::shop {

void PremiumActivateUIController::Initialize() {
    framework::UIPanel::Initialize();
    if (listening_) return;
    for (const auto& slot : buttons)
        if (platform::Button* button = slot.Get()) button->onClick.AddListener({this, &PremiumActivateUIController::Hide});
    listening_ = true;
}

void PremiumActivateUIController::OnDestroy() {
    if (listening_)
        for (const auto& slot : buttons)
            if (platform::Button* button = slot.Get())
                button->onClick.RemoveListener({this, &PremiumActivateUIController::Hide});
    listening_ = false;
}

} // namespace game::shop
