#pragma once
// Conversions between item objects and item-amount rows that keep every row
// and object within its item's maximum stack size, and the application of an
// item's stats to a character.
//
// A maximum below 1 (no shipped definition has one) is never divided by: such
// an item gives one row or object of its whole amount, with a warning naming
// the item. An id the catalogue lacks gives nothing, with a warning naming it;
// the other rows still apply.

#include <string_view>
#include <vector>

#include "game/items/ItemAmount.h"

namespace game {

class ICharacterStats;
class InventoryItemBase;
class StatDecorator;

class InventoryItemUtility {
public:
    // "Use" adds the stats, "UnUse" takes them away; any other action warns and adds.
    static void SetItemProperties(ICharacterStats* character, const std::vector<StatDecorator>& stats,
                                  std::string_view action, bool fireEvents);

    // Rows of at most each item's maximum, in order; empty items and stacks of 0 give none.
    static std::vector<ItemAmount> ItemsToAmounts(const std::vector<InventoryItemBase*>& items);

    // A new live item of the row's id holding the row's amount; null for an unknown id.
    static InventoryItemBase* CreateItem(const ItemAmount& row);
    // One item per row, or with abideMaxStackSize as many as the maximum needs.
    static std::vector<InventoryItemBase*> CreateItems(const std::vector<ItemAmount>& rows, bool abideMaxStackSize);

    // The row itself when it fits, else rows of at most the maximum.
    static std::vector<ItemAmount> EnforceMaxStackSize(const ItemAmount& row);
    static std::vector<ItemAmount> EnforceMaxStackSize(const std::vector<ItemAmount>& rows);
    static void EnforceMaxStackSize(const std::vector<ItemAmount>& rows, std::vector<ItemAmount>& buffer);
    // The item itself when it fits; else the item keeps one full stack and new
    // items take the rest, so a collection holding it never points at a
    // destroyed object.
    static std::vector<InventoryItemBase*> EnforceMaxStackSize(InventoryItemBase* item);
    static std::vector<InventoryItemBase*> EnforceMaxStackSize(const std::vector<InventoryItemBase*>& items);
};

}  // namespace game
