/*
 * Turns the purchase of a lot into a coin payment request and, once paid, into rewards. Purchase
 * sends the whole option along with the request and OnResult reads it back from the answer, so no
 * pending purchase is kept here in between. Answers are heard only between Subscribe and
 * Unsubscribe.
 */
#include "game/monetisation/shop/HardValueBehaviour.h"

#include "framework/events/EventManager.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/PurchaseController.h"

namespace game {

void HardValueBehaviour::Subscribe() {
    framework::SceneController<PurchaseLotsModel>::Subscribe();
    GetEventManager()->Subscribe<HardValueResultPurchaseEvent>(this, &HardValueBehaviour::OnResult);
}

void HardValueBehaviour::Unsubscribe() {
    GetEventManager()->Unsubscribe<HardValueResultPurchaseEvent>(this, &HardValueBehaviour::OnResult);
    framework::SceneController<PurchaseLotsModel>::Unsubscribe();
}

void HardValueBehaviour::Purchase(LotEntity& lot, const InternalPurchaseOption& option) {
    GetEventManager()->Publish(
        HardValueRequestPurchaseEvent(lot.Config().RewardId, option.HardPrice, static_cast<const void*>(this), option));
}

void HardValueBehaviour::OnResult(const HardValueResultPurchaseEvent& event) {
    // The pointer serves purely as an identity: answers to other requesters arrive on the same bus
    // and must be ignored.
    if (event.Requester != static_cast<const void*>(this) || !event.IsSuccess) return;
    const InternalPurchaseOption& option = event.RequestData;
    GetEventManager()->Publish(RewardEvent(option.RewardId, option.Amount, "Shop/Purchase"));
    // A gift id of 0 means the option has no gift.
    if (option.GiftRewardId != 0) GetEventManager()->Publish(RewardEvent(option.GiftRewardId, 1, "Shop/Gift"));
    if (PurchaseController* controller = controller_.Get()) controller->RecordPurchase(option.LotId);
}

} // namespace game
