#pragma once
// How a mechanism's or a vehicle's trigger lends its stored items to the
// shared window and takes them back: slot by slot, so each item keeps its slot.

#include <cstdint>

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace game::inventory {

// Moves every item of `from` into the same slot of `to`, as far as both reach;
// a slot of `to` that already holds an item keeps it, and `from` keeps its own.
inline void MoveSlots(ItemCollectionBase& from, ItemCollectionBase& to) {
    for (std::uint32_t slot = 0; slot < from.CollectionSize() && slot < to.CollectionSize(); ++slot) {
        InventoryItemBase* item = from.Item(slot).item();
        if (!item || to.Item(slot).item()) continue;
        from.SetItem(slot, nullptr, false);
        to.SetItem(slot, item, true);
    }
}

}  // namespace game::inventory
