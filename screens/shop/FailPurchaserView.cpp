/*
 * Turns the reason text of a failed purchase into a localisation term and opens the window with
 * it. Initialize and Subscribe both go through Listen, which binds the confirm button and the
 * failure message at most once each; only OnDestroy releases them.
 */
#include "screens/shop/FailPurchaserView.h"

#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"

namespace game::shop {

// The match is on the exact text, so "4", "03" and an empty reason all end at the generic term.
const char* FailPurchaserView::ReasonTerm(const std::string& reason) {
    if (reason == "1") return "InfoWindow/InfoWindow_Description_ExistingPurchasePending";
    if (reason == "2") return "InfoWindow/InfoWindow_Description_DuplicateTransaction";
    if (reason == "3") return "InfoWindow/InfoWindow_Description_PaymentDeclined";
    if (reason == "5") return "InfoWindow/InfoWindow_Description_PurchaseCancelled";
    return "InfoWindow/InfoWindow_Description_PurchaseFailed";
}

void FailPurchaserView::ShowFailure(const std::string& reason) {
    SetActive(true);
    // Without a description label the window still opens.
    if (platform::Localize* text = description.Get()) text->SetTerm(ReasonTerm(reason));
}

void FailPurchaserView::Initialize() {
    framework::UIPanel::Initialize();
    Listen();
}

void FailPurchaserView::Subscribe() {
    framework::UIPanel::Subscribe();
    Listen();
}

// Kept while hidden too: a window whose own object it hides must still hear
// the next failure.
void FailPurchaserView::Listen() {
    if (platform::Button* button = confirmButton.Get(); button && !confirmBound_) {
        button->onClick.AddListener({this, &FailPurchaserView::Hide});
        confirmBound_ = true;
    }
    // When no controller is found, the connection stays empty and the next Subscribe tries again.
    if (message_.Connected()) return;
    if (RealBehaviour* real = IControllerHandler<RealBehaviour>::GetController())
        message_ = real->PurchaseMessage.Connect(
            [this](const std::string& /*product*/, const std::string& reason) { ShowFailure(reason); });
}

void FailPurchaserView::StopListening() {
    message_.Disconnect();
    if (platform::Button* button = confirmButton.Get(); button && confirmBound_)
        button->onClick.RemoveListener({this, &FailPurchaserView::Hide});
    // Cleared even when the button is already gone, so a later Listen could bind afresh.
    confirmBound_ = false;
}

void FailPurchaserView::OnDestroy() { StopListening(); }

}  // namespace game::shop
