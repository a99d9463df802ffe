/*
 * Looks the lot up by id and either purchases its only option at once or hands the lot to the
 * choice window with a callback that makes the purchase later. An unknown lot, a lot with no
 * options or a null controller ends the call with nothing bought.
 */
#include "screens/shop/LotPurchase.h"

#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"
#include "platform/runtime/WeakRef.h"

namespace game::shop {

void BuyLot(PurchaseController* purchases, std::int32_t lotId, SelectPurchaseOptionUIController* choiceWindow) {
    LotEntity* lot = purchases ? purchases->GetLot(lotId) : nullptr;
    if (!lot || lot->PurchaseOptionIds().empty()) return;
    // With several options and no window to ask in, the first option is bought.
    if (lot->PurchaseOptionIds().size() == 1 || !choiceWindow) {
        purchases->Purchase(lotId, lot->PurchaseOptionIds().front());
        return;
    }
    choiceWindow->SetActive(true);
    // The callback can run after this function has returned, so it holds weak references and skips
    // whichever object is gone by then.
    platform::WeakRef<SelectPurchaseOptionUIController> shown(choiceWindow);
    platform::WeakRef<PurchaseController> buyer(purchases);
    choiceWindow->Initialize(*lot, [shown, buyer](std::int32_t chosenLot, std::int32_t option) {
        if (SelectPurchaseOptionUIController* w = shown.Get()) w->SetActive(false);
        if (PurchaseController* p = buyer.Get()) p->Purchase(chosenLot, option);
    });
}

}  // namespace game::shop
