/*
 * Decides, for each change the base zone is about to make, whether the player's head item keeps it
 * off. With ids 5 and 9 listed, wearing 9 spares changes of radiationStat; an empty slot or no
 * inventory manager spares nothing.
 */
#include "game/items/zones/ProtectedRadiationArea.h"

#include <algorithm>

#include "game/items/InventoryManager.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/stats/Stat.h"

namespace game {

bool ProtectedRadiationArea::Spares(ICharacterStats&, const Stat& target) const {
    if (protectingItems.empty() || target.definition().StatName != radiationStat) return false;
    // Only the player carries stats in a zone; its head slot decides.
    const InventoryManager* bag = InventoryManager::Current();
    const EquippableInventoryItem* head = bag ? bag->GetEquippedItem(EquipmentSlotKind::Head) : nullptr;
    return head && std::find(protectingItems.begin(), protectingItems.end(), head->ID()) != protectingItems.end();
}

}  // namespace game
