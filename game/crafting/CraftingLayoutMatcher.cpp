/*
 * Finds the blueprint a grid shows by counting the occupied slots once, then pairing each
 * blueprint's rows with the first free slots that fit.
 */
#include "game/crafting/CraftingLayoutMatcher.h"

#include <vector>

#include "game/crafting/CraftingCategoryEntity.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace game {

const BlueprintEntity* CraftingLayoutMatcher::GetBlueprintFromLayout(const ItemCollectionBase& collection,
                                                                     const ICraftingCategory* category) {
    if (!category) return nullptr;
    const auto& slots = collection.Items();
    std::size_t occupied = 0;
    for (const auto& slot : slots)
        if (slot->item()) ++occupied;
    for (const BlueprintEntity* blueprint : category->Blueprints().Entities) {
        if (!blueprint) continue;
        const auto& rows = blueprint->RequiredItems.Items;
        // Without rows there is nothing to pair, and an empty grid would match with 0 occupied
        // slots against 0 rows.
        if (rows.empty()) continue;
        // Fresh for each blueprint. A slot serves one row, so two rows of 5 need two stacks; a
        // single stack of 10 fails.
        std::vector<bool> paired(slots.size(), false);
        bool all = true;
        for (const ItemAmount& row : rows) {
            bool found = false;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                const InventoryItemBase* item = slots[i]->item();
                if (!item || paired[i]) continue;
                if (item->ID() == row.ItemId() && item->CurrentStackSize() >= row.Amount()) {
                    paired[i] = true;
                    found = true;
                    break;
                }
            }
            if (!found) {
                all = false;
                break;
            }
        }
        // Each row took its own slot, so equal counts mean none is left over: 3 occupied slots
        // against 2 rows is no match.
        if (all && occupied == rows.size()) return blueprint;
    }
    return nullptr;
}

} // namespace game
