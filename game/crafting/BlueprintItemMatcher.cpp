#include "game/crafting/BlueprintItemMatcher.h"

#include <algorithm>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace game {
namespace {

bool OnlyKindsOf(const std::vector<ItemAmount>& rows, const ItemCollectionBase& collection) {
    for (const auto& slot : collection.Items()) {
        const InventoryItemBase* item = slot->item();
        if (!item || item->CurrentStackSize() == 0) continue;
        const bool listed = std::any_of(rows.begin(), rows.end(),
                                        [&](const ItemAmount& row) { return row.ItemId() == item->ID(); });
        if (!listed) return false;
    }
    return true;
}

} // namespace

bool BlueprintItemMatcher::HasRequiredItems(const BlueprintRequiredItemsEntity& blueprintRequiredItemsEntity,
                                            const ItemCollectionBase& itemCollectionBase) {
    return OnlyKindsOf(blueprintRequiredItemsEntity.Items, itemCollectionBase);
}

bool BlueprintItemMatcher::HasResultItems(const BlueprintResultItemsEntity& blueprintResultItemsEntity,
                                          const ItemCollectionBase& itemCollectionBase) {
    return OnlyKindsOf(blueprintResultItemsEntity.Items, itemCollectionBase);
}

void BlueprintItemMatcher::Sort(const std::vector<ItemAmount>& itemAmountRows, ItemCollectionBase& itemCollectionBase) {
    itemCollectionBase.Sort(itemAmountRows);
}

} // namespace game
