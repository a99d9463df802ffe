#pragma once
// Turns an offer's purchase request into a store purchase of the product that
// sells the offer's reward, with the payload "Offer {id}". When the store
// reports success it publishes, in this order: the reward's grant
// (RewardEvent(reward, 1, "Offer")), the price label (OfferPriceRecord), the
// booking (OfferRewardClaimRecord) and DaysNoPaymentsCondition 0; then it marks
// the order delivered, makes a save point, and only then confirms the order,
// so a paid order is never confirmed before its grant is kept. A failed or
// cancelled purchase, a reward without exactly one product row, or a store
// that throws publishes nothing.
//
// The grant trusts the store's answer: checking the receipt is the billing
// behaviour's work before it reports success. Several purchases may run at
// once; an answer that arrives after the controller is gone reaches no one.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/controllers/SceneController.h"
#include "game/monetisation/offers/OfferRecords.h"
#include "game/monetisation/offers/purchase/OffersPurchaseModel.h"
#include "game/monetisation/shop/ShopStore.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class OfferPurchaseController : public framework::SceneController<OffersPurchaseModel> {
    HF_TYPE_BODY(OfferPurchaseController)
public:
    static constexpr const char* kSource = "Offer";

    // The decimal digits of a product id, in order; empty when it has none.
    static std::string PriceDigits(std::string_view productId);

    void Subscribe() override;
    void Unsubscribe() override;

    void OnPurchaseRequest(const OfferPurchaseRequest& request);

    // The game's billing service unless a test sets its own store.
    void SetStore(IShopStore* store) { store_ = store; }
    std::int32_t RunningPurchases() const { return running_; }

protected:
    void OnDestroy() override;

private:
    static platform::Task<void> AwaitPurchase(platform::WeakRef<OfferPurchaseController> self,
                                              platform::Task<StorePurchase> purchase, OfferPurchaseData data);
    void Complete(const StorePurchase& purchase, const OfferPurchaseData& data);
    IShopStore& Store() { return store_ ? *store_ : billing_; }

    BillingShopStore billing_;
    IShopStore* store_ = nullptr;
    std::int32_t running_ = 0;
    bool subscribed_ = false;
};
HF_TYPE(OfferPurchaseController, "Survival.Offers.OfferPurchaseController",
        HF_BASES(framework::SceneController<OffersPurchaseModel>), .module = "Game")

} // namespace game
