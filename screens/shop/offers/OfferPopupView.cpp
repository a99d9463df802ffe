/*
 * Fills a popup from an offer in Initialize and then refreshes its countdown in Update. Offer()
 * looks the offer up by id through the current controller each time, and gives null when the
 * controller, the model or the offer is missing. The buy button passes the offer and the placement
 * name to the controller; the close button hides the popup and calls back its owner.
 */
#include "screens/shop/offers/OfferPopupView.h"

#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/placements/OfferTimeHelper.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game::shop {

void OfferPopupView::Awake() {
    if (platform::Button* buy = buyButton.Get()) buy->onClick.AddListener({this, &OfferPopupView::Buy});
    if (platform::Button* close = closeButton.Get()) close->onClick.AddListener({this, &OfferPopupView::Close});
}

void OfferPopupView::OnDestroy() {
    if (platform::Button* buy = buyButton.Get()) buy->onClick.RemoveListener({this, &OfferPopupView::Buy});
    if (platform::Button* close = closeButton.Get()) close->onClick.RemoveListener({this, &OfferPopupView::Close});
}

void OfferPopupView::Initialize(const OfferEntity& offer, std::string placementName, CloseCallback onClose) {
    offerId_ = offer.OfferId();
    placementName_ = std::move(placementName);
    onClose_ = std::move(onClose);
    warned_ = false;
    if (platform::Button* close = closeButton.Get()) close->GetGameObject().SetActive(static_cast<bool>(onClose_));
    const std::string id = std::to_string(offerId_);
    if (platform::Localize* text = availability.Get())
        text->SetTerm(offer.Lifetime().Ticks() == 0 ? kOneTimeTerm : kExpirationTerm);
    // Id 12 gives the terms Offers_New/Offer_Lable_12 and, below, Offers_New/Offer_Description_12.
    if (platform::Localize* text = caption.Get()) text->SetTerm(kLabelTerm + id);
    if (platform::Localize* text = description.Get()) text->SetTerm(kDescriptionTerm + id);
    if (RewardsUIElement* list = rewards.Get()) list->InitializeReward(offer.RewardId(), -1);
    // Sets the timer text right away, so the popup does not show the template's text until its
    // first frame update.
    Update();
}

const OfferEntity* OfferPopupView::Offer() const {
    const OffersController* controller = OffersController::Current();
    const OffersModel* model = controller ? controller->GetModel() : nullptr;
    return model ? model->FindOffer(offerId_) : nullptr;
}

std::string OfferPopupView::FormatTimeLeft() const {
    return FormatOfferTimeLeft(GetOfferTimeLeft(OffersController::Current(), offerId_));
}

void OfferPopupView::Update() {
    platform::Text* text = timer.Get();
    const OfferEntity* offer = Offer();
    const OffersController* controller = OffersController::Current();
    // An expired offer leaves the last text standing; the popup does not remove itself, that is up
    // to its placement.
    if (!text || !offer || !controller || controller->IsExpired(*offer)) return;
    if (offer->AvailableUntil()) {
        text->SetText(FormatTimeLeft());
        return;
    }
    if (!warned_) {
        // Once per view: the frame loop would repeat it every frame.
        warned_ = true;
        platform::Log::Warning("Spawned offer is no available", this);
    }
    text->SetText(kLastChance);
}

void OfferPopupView::Close() {
    // Hidden before the callback runs, so the owner is told of a popup that is already inactive.
    GetGameObject().SetActive(false);
    if (onClose_) onClose_(*this);
}

void OfferPopupView::Buy() {
    OffersController* controller = OffersController::Current();
    // Looked up at the moment of the tap: an offer that has left the model by then is not
    // requested.
    if (const OfferEntity* offer = Offer(); offer && controller) controller->RequestPurchase(*offer, placementName_);
}

}  // namespace game::shop
