#pragma once
// Checks and arrangement of a collection against a blueprint's rows.

#include <vector>

#include "game/crafting/BlueprintEntity.h"

namespace game {

class ItemCollectionBase;

class BlueprintItemMatcher {
public:
    BlueprintItemMatcher() = delete;

    // True when every occupied slot (an item with a stack other than 0) holds
    // an item of one of the rows' ids; an empty collection passes. Kinds only,
    // never amounts.
    static bool HasRequiredItems(const BlueprintRequiredItemsEntity& blueprintRequiredItemsEntity,
                                 const ItemCollectionBase& itemCollectionBase);
    static bool HasResultItems(const BlueprintResultItemsEntity& blueprintResultItemsEntity,
                               const ItemCollectionBase& itemCollectionBase);
    // Slot i takes the item of row i (ItemCollectionBase::Sort).
    static void Sort(const std::vector<ItemAmount>& itemAmountRows, ItemCollectionBase& itemCollectionBase);
};

} // namespace game
