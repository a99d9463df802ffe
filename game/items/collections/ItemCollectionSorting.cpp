#include <algorithm>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemAmount.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemWorld.h"

namespace game {

void ItemCollectionBase::Sort(const std::vector<ItemAmount>& rows) {
    const std::uint32_t slotCount = CollectionSize();
    for (std::uint32_t i = 0; i < rows.size() && i < slotCount; ++i) {
        const std::uint32_t id = rows[i].ItemId();
        std::uint32_t j = 0;
        for (; j < slotCount; ++j) {
            const InventoryItemBase* item = slots_[j]->item();
            if (j != i && item && item->ID() == id) break;
        }
        if (j == slotCount) continue;
        InventoryItemBase* target = slots_[i]->item();
        InventoryItemBase* source = slots_[j]->item();
        if (target && target->ID() == id) {
            // Merging stops at the item's stack limit; what does not fit stays
            // where it was, so no stack ever exceeds its maximum.
            const std::uint32_t limit = std::max(target->MaxStackSize(), target->CurrentStackSize());
            const std::uint32_t moved = std::min(source->CurrentStackSize(), limit - target->CurrentStackSize());
            target->CurrentStackSize(target->CurrentStackSize() + moved);
            if (moved == source->CurrentStackSize()) {
                SetItem(j, nullptr);
                if (ItemWorld* world = ItemWorld::Current()) world->Destroy(source);
            } else {
                source->CurrentStackSize(source->CurrentStackSize() - moved);
            }
        } else {
            // A plain exchange of the two slots' references, without collection events.
            slots_[i]->item(source);
            slots_[j]->item(target);
        }
        counterDirty = true;
    }
}

} // namespace game
