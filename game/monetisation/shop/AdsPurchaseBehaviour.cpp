#include "game/monetisation/shop/AdsPurchaseBehaviour.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/monetisation/placements/PlacementRewardController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "platform/runtime/Errors.h"

namespace game {

void AdsPurchaseBehaviour::Inject() {
    framework::SceneController<PurchaseLotsModel>::Inject();
    if (!placements_ && GetControllersManager())
        placements_ = GetControllersManager()->Get<PlacementRewardController>();
}

void AdsPurchaseBehaviour::Subscribe() {
    framework::SceneController<PurchaseLotsModel>::Subscribe();
    GetEventManager()->Subscribe<SuccessShopRewardEvent>(this, &AdsPurchaseBehaviour::OnShopReward);
    GetEventManager()->Subscribe<AdsCallback>(this, &AdsPurchaseBehaviour::OnAdsCallback);
}

void AdsPurchaseBehaviour::Unsubscribe() {
    GetEventManager()->Unsubscribe<SuccessShopRewardEvent>(this, &AdsPurchaseBehaviour::OnShopReward);
    GetEventManager()->Unsubscribe<AdsCallback>(this, &AdsPurchaseBehaviour::OnAdsCallback);
    framework::SceneController<PurchaseLotsModel>::Unsubscribe();
}

std::optional<std::int32_t> AdsPurchaseBehaviour::PendingLot() const {
    return pending_ ? std::optional<std::int32_t>(pending_->lotId) : std::nullopt;
}

void AdsPurchaseBehaviour::Purchase(LotEntity& lot, const InternalPurchaseOption& option) {
    if (pending_) return;
    const AdsPlacementEntity* entity = placements_ ? placements_->FindPlacement(option.AdsPlacement) : nullptr;
    if (!entity) throw platform::InvalidOperationError("Can't find ads placement entity " + option.AdsPlacement);
    pending_ = Pending{lot.LotId(), *entity};
    // The ad may end before ShowAd returns; no ad controller: nothing to wait for.
    if (!placements_->ShowAd(*entity) && pending_ && pending_->lotId == lot.LotId()) pending_.reset();
}

void AdsPurchaseBehaviour::OnAdsCallback(const AdsCallback& event) {
    if (!pending_ || event.Finished) return;
    if (event.PlacementId != pending_->placement.AdsId ||
        event.Source != PlacementTypeName(pending_->placement.TypePlacement))
        return;
    pending_.reset();
}

void AdsPurchaseBehaviour::OnShopReward(const SuccessShopRewardEvent& event) {
    if (!pending_ || event.Id != pending_->placement.Value) return;
    const std::int32_t lotId = pending_->lotId;
    pending_.reset();
    PurchaseController* controller = controller_.Get();
    LotEntity* lot = controller ? controller->GetLot(lotId) : nullptr;
    if (!lot || lot->PurchaseOptionIds().empty()) return;
    const PurchaseOptionConfig& first = GetModel()->GetOption(lot->PurchaseOptionIds().front());
    GetEventManager()->Publish(RewardEvent(lot->Config().RewardId, first.Amount, "Shop/Purchase"));
    LotPurchased.Invoke(*lot);
    controller->RecordPurchase(lotId);
}

} // namespace game
