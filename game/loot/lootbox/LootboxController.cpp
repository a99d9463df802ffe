/*
 * Sits between the event bus, the loot box model and the rewards controller. The model owns the
 * counts and does the rolling and saving; this code passes requests to it, pays out what was
 * rolled and then tells the listeners and the badge. Listeners are called after the model has
 * changed, so they can read the new state from it.
 */
#include "game/loot/lootbox/LootboxController.h"

#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/loot/lootbox/ILootboxRewards.h"
#include "game/loot/lootbox/LootboxEvents.h"
#include "platform/runtime/Log.h"

namespace game {

void LootboxController::Inject() {
    if (framework::ControllersManager* controllers = GetControllersManager())
        // The rewards controller; opening without one logs each item it cannot pay.
        if (const auto all = controllers->GetAll<ILootboxRewards>(); !all.empty())
            rewards_ = dynamic_cast<platform::Object*>(all.front());
}

void LootboxController::Subscribe() {
    framework::EventManager* bus = GetEventManager();
    // The flag keeps a second call from registering the handler twice.
    if (!bus || subscribed_) return;
    bus->Subscribe<LootboxGrant>(this, &LootboxController::OnLootboxGrant);
    subscribed_ = true;
}

void LootboxController::Unsubscribe() {
    framework::EventManager* bus = GetEventManager();
    if (bus && subscribed_) bus->Unsubscribe<LootboxGrant>(this, &LootboxController::OnLootboxGrant);
    subscribed_ = false;
}

// The badge is sent once at the start, so saved boxes show on it before the first grant or
// opening.
void LootboxController::Initialize() { PublishBadge(); }

void LootboxController::PublishBadge() {
    if (framework::EventManager* bus = GetEventManager(); bus && GetModel())
        bus->Publish(NotificationSetEvent(NotificationType::Lootboxes, GetModel()->CountOwnedKinds()));
}

void LootboxController::OnLootboxGrant(const LootboxGrant& grant) {
    // Without a model the grant is dropped with no event and no log.
    LootboxModel* model = GetModel();
    if (!model) return;
    if (!model->HasLootboxConfig(grant.LootboxId)) {
        model->AddLootbox(grant.LootboxId, grant.Count);  // refuses and logs it
        return;
    }
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(LootboxEvent::Opened(grant.LootboxId));
    model->AddLootbox(grant.LootboxId, grant.Count);
    // Read after the add, so it holds the new total. With 2 boxes owned and 3 granted, the changed
    // listeners get 5 and the added listeners get 3, both with the same config.
    const OwnedLootbox owned = model->GetLootbox(grant.LootboxId);
    onLootboxChanged_.Invoke(owned);
    onLootboxAdded_.Invoke(OwnedLootbox{grant.Count, owned.Config});
    PublishBadge();
}

std::vector<LootboxItem>& LootboxController::OpenLootboxes(std::int32_t lootboxId, std::int32_t count,
                                                           std::vector<LootboxItem>& lootboxItems) {
    LootboxModel* model = GetModel();
    if (!model) return lootboxItems;
    // The model has already spent the boxes and saved when this returns. When it refuses, the list
    // stays as it came, yet the changed event and the badge below are still sent.
    model->OpenLootboxes(lootboxId, count, lootboxItems);
    // Resolved once per opening; the cast gives null when the controller is gone or was not found.
    auto* rewards = dynamic_cast<ILootboxRewards*>(rewards_.Get());
    for (const LootboxItem& item : lootboxItems) {
        platform::Log::Info(std::string(kTag) + " loot box " + std::to_string(lootboxId) + " gave " +
                                std::to_string(item.Count()) + " \"" + item.ItemName() + "\" (" + kSource + ")",
                            this);
        if (rewards) rewards->AddRewardItem(item.RewardItem, kSource);
        else platform::Log::Error(std::string(kTag) + " no rewards controller: \"" + item.ItemName() + "\" is not granted", this);
    }
    onLootboxChanged_.Invoke(model->GetLootbox(lootboxId));
    PublishBadge();
    return lootboxItems;
}

} // namespace game
