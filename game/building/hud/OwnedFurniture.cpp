#include "game/building/hud/OwnedFurniture.h"

#include "game/building/assistant/BuildingAssistant.h"
#include "game/items/InventoryManager.h"
#include "game/items/storage/HomeStorageInventory.h"

namespace game {

std::int32_t CountOwnedFurniture(BuildingAssistant* assistant) {
    if (!assistant) return 0;
    std::int32_t owned = 0;
    for (const auto& [blueprint, isOwned] : assistant->GetFurnitureList())
        if (isOwned) ++owned;
    return owned;
}

std::uint32_t HomeItemCount(std::uint32_t itemId) {
    if (auto* home = inventory::HomeStorageInventory::Existing()) return home->GetItemCount(itemId);
    const InventoryManager* inventory = InventoryManager::Current();
    return inventory ? inventory->GetItemCount(itemId, false) : 0;
}

} // namespace game
