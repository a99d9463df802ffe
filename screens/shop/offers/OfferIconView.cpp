/*
 * Fills an offer icon and its pieces from one offer id. Initialize is virtual: the base stores the
 * id and passes it down to the nested pieces, and each derived view calls the base first, then
 * sets its own caption, countdown or reward. Taps report the stored id to the handler set by the
 * icon's holder.
 */
#include "screens/shop/offers/OfferIconView.h"

#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/placements/OfferTimeHelper.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/TimerText.h"

namespace game::shop {

void OfferIconView::Awake() {
    if (platform::Button* tap = button.Get()) tap->onClick.AddListener({this, &OfferIconView::Tap});
}

// Removes the same object and method pair that Awake added.
void OfferIconView::OnDestroy() {
    if (platform::Button* tap = button.Get()) tap->onClick.RemoveListener({this, &OfferIconView::Tap});
}

void OfferIconView::Initialize(std::int32_t offerId) {
    offerId_ = offerId;
    for (const auto& piece : nested) {
        if (piece.Get() == this) {
            // Listing itself would initialise it for ever.
            platform::Log::Warning("[OfferIconView] lists itself among its pieces; skipped", this);
            continue;
        }
        if (OfferIconView* view = piece.Get()) view->Initialize(offerId);
    }
}

void OfferIconView::Tap() {
    if (onTap_) onTap_(offerId_);
}

void OfferIconLabelView::Initialize(std::int32_t offerId) {
    OfferIconView::Initialize(offerId);
    platform::Localize* text = label.Get();
    if (!text) return;
    // Works on a copy, so the pattern keeps its placeholder for the next offer. Offer 122 turns
    // "Offers_New/Offer_Lable_{0}" into "Offers_New/Offer_Lable_122"; a pattern without "{0}" is
    // used as it is.
    std::string term = termPattern;
    if (const auto at = term.find("{0}"); at != std::string::npos) term.replace(at, 3, std::to_string(offerId));
    text->SetTerm(term);
}

void OfferIconTimerView::Initialize(std::int32_t offerId) {
    OfferIconView::Initialize(offerId);
    // The time left is read once, here, so the offer's end time must be set before the icon is
    // initialised.
    if (hud::TimerText* text = timer.Get()) text->Set(GetOfferTimeLeft(OffersController::Current(), offerId));
}

}  // namespace game::shop

namespace game::shop {

void OfferIconRewardView::Initialize(std::int32_t offerId) {
    OfferIconView::Initialize(offerId);
    AbstractRewardsUIElement* element = reward.Get();
    const OffersController* controller = OffersController::Current();
    const OffersModel* model = controller ? controller->GetModel() : nullptr;
    const OffersConfig* row = model ? model->GetOfferConfig(offerId) : nullptr;
    // A view with no reward element is left alone silently; only a missing offer row is worth a
    // warning.
    if (!element) return;
    if (!row) {
        platform::Log::Warning("[OfferIconView] no offer row " + std::to_string(offerId) + " for the icon's reward", this);
        return;
    }
    element->InitializeReward(row->RewardId, offerId);
}

}  // namespace game::shop
