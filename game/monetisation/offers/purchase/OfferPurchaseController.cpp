/*
 * Carries a purchase request from the bus to the store and its answer back to the bus.
 * OnPurchaseRequest finds the product and starts the order, AwaitPurchase waits for the answer,
 * and Complete publishes the results or logs the refusal. Each purchase's ids travel by value in
 * OfferPurchaseData, so overlapping purchases do not mix; what they share is the running_ count,
 * raised before the store is called and lowered in Complete.
 */
#include "game/monetisation/offers/purchase/OfferPurchaseController.h"

#include <cctype>
#include <exception>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/SaveEvents.h"
#include "game/monetisation/offers/purchase/OfferPriceRecord.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "platform/runtime/Log.h"

namespace game {

std::string OfferPurchaseController::PriceDigits(std::string_view productId) {
    std::string digits;
    // The cast is needed because isdigit is undefined for a negative char. Separate groups of
    // digits run together: "pack2_offer_15" gives "215".
    for (const char c : productId)
        if (std::isdigit(static_cast<unsigned char>(c))) digits.push_back(c);
    return digits;
}

void OfferPurchaseController::Subscribe() {
    // The flag stops a second call from registering the handler twice. Without a bus it stays
    // false, so a later call can still subscribe.
    if (framework::EventManager* bus = GetEventManager(); bus && !subscribed_) {
        bus->Subscribe<OfferPurchaseRequest>(this, &OfferPurchaseController::OnPurchaseRequest);
        subscribed_ = true;
    }
}

void OfferPurchaseController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_)
        bus->Unsubscribe<OfferPurchaseRequest>(this, &OfferPurchaseController::OnPurchaseRequest);
    subscribed_ = false;
}

void OfferPurchaseController::OnDestroy() { Unsubscribe(); }

void OfferPurchaseController::OnPurchaseRequest(const OfferPurchaseRequest& request) {
    const OffersPurchaseModel* model = GetModel();
    if (!model) return;
    std::string error;
    const OffersPurchaseConfig* row = model->FindSingle(request.RewardId, error);
    if (!row) {
        platform::Log::Error(std::string(OffersPurchaseModel::kTag) + " Offer " + std::to_string(request.OfferId) +
                             " is not bought: " + error);
        return;
    }
    // `row` points into the model's rows; copying the product id lets the purchase outlive them.
    OfferPurchaseData data{request.OfferId, request.RewardId, row->PurchaseId};
    const std::string payload = "Offer " + std::to_string(request.OfferId);
    platform::Log::Info("Purchase " + payload);
    // Counted before the store is called, so the decrement in Complete has its match however soon
    // the answer comes.
    ++running_;
    platform::Task<StorePurchase> purchase = Store().PurchaseOrderWithPayload(data.PurchaseId, payload);
    AwaitPurchase(platform::WeakRef<OfferPurchaseController>(this), std::move(purchase), std::move(data));
}

platform::Task<void> OfferPurchaseController::AwaitPurchase(platform::WeakRef<OfferPurchaseController> self,
                                                            platform::Task<StorePurchase> purchase,
                                                            OfferPurchaseData data) {
    StorePurchase result;
    try {
        // The wait uses only the coroutine's own parameters and no member, because the controller
        // may be destroyed meanwhile. A thrown error becomes a failed outcome, so Complete still
        // runs and lowers the count.
        result = co_await purchase;
    } catch (const std::exception& error) {
        result.Outcome = services::Result(false, error.what());
    }
    if (OfferPurchaseController* alive = self.Get()) alive->Complete(result, data);
}

void OfferPurchaseController::Complete(const StorePurchase& purchase, const OfferPurchaseData& data) {
    // Lowered ahead of the early returns, so a failed purchase stops counting as well.
    --running_;
    if (!purchase.Outcome.IsSuccess) {
        platform::Log::Warning(std::string(OffersPurchaseModel::kTag) + " Offer " + std::to_string(data.OfferId) +
                               " is not bought: " + purchase.Outcome.Error);
        return;
    }
    framework::EventManager* bus = GetEventManager();
    // Without a bus nothing can be granted, so the order is neither marked delivered nor
    // confirmed.
    if (!bus) return;
    bus->Publish(RewardEvent(data.RewardId, 1, kSource));
    bus->Publish(OfferPriceRecord(data.OfferId, PriceDigits(data.PurchaseId)));
    bus->Publish(OfferRewardClaimRecord(data.OfferId, data.RewardId));
    bus->Publish(DaysNoPaymentsCondition(0));
    // The grant and the delivered mark reach the disk together before the
    // store may forget the order.
    Store().MarkDelivered(purchase.Order);
    bus->Publish(SaveRequestedEvent());
    Store().Confirm(purchase.Order);
}

} // namespace game
