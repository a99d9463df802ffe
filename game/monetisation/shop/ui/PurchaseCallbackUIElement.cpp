/*
 * The two connections live differently: changed_ belongs to the lot and stays while the element is
 * disabled, purchased_ runs from Subscribe to Unsubscribe.
 */
#include "game/monetisation/shop/ui/PurchaseCallbackUIElement.h"

#include "game/monetisation/shop/LotEntity.h"

namespace game {

void PurchaseCallbackUIElement::InitializeLot(LotEntity& lot) {
    // Lets go of the former lot first, so a reused element forwards only its current lot's
    // changes.
    changed_.Disconnect();
    BaseLotUIElement::InitializeLot(lot);
    changed_ = lot.Changed.Connect([this](LotEntity& changed) { Changed.Invoke(changed); });
}

void PurchaseCallbackUIElement::Subscribe() {
    BaseLotUIElement::Subscribe();
    PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    if (!purchases || purchased_.Connected()) return;
    purchased_ = purchases->LotPurchased.Connect([this](LotEntity& lot) {
        // Compared at event time, so a lot given after Subscribe is matched too.
        if (Lot() && lot.LotId() == Lot()->LotId) Purchased.Invoke(lot);
    });
}

void PurchaseCallbackUIElement::Unsubscribe() {
    purchased_.Disconnect();
    BaseLotUIElement::Unsubscribe();
}

void PurchaseCallbackUIElement::OnDestroy() {
    purchased_.Disconnect();
    changed_.Disconnect();
}

}  // namespace game
