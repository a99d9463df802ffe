#include "game/monetisation/shop/RealBehaviour.h"

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "platform/runtime/Log.h"

namespace game {

void RealBehaviour::Attach(PurchaseController* controller) {
    controller_ = controller;
    connected_.Disconnect();
    failed_.Disconnect();
    if (!controller) return;
    IShopStore& store = controller->Store();
    if (store.IsConnected())
        StartRefresh();
    else
        connected_ = store.ConnectOnConnected([this] { StartRefresh(); });
    failed_ = store.ConnectOnFailPurchase(
        [this](const std::string& product, const std::string& reason) { PurchaseMessage.Invoke(product, reason); });
}

void RealBehaviour::Unsubscribe() {
    connected_.Disconnect();
    failed_.Disconnect();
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
    if (!lot.IsUnlimited() && lot.Data().PurchaseCount + runningByLot_[config.LotId] >= config.PurchaseLimit) {
        platform::Log::Warning(std::string(PurchaseLotsModel::kTag) + " Lot " + std::to_string(config.LotId) +
                               " already has a store purchase running for its last purchases left");
        return;
    }
    ++runningByLot_[config.LotId];
    ++running_;
    AwaitPurchase(platform::WeakRef<RealBehaviour>(this), controller->Store().Purchase(option.BundleId), option);
}

platform::Task<void> RealBehaviour::AwaitPurchase(platform::WeakRef<RealBehaviour> self,
                                                  platform::Task<services::Result> purchase,
                                                  InternalPurchaseOption option) {
    services::Result result;
    try {
        result = co_await purchase;
    } catch (const std::exception& error) {
        result = services::Result(false, error.what());
    }
    if (RealBehaviour* alive = self.Get()) alive->Complete(result, option);
}

void RealBehaviour::Complete(const services::Result& result, const InternalPurchaseOption& option) {
    if (--runningByLot_[option.LotId] <= 0) runningByLot_.erase(option.LotId);
    --running_;
    PurchaseController* controller = controller_.Get();
    if (!result.IsSuccess) {
        platform::Log::Error("Billing: E:" + result.Error);
        return;
    }
    if (!controller) return;
    framework::EventManager* bus = GetEventManager();
    // Both grants name the product: each is saved before the order may be confirmed.
    if (bus && option.GiftRewardId != 0) bus->Publish(RewardEvent(option.GiftRewardId, 1, "Shop/Gift", option.BundleId));
    if (bus) bus->Publish(RewardEvent(option.RewardId, option.Amount, "Shop/Purchase", option.BundleId));
    controller->RecordPurchase(option.LotId);
    if (bus) bus->Publish(DaysNoPaymentsCondition(0));
}

} // namespace game
