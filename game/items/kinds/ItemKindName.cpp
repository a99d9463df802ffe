/*
 * Names an item's kind by trying a dynamic_cast to each listed class in turn and returning the
 * first match.
 */
#include "game/items/kinds/ItemKindName.h"

#include "game/items/kinds/ConsumableInventoryItem.h"
#include "game/items/kinds/CurrencyInventoryItem.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/kinds/ItemPouchInventoryItem.h"
#include "game/items/kinds/SkillExampleInventoryItemType.h"

namespace game {

std::string ItemKindName(const InventoryItemBase& item) {
    // A cast also succeeds for a subclass, so a kind derived from another listed kind has to be
    // tested before it.
    if (dynamic_cast<const EquippableInventoryItem*>(&item)) return "EquippableInventoryItem";
    if (dynamic_cast<const ConsumableInventoryItem*>(&item)) return "ConsumableInventoryItem";
    if (dynamic_cast<const CurrencyInventoryItem*>(&item)) return "CurrencyInventoryItem";
    if (dynamic_cast<const ItemPouchInventoryItem*>(&item)) return "ItemPouchInventoryItem";
    if (dynamic_cast<const SkillExampleInventoryItemType*>(&item)) return "SkillExampleInventoryItemType";
    // An item of a class not listed above also gets this name.
    return "InventoryItemBase";
}

}  // namespace game
