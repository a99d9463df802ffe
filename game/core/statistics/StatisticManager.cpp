/*
 * Keeps the produced and repaired counts in one state record, changed by two bus events and by
 * direct calls to AddRepairedItem. Each change is followed by a Serialize call. InternalInit must
 * find a bus for the events to be counted, and the destructor undoes those same two subscriptions.
 */
#include "game/core/statistics/StatisticManager.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/state/StateManagersRegistry.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::StatisticManagerState);

namespace game {

StatisticManager::~StatisticManager() {
    // The bus is held weakly because it may be gone before this manager; then there is nothing
    // left to unsubscribe from.
    if (framework::EventManager* bus = bus_.Get()) {
        bus->Unsubscribe<ItemCraftedEvent>(this, &StatisticManager::OnItemCrafted);
        bus->Unsubscribe<ItemRepairedEvent>(this, &StatisticManager::OnItemRepaired);
    }
}

StatisticManager* StatisticManager::Current() {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<StatisticManager>() : nullptr;
}

void StatisticManager::InternalInit() {
    framework::EventManager* bus = CoreManager() ? CoreManager()->GameEvent() : nullptr;
    // Without a bus the manager still answers from its record, and the empty reference makes the
    // destructor skip the unsubscribing.
    if (!bus) return;
    bus_ = platform::WeakRef<framework::EventManager>(bus);
    bus->Subscribe<ItemCraftedEvent>(this, &StatisticManager::OnItemCrafted);
    bus->Subscribe<ItemRepairedEvent>(this, &StatisticManager::OnItemRepaired);
}

std::int32_t StatisticManager::GetCollectedCount(std::int64_t itemId) const {
    // A lookup with find keeps a mere question from adding a zero entry to the saved record.
    auto it = state_.CollectedItems.find(itemId);
    return it == state_.CollectedItems.end() ? 0 : it->second;
}

std::int32_t StatisticManager::GetRepairedCount(const std::string& itemId) const {
    auto it = state_.RepairedItems.find(itemId);
    return it == state_.RepairedItems.end() ? 0 : it->second;
}

void StatisticManager::AddRepairedItem(const std::string& itemId) {
    // Indexing creates a missing count as 0, which the next line lifts to 1; a count of 3 stays 3.
    std::int32_t& count = state_.RepairedItems[itemId];
    if (count == 0) count = 1;
    Serialize(false);
}

void StatisticManager::OnItemCrafted(const ItemCraftedEvent& event) {
    state_.CollectedItems[static_cast<std::int64_t>(event.ItemId)] += 1;
    Serialize(false);
}

void StatisticManager::OnItemRepaired(const ItemRepairedEvent& event) {
    // Unlike AddRepairedItem this adds on every event, so a target already marked with 1 reads 2
    // after one repair.
    state_.RepairedItems[event.TargetId] += 1;
    Serialize(false);
}

} // namespace game
