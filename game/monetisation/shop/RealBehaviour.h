#pragma once
// Pays lots in real money through the store. A successful store purchase asks
// for the option's gift (once) and then the lot's reward (Amount times),
// records the purchase and publishes DaysNoPaymentsCondition 0; a failed one
// logs "Billing: E:" and the store's error and changes nothing.
//
// Store purchases run asynchronously and several may run at once, but a lot
// with a limit never has more purchases running than it has purchases left,
// so the limit holds however the answers arrive. Once the store has connected
// it raises every lot's Changed, one lot per frame, so that prices appear; it
// relays the store's failed-purchase notices as PurchaseMessage. An answer
// arriving after the behaviour is gone is dropped.
//
// A paid order is confirmed to the store only once its grant is saved: after
// the grant the order is marked delivered, a save point is made, and then the
// order is confirmed. Orders the store paid in an earlier run whose grant was
// never saved come back from the store once it has connected; each is granted
// as a purchase of the lot that sells its product, saved and confirmed alike.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/shop/IPurchaseBehaviour.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "game/monetisation/shop/ShopStore.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "services/core/Result.h"

namespace game {

class RealBehaviour : public framework::SceneController<PurchaseLotsModel>, public IPurchaseBehaviour {
    HF_TYPE_BODY(RealBehaviour)
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Real; }
    void Purchase(LotEntity& lot, const InternalPurchaseOption& option) override;
    void Attach(PurchaseController* controller) override;
    void Unsubscribe() override;
    // Raises the Changed of the next lot while a refresh runs.
    void Update() override;

    // Store purchases still waiting for their answer.
    std::int32_t RunningPurchases() const { return running_; }

    platform::Event<const std::string&, const std::string&> PurchaseMessage{platform::EventErrorPolicy::LogAndContinue};

private:
    static platform::Task<void> AwaitPurchase(platform::WeakRef<RealBehaviour> self,
                                              platform::Task<StorePurchase> purchase, InternalPurchaseOption option);
    void Complete(const StorePurchase& purchase, const InternalPurchaseOption& option);
    void Grant(const InternalPurchaseOption& option);
    // Saves, then confirms the orders to the store.
    void SaveAndConfirm(const std::vector<StoreOrder>& orders);
    void GrantUndelivered();
    void OnStoreConnected();
    void StartRefresh();

    platform::WeakRef<PurchaseController> controller_;
    std::map<std::int32_t, std::int32_t> runningByLot_;
    std::int32_t running_ = 0;
    bool refreshing_ = false;
    std::int32_t refreshAfter_ = 0;
    bool refreshStarted_ = false;
    platform::Connection connected_;
    platform::Connection failed_;
    platform::Connection undelivered_;
};
HF_TYPE(RealBehaviour, "Scripts.Shop.Purchase.RealBehaviour", HF_BASES(framework::SceneController<PurchaseLotsModel>),
        .module = "Game")

} // namespace game
