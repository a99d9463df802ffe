/*
 * Rearranges a collection's slots in two ways. Sort works on the existing objects and pulls the
 * item each given row names into the slot of the same position, by merging or exchanging.
 * SortCollection passes its items to the world's sorter, lays the returned stacks out in slots
 * that InGridBounds accepts, redirects reference collections and finally destroys the old objects.
 * It touches no slot until the sorter has succeeded and enough slots are known to exist.
 */
#include <algorithm>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemAmount.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemWorld.h"

namespace game {

// Row i names the item wanted in slot i. With slots B, A and rows A, B, the first row exchanges
// the two slots, and the second finds no other B and leaves slot 1 alone.
void ItemCollectionBase::Sort(const std::vector<ItemAmount>& rows) {
    const std::uint32_t slotCount = CollectionSize();
    for (std::uint32_t i = 0; i < rows.size() && i < slotCount; ++i) {
        const std::uint32_t id = rows[i].ItemId();
        std::uint32_t j = 0;
        for (; j < slotCount; ++j) {
            const InventoryItemBase* item = slots_[j]->item();
            if (j != i && item && item->ID() == id) break;
        }
        // No other slot holds the id: the item is either missing or already in place with nothing
        // to merge.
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
                // The slot lets go of the object before it is destroyed, so it does not keep a
                // dangling pointer.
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

#include "game/items/collections/CollectionSorterBase.h"
#include "game/items/TessaryLogger.h"

namespace game {

bool ItemCollectionBase::InGridBounds(std::uint32_t slot) const {
    if (ignoreGridBounds) return true;
    const std::uint32_t cols = ColsCount();
    // With 0 columns the division is skipped and the column test fails for every slot. With 5
    // columns, slot 12 is row 2, column 2.
    const std::uint32_t row = cols == 0 ? 0 : slot / cols;
    const std::uint32_t column = cols == 0 ? slot : slot % cols;
    return row < RowsCount() && column < cols;
}

void ItemCollectionBase::SortCollection() {
    ItemWorld* world = ItemWorld::Current();
    if (useReferences) {
        // Its items live in other collections: new stacks would take them from there.
        TessaryLogger::LogWarning("Collection " + collectionName + " shows references and is not sorted", this);
        return;
    }
    // A missing world also leaves the sorter null, so past the next check world can be used
    // without a test.
    const CollectionSorterBase* sorter = world ? world->collectionSorter.get() : nullptr;
    if (!sorter) {
        TessaryLogger::LogWarning("No collection sorter is set; " + collectionName + " was not sorted", this);
        return;
    }
    // Keeps the old objects after the slots are overwritten; they are needed to recognise
    // references elsewhere and to destroy them at the end.
    ItemList given;
    for (const auto& slot : slots_)
        if (InventoryItemBase* item = slot->item()) given.push_back(item);
    std::optional<ItemList> sorted = sorter->Sort(given);
    if (!sorted) {
        TessaryLogger::LogWarning("Sorting " + collectionName + " failed; it was left as it was", this);
        return;
    }
    // The layout comes first: every new stack needs a slot inside the grid.
    std::vector<std::uint32_t> targets;
    for (std::uint32_t i = 0; i < CollectionSize(); ++i)
        if (InGridBounds(i)) targets.push_back(i);
    if (sorted->size() > targets.size()) {
        TessaryLogger::LogWarning("Sorting " + collectionName + " needs " + std::to_string(sorted->size()) +
                                      " slots and it has " + std::to_string(targets.size()) +
                                      "; it was left as it was",
                                  this);
        // The new stacks have no slot to go to and are destroyed, while the old items still sit
        // untouched in theirs.
        for (InventoryItemBase* made : *sorted) world->Destroy(made);
        return;
    }
    // Empties every slot, also those outside the grid and those beyond the number of new stacks,
    // so no old object stays visible.
    for (const auto& slot : slots_) slot->item(nullptr);
    for (std::size_t k = 0; k < sorted->size(); ++k) {
        // The internal set: the player's put permission does not apply to a sort.
        InventoryItemBase* item = (*sorted)[k];
        ICollectionItem& view = *slots_[targets[k]];
        view.itemCollection(this);
        view.item(item);
        // The slot is written directly, so the item's link to its collection and the OnSetItem
        // event are handled here by hand.
        item->ItemCollection = this;
        OnSetItem.Invoke(targets[k], item);
    }
    // Reference slots elsewhere (the skill bar) follow their id to its new stack.
    for (ItemCollectionBase* other : world->Collections()) {
        if (!other->useReferences) continue;
        for (const auto& slot : other->slots_) {
            InventoryItemBase* shown = slot->item();
            // Only references to objects that were just replaced are changed, matched by address.
            // Reading their id requires the old objects to be alive still.
            if (!shown || std::find(given.begin(), given.end(), shown) == given.end()) continue;
            auto same = std::find_if(sorted->begin(), sorted->end(),
                                     [&](const InventoryItemBase* made) { return made->ID() == shown->ID(); });
            // With several new stacks of the id the reference takes the first; with none it is
            // cleared.
            slot->item(same == sorted->end() ? nullptr : *same);
            slot->Repaint();
        }
        other->counterDirty = true;
    }
    // Has to come after the reference slots were redirected, or they would point at destroyed
    // objects.
    for (InventoryItemBase* replaced : given) world->Destroy(replaced);
    counterDirty = true;
    for (const auto& slot : slots_) slot->Repaint();
    NotifySorted();
    TessaryLogger::LogVerbose("Sorting collection: " + collectionName, this);
}

}  // namespace game
