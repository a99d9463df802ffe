#pragma once
// Pays lots with coins: it asks for the payment on the bus
// (HardValueRequestPurchaseEvent, answered by HardValuePurchaseController) and
// on its own successful answer asks for the lot's reward (Amount times), then
// the option's gift (once), and records the purchase. A failed answer changes
// nothing.

#include "framework/controllers/SceneController.h"
#include "game/monetisation/shop/IPurchaseBehaviour.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class HardValueBehaviour : public framework::SceneController<PurchaseLotsModel>, public IPurchaseBehaviour {
    HF_TYPE_BODY(HardValueBehaviour)
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Gold; }
    void Purchase(LotEntity& lot, const InternalPurchaseOption& option) override;
    void Attach(PurchaseController* controller) override { controller_ = controller; }
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnResult(const HardValueResultPurchaseEvent& event);
    platform::WeakRef<PurchaseController> controller_;
};
HF_TYPE(HardValueBehaviour, "Scripts.Shop.Purchase.HardValueBehaviour",
        HF_BASES(framework::SceneController<PurchaseLotsModel>), .module = "Game")

} // namespace game
