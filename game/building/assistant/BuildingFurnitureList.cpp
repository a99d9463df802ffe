// The furniture the building window lists: what the player holds first.
#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/ProgressEvents.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace game {

// Rebuilds the member list on each call and returns a reference to it, so a later call, including
// one made through IsFurnitureListed, changes what an earlier caller still holds. The bool is true
// for held items.
const std::list<std::pair<const BlueprintEntity*, bool>>& BuildingAssistant::GetFurnitureList() {
    // Cleared before the inventory check, so without an inventory the caller gets an empty list,
    // not the previous one.
    furnitureList_.clear();
    lootCollections_.clear();
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return furnitureList_;
    const std::vector<const BlueprintEntity*> blueprints = inventory->GetFurnitureBlueprints();
    inventory->GetLootToCollections(lootCollections_);
    std::int32_t owned = 0;
    for (const BlueprintEntity* blueprint : blueprints) {
        if (!blueprint || blueprint->ResultItems.Items.empty()) continue;
        const std::uint32_t id = blueprint->ResultItems.Items.front().ItemId();
        const bool held = std::any_of(lootCollections_.begin(), lootCollections_.end(),
                                      [id](const ItemCollectionBase* collection) { return collection && collection->Find(id); });
        if (held) {
            // Held items go to the front one by one, which reverses their order. With A, B, C, D
            // of which B and D are held, the list ends as D, B, A, C.
            furnitureList_.emplace_front(blueprint, true);
            ++owned;
        } else if (furnitureList_.empty() || furnitureList_.front().first != blueprint) {
            furnitureList_.emplace_back(blueprint, false);
        }
    }
    if (framework::EventManager* events = Bus()) events->Publish(NotificationSetEvent(NotificationType::Furniture, owned));
    return furnitureList_;
}

// Matches on the first result's item id, not on the blueprint itself. It also rebuilds the list
// and publishes the furniture notification again.
bool BuildingAssistant::IsFurnitureListed(const BlueprintEntity& blueprint) {
    if (blueprint.ResultItems.Items.empty()) return false;
    const std::uint32_t id = blueprint.ResultItems.Items.front().ItemId();
    for (const auto& [listed, owned] : GetFurnitureList())
        if (!listed->ResultItems.Items.empty() && listed->ResultItems.Items.front().ItemId() == id) return true;
    return false;
}

bool BuildingAssistant::IsFurnitureListed() { return currentBlueprint_ && IsFurnitureListed(*currentBlueprint_); }

} // namespace game
