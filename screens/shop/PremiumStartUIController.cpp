/*
 * Hooks the controller's signal and the close button at initialisation, then fills and activates
 * the popup each time the signal fires. Both hooks last until destruction and not just until the
 * popup is hidden, so closing it does not stop the next grant from showing.
 */
#include "screens/shop/PremiumStartUIController.h"

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::shop {

void PremiumStartUIController::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<PremiumChangeStateViewController>(*this);
}

// Heard from the start: the popup is hidden until a premium is granted.
void PremiumStartUIController::Initialize() {
    framework::UIPanel::Initialize();
    if (PremiumChangeStateViewController* states = GetController(); states && !shown_.Connected())
        shown_ = states->Shown.Connect(
            [this](platform::Sprite* sprite, const std::string& notice) { OnShown(sprite, notice); });
    // A listener has no connection object to ask, so a flag records that it was added and keeps a
    // second Initialize from adding it again.
    if (platform::Button* button = closeButton.Get(); button && !listening_) {
        button->onClick.AddListener({this, &PremiumStartUIController::Close});
        listening_ = true;
    }
}

void PremiumStartUIController::OnDestroy() {
    shown_.Disconnect();
    if (platform::Button* button = closeButton.Get(); button && listening_)
        button->onClick.RemoveListener({this, &PremiumStartUIController::Close});
    listening_ = false;
}

void PremiumStartUIController::OnShown(platform::Sprite* sprite, const std::string& notice) {
    if (platform::Image* image = icon.Get()) image->sprite = sprite;
    if (platform::Text* label = text.Get()) label->SetText(notice);
    // Activated last, so the popup does not come up with the icon and text of an earlier grant.
    SetActive(true);
}

} // namespace game::shop
