#pragma once
// The class name of an item object's kind: "EquippableInventoryItem",
// "ConsumableInventoryItem", "CurrencyInventoryItem", "ItemPouchInventoryItem",
// "SkillExampleInventoryItemType", or "InventoryItemBase" for a plain item.

#include <string>

namespace game {

class InventoryItemBase;

std::string ItemKindName(const InventoryItemBase& item);

}  // namespace game
