/*
 * Joins two stacks, or swaps the slots when they can't be joined. SwapOrMerge is the entry: it
 * tries the collections' own whole merge, then the partial merge written here, and last a swap.
 * CanMergeIntoStack holds the conditions of the partial merge, and MergeIntoStack checks them
 * again, so a direct call on unsuitable slots does nothing.
 */
#include "screens/inventory/slots/SlotStackMerge.h"

#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "ui/general/TessaryLogger.h"

namespace game::inventory::SlotStackMerge {

bool CanMergeIntoStack(const ItemCollectionBase& from, std::uint32_t fromSlot, const ItemCollectionBase& to,
                       std::uint32_t toSlot) {
    if (!from.canStackItems || fromSlot >= from.CollectionSize() || toSlot >= to.CollectionSize()) return false;
    if (&from == &to && fromSlot == toSlot) return false;
    const InventoryItemBase* source = from.Item(fromSlot).item();
    const InventoryItemBase* target = to.Item(toSlot).item();
    if (!source || !target || source->ID() != target->ID()) return false;
    // The counts are widened to 64 bits so their sum can't wrap. With a maximum of 20, stacks of
    // 12 and 15 qualify because 27 is over 20; stacks of 5 and 15 don't, as they fit whole and
    // belong to MergeSlots.
    const std::uint64_t max = target->MaxStackSize();
    const std::uint64_t sourceCount = source->CurrentStackSize();
    const std::uint64_t targetCount = target->CurrentStackSize();
    return max < sourceCount + targetCount && sourceCount != max && targetCount != max;
}

void MergeIntoStack(ItemCollectionBase& from, std::uint32_t fromSlot, ItemCollectionBase& to, std::uint32_t toSlot,
                    bool repaint, bool fireEvents) {
    if (!CanMergeIntoStack(from, fromSlot, to, toSlot)) return;
    InventoryItemBase& source = *from.Item(fromSlot).item();
    InventoryItemBase& target = *to.Item(toSlot).item();
    // For a source of 12 and a target of 15 with a maximum of 20, 5 units move, leaving 7 and 20.
    // The source can't reach 0, because the two stacks together exceed the maximum, so its slot
    // needs no clearing.
    const std::uint32_t moved = target.MaxStackSize() - target.CurrentStackSize();
    source.CurrentStackSize(source.CurrentStackSize() - moved);
    target.CurrentStackSize(target.CurrentStackSize() + moved);
    from.counterDirty = true;
    to.counterDirty = true;
    // Inside one collection the totals stay the same, so gains and losses are reported only
    // between two collections.
    if (&from != &to) {
        to.NotifyItemAdded(&target, moved, true, from.collectionName, false);
        from.NotifyItemRemoved(&source, source.ID(), fromSlot, moved, to.collectionName);
        const std::string n = std::to_string(moved);
        const std::string id = std::to_string(source.ID());
        general::TessaryLogger::LogVerbose("Merged an Item in another collection " + to.collectionName + " gained " + n +
                                           " items of ID: " + id + " and removed " + n + " of " + from.collectionName +
                                           " with Item ID: " + id + "\nThere are now " +
                                           std::to_string(to.GetItemCount(target.ID())) + " items in " +
                                           to.collectionName + " and " +
                                           std::to_string(from.GetItemCount(source.ID())) + " in " + from.collectionName);
    }
    if (fireEvents) from.NotifyMergedSlots(&from, fromSlot, &to, toSlot);
    if (repaint) {
        from.Item(fromSlot).Repaint();
        to.Item(toSlot).Repaint();
    }
}

bool SwapOrMerge(ItemCollectionBase& from, std::uint32_t fromSlot, ItemCollectionBase& to, std::uint32_t toSlot,
                 bool repaint) {
    if ((&from == &to && fromSlot == toSlot) || !to.canPutItemsInCollection) return false;
    // The whole merge must be tried before the swap, or two stacks that could become one would
    // just change places.
    if (from.CanMergeSlots(fromSlot, to, toSlot)) return from.MergeSlots(fromSlot, to, toSlot, repaint, true);
    if (CanMergeIntoStack(from, fromSlot, to, toSlot)) {
        MergeIntoStack(from, fromSlot, to, toSlot, repaint, true);
        return true;
    }
    // Different items, an empty slot or a full stack of the same kind end up here, and SwapSlots
    // has the last word on whether anything changes.
    return from.SwapSlots(fromSlot, to, toSlot, repaint, true);
}

}  // namespace game::inventory::SlotStackMerge
