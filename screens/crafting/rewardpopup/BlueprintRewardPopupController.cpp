/*
 * Relays between the event manager and the listeners of its two reward events. An offer goes out
 * as OnRewardChanged, a started craft as OffRewardChanged, and a closing is published back to the
 * manager. The blueprint remembered by ShowReward gives the later closing its name.
 */
#include "screens/crafting/rewardpopup/BlueprintRewardPopupController.h"

#include <utility>

#include "framework/events/EventManager.h"
#include "game/crafting/BlueprintEntity.h"

namespace game {

void BlueprintRewardPopupController::Subscribe() {
    if (subscribed_) return;
    // The manager is kept so that Unsubscribe removes the handlers from the same one; while it is
    // null, a later Subscribe tries again.
    subscribed_ = GetEventManager();
    if (!subscribed_) return;
    subscribed_->Subscribe<NotEnoughResourcesForCraft>(this, &BlueprintRewardPopupController::OnResourcesMissing);
    subscribed_->Subscribe<BlueprintCraftStartedEvent>(this, &BlueprintRewardPopupController::OnCraftStarted);
}

void BlueprintRewardPopupController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_->Unsubscribe<NotEnoughResourcesForCraft>(this, &BlueprintRewardPopupController::OnResourcesMissing);
    subscribed_->Unsubscribe<BlueprintCraftStartedEvent>(this, &BlueprintRewardPopupController::OnCraftStarted);
    subscribed_ = nullptr;
}

void BlueprintRewardPopupController::ShowReward(const BlueprintEntity* blueprint, std::int32_t rewardId, BuyAction buy) {
    // Set before the event goes out, so a listener that closes at once already publishes this
    // blueprint's name.
    blueprint_ = blueprint;
    OnRewardChanged.Invoke(rewardId, buy);
}

void BlueprintRewardPopupController::Close() {
    CancelNotEnoughResourcesForCraft closed;
    if (blueprint_) closed.ItemID = blueprint_->GetName();
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(closed);
}

} // namespace game
