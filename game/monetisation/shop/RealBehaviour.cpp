/*
 * Carries a real-money purchase from the store request to the confirmed order. Purchase counts the
 * request as running and starts AwaitPurchase, which passes the answer to Complete; a success then
 * goes through Grant, the delivered mark and SaveAndConfirm, in that order. GrantUndelivered takes
 * the same last steps for paid orders the store hands back. Separately, Update walks the lots
 * after the store connects and raises their Changed.
 */
#include "game/monetisation/shop/RealBehaviour.h"

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/SaveEvents.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "platform/runtime/Log.h"

namespace game {

// Drops the old connections first, so attaching again does not handle a notice twice; a null
// controller just detaches. If the store is already connected the start-up work runs at once
// instead of waiting for the event.
void RealBehaviour::Attach(PurchaseController* controller) {
    controller_ = controller;
    connected_.Disconnect();
    failed_.Disconnect();
    undelivered_.Disconnect();
    if (!controller) return;
    IShopStore& store = controller->Store();
    failed_ = store.ConnectOnFailPurchase(
        [this](const std::string& product, const std::string& reason) { PurchaseMessage.Invoke(product, reason); });
    undelivered_ = store.ConnectOnUndelivered([this] { GrantUndelivered(); });
    if (store.IsConnected())
        OnStoreConnected();
    else
        connected_ = store.ConnectOnConnected([this] { OnStoreConnected(); });
}

void RealBehaviour::OnStoreConnected() {
    StartRefresh();
    GrantUndelivered();
}

void RealBehaviour::Unsubscribe() {
    // The handlers capture this, so they must be disconnected before the behaviour goes away.
    connected_.Disconnect();
    failed_.Disconnect();
    undelivered_.Disconnect();
    framework::SceneController<PurchaseLotsModel>::Unsubscribe();
}

void RealBehaviour::StartRefresh() {
    refreshing_ = true;
    refreshStarted_ = false;
}

void RealBehaviour::Update() {
    PurchaseController* controller = controller_.Get();
    if (!refreshing_ || !controller) return;
    const auto& lots = controller->Lots();
    // Resumes by lot id instead of a kept iterator, so the walk survives changes to the map
    // between frames. With the lots 2, 5 and 9, three calls raise one each and the fourth finds
    // the end and stops. refreshStarted_ marks the first step, because no id could be reserved to
    // mean "before the first lot".
    auto next = refreshStarted_ ? lots.upper_bound(refreshAfter_) : lots.begin();
    if (next == lots.end()) {
        refreshing_ = false;
        return;
    }
    refreshStarted_ = true;
    refreshAfter_ = next->first;
    next->second->RaiseChanged();
}

void RealBehaviour::Purchase(LotEntity& lot, const InternalPurchaseOption& option) {
    PurchaseController* controller = controller_.Get();
    if (!controller) return;
    const LotConfig& config = lot.Config();
    // Running purchases count as if already made. With a limit of 3 and a count of 1, a second
    // request may start beside one running (1 + 1 < 3), but a third is refused (1 + 2 >= 3).
    if (!lot.IsUnlimited() && lot.Data().PurchaseCount + runningByLot_[config.LotId] >= config.PurchaseLimit) {
        platform::Log::Warning(std::string(PurchaseLotsModel::kTag) + " Lot " + std::to_string(config.LotId) +
                               " already has a store purchase running for its last purchases left");
        return;
    }
    ++runningByLot_[config.LotId];
    ++running_;
    AwaitPurchase(platform::WeakRef<RealBehaviour>(this), controller->Store().PurchaseOrder(option.BundleId), option);
}

// Static, with parameters taken by value: they are copied into the coroutine's frame and outlive
// the caller's references while the store answers.
platform::Task<void> RealBehaviour::AwaitPurchase(platform::WeakRef<RealBehaviour> self,
                                                  platform::Task<StorePurchase> purchase,
                                                  InternalPurchaseOption option) {
    StorePurchase result;
    try {
        result = co_await purchase;
    } catch (const std::exception& error) {
        // An exception becomes a failed outcome, so Complete still runs and frees the lot's
        // running slot.
        result.Outcome = services::Result(false, error.what());
    }
    if (RealBehaviour* alive = self.Get()) alive->Complete(result, option);
}

void RealBehaviour::Complete(const StorePurchase& purchase, const InternalPurchaseOption& option) {
    // Released on failure as well as success, and before Grant records the purchase, so that one
    // purchase is not counted both as running and as made.
    if (--runningByLot_[option.LotId] <= 0) runningByLot_.erase(option.LotId);
    --running_;
    PurchaseController* controller = controller_.Get();
    if (!purchase.Outcome.IsSuccess) {
        platform::Log::Error("Billing: E:" + purchase.Outcome.Error);
        return;
    }
    // Without a controller nothing is granted, and the order is neither marked nor confirmed.
    if (!controller) return;
    Grant(option);
    controller->Store().MarkDelivered(purchase.Order);
    SaveAndConfirm({purchase.Order});
}

// Shared by fresh and returned orders. The reward goes out as one event carrying the amount: an
// Amount of 3 gives a single RewardEvent of 3. A GiftRewardId of 0 means no gift.
void RealBehaviour::Grant(const InternalPurchaseOption& option) {
    PurchaseController* controller = controller_.Get();
    framework::EventManager* bus = GetEventManager();
    // The grants name no product: this purchase saves them itself, with its
    // count and the order's delivered mark, in one save point before the
    // order is confirmed (a save in between would keep the grant without them).
    if (bus && option.GiftRewardId != 0) bus->Publish(RewardEvent(option.GiftRewardId, 1, "Shop/Gift"));
    if (bus) bus->Publish(RewardEvent(option.RewardId, option.Amount, "Shop/Purchase"));
    if (controller) controller->RecordPurchase(option.LotId);
    if (bus) bus->Publish(DaysNoPaymentsCondition(0));
}

void RealBehaviour::SaveAndConfirm(const std::vector<StoreOrder>& orders) {
    PurchaseController* controller = controller_.Get();
    // An empty list requests no save, which is the usual case when GrantUndelivered finds nothing.
    if (!controller || orders.empty()) return;
    // The grant and the delivered mark reach the disk together before the
    // store may forget the order.
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(SaveRequestedEvent());
    for (const StoreOrder& order : orders) controller->Store().Confirm(order);
}

void RealBehaviour::GrantUndelivered() {
    PurchaseController* controller = controller_.Get();
    // An undelivered notice that comes before the connection does nothing here; OnStoreConnected
    // calls this method again.
    if (!controller || !controller->Store().IsConnected()) return;
    std::vector<StoreOrder> granted;
    for (const StoreOrder& order : controller->Store().TakeUndelivered()) {
        std::optional<InternalPurchaseOption> sold;
        // The order carries a product and no lot, so the lot is found by comparing products. Lots
        // are tried in ascending id, and the first match wins.
        for (const auto& [lotId, lot] : controller->Lots()) {
            if (lot->Config().Currency != CurrencyType::Real) continue;
            for (std::int32_t optionId : lot->PurchaseOptionIds()) {
                std::optional<InternalPurchaseOption> option = controller->ResolveOption(*lot, optionId);
                if (option && option->BundleId == order.ProductId) {
                    sold = std::move(option);
                    break;
                }
            }
            if (sold) break;
        }
        if (!sold) {
            platform::Log::Warning(std::string(PurchaseLotsModel::kTag) + " A paid order for " + order.ProductId +
                                   " sells no lot; it stays with the store");
            continue;
        }
        platform::Log::Info(std::string(PurchaseLotsModel::kTag) + " Delivering the paid order " + order.OrderId +
                            " of lot " + std::to_string(sold->LotId));
        Grant(*sold);
        controller->Store().MarkDelivered(order);
        // Collected so that the whole batch shares one save point, after which each order is
        // confirmed.
        granted.push_back(order);
    }
    SaveAndConfirm(granted);
}

} // namespace game
