// Moving items: set, swap, merge and unstack. Every refusal leaves slots,
// stacks and objects as they were and answers false; every true changed
// something.
#include <algorithm>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemWorld.h"
#include "game/items/TessaryLogger.h"

namespace game {
namespace {

// A new object of the source's kind and wear, out of every slot.
InventoryItemBase* SplitOff(const InventoryItemBase& source, std::uint32_t amount) {
    // Without a current world nothing can adopt the clone, so the caller gets null and has to
    // refuse. The source's stack is not reduced here; the caller does that once the part has found
    // its slot.
    ItemWorld* world = ItemWorld::Current();
    if (!world) return nullptr;
    InventoryItemBase& part = world->Adopt(source.Clone());
    part.CurrentStackSize(amount);
    part.CurrentDurability = source.CurrentDurability;
    part.CurrentRepair = source.CurrentRepair;
    return &part;
}

void DestroyLater(InventoryItemBase* item) {
    if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(item);
}

}  // namespace

// Makes slot i hold toSet[i], where a null entry clears the slot. Items leaving a slot are
// reported as removed before the new one is set.
void ItemCollectionBase::SetItems(const ItemList& toSet, bool setParent, bool repaint) {
    // Not forced, so shrinking is refused while one of the slots to be cut still holds an item.
    // The collection then keeps its old size, and the last loop empties the surplus slots.
    Resize(static_cast<std::uint32_t>(toSet.size()), false);
    const std::uint32_t count = std::min<std::uint32_t>(CollectionSize(), static_cast<std::uint32_t>(toSet.size()));
    for (std::uint32_t i = 0; i < count; ++i) {
        InventoryItemBase* old = Item(i).item();
        if (old == toSet[i]) continue;
        // Asked before the old item is reported as removed, so a refused slot keeps its item and
        // raises no removal notice.
        if (!CanSetItem(i, toSet[i])) {
            TessaryLogger::LogWarning("Slot " + std::to_string(i) + " of " + collectionName + " refuses its item", this);
            continue;
        }
        if (old) {
            NotifyItemRemoved(old, old->ID(), i, old->CurrentStackSize(), "");
            if (old->ItemCollection == this) old->ItemCollection = nullptr;
        }
        SetItem(i, toSet[i], repaint);
        if (InventoryItemBase* now = Item(i).item()) {
            Item(i).itemCollection(this);
            NotifyItemAdded(now, now->CurrentStackSize(), true, "", true);
        }
    }
    (void)setParent;  // item objects have no scene node to move under
    // Has work only when the resize was refused. With 10 slots, 6 entries and an item in slot 8,
    // slots 6 to 9 are emptied here and the size stays 10.
    for (std::uint32_t i = count; i < CollectionSize(); ++i) {
        InventoryItemBase* old = Item(i).item();
        if (!old) continue;
        NotifyItemRemoved(old, old->ID(), i, old->CurrentStackSize(), "");
        SetItem(i, nullptr, repaint);
        // Cleared only while the link still points here, so an item that belongs to another
        // collection by now keeps its new link.
        if (old->ItemCollection == this) old->ItemCollection = nullptr;
    }
    counterDirty = true;
}

// Exchanges the contents of two slots. The target may be empty, which makes this a plain move, but
// an empty source is refused.
bool ItemCollectionBase::SwapSlots(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                                   bool repaint, bool fireEvents) {
    RebuildCounter(false);
    CollectionAvoidRebuildLock lock({this});
    if (fromSlot >= CollectionSize() || toSlot >= toCollection.CollectionSize()) return false;
    if (&toCollection == this && fromSlot == toSlot) return false;  // nothing would move
    InventoryItemBase* fromItem = Item(fromSlot).item();
    InventoryItemBase* toItem = toCollection.Item(toSlot).item();
    if (!fromItem) return false;
    // Both directions are checked before either slot changes, so an ordinary refusal needs no
    // rollback.
    if (!CanSetItem(fromSlot, toItem) || !toCollection.CanSetItem(toSlot, fromItem)) return false;
    // Read before a slot is set or a listener runs, so the added and removed notices for the item
    // report the same amount.
    const std::uint32_t amount = fromItem->CurrentStackSize();

    const bool placedTo = toCollection.SetItem(toSlot, fromItem);
    // The second set is tried only if the first succeeded. Between the two, fromItem sits in both
    // slots.
    const bool placedFrom = placedTo && SetItem(fromSlot, toItem);
    counterDirty = true;
    toCollection.counterDirty = true;
    // One rollback serves both failures: setting a slot to what it already holds does no harm when
    // only the other slot was changed.
    if (!placedTo || !placedFrom) {
        // A kind refused after its check: put both back and report no move.
        SetItem(fromSlot, fromItem);
        toCollection.SetItem(toSlot, toItem);
        if (repaint) {
            Item(fromSlot).Repaint();
            toCollection.Item(toSlot).Repaint();
        }
        return false;
    }
    const bool plain = fireEvents && !useReferences && !toCollection.useReferences;
    // Inside a single collection nothing is gained or lost, so only the swap notice at the end is
    // raised. Across two collections each one reports what it received and what it gave up, naming
    // the other as the counterpart.
    if (plain && &toCollection != this) {
        toCollection.NotifyItemAdded(fromItem, amount, true, collectionName, true);
        if (toItem) toCollection.NotifyItemRemoved(toItem, toItem->ID(), toSlot, toItem->CurrentStackSize(), collectionName);
        if (toItem) NotifyItemAdded(toItem, toItem->CurrentStackSize(), true, toCollection.collectionName, true);
        NotifyItemRemoved(fromItem, fromItem->ID(), fromSlot, amount, toCollection.collectionName);
    }
    // A listener may have resized either collection (a bag taken off shrinks the inventory).
    if (repaint) {
        if (fromSlot < CollectionSize()) Item(fromSlot).Repaint();
        if (toSlot < toCollection.CollectionSize()) toCollection.Item(toSlot).Repaint();
    }
    // Comes after the repaints and passes the slot numbers as they were at the start; after a
    // resize by a listener they may lie beyond the current size.
    if (plain) NotifySwapped(this, fromSlot, &toCollection, toSlot);
    return true;
}

// Answers for the whole stack or not at all; a partial merge is not offered.
bool ItemCollectionBase::CanMergeSlots(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2) {
    if (!canStackItems || !collection2.canPutItemsInCollection || useReferences || collection2.useReferences) return false;
    if (slot1 >= CollectionSize() || slot2 >= collection2.CollectionSize()) return false;
    if (&collection2 == this && slot1 == slot2) return false;
    const InventoryItemBase* first = Item(slot1).item();
    const InventoryItemBase* second = collection2.Item(slot2).item();
    if (!first || !second || first->ID() != second->ID()) return false;
    // The sum is widened to 64 bits so that it cannot wrap below the limit. With a limit of 10,
    // stacks of 6 and 4 merge, 6 and 5 do not.
    return static_cast<std::uint64_t>(first->CurrentStackSize()) + second->CurrentStackSize() <= second->MaxStackSize();
}

bool ItemCollectionBase::MergeSlots(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2,
                                    bool repaint, bool fireEvents) {
    if (!CanMergeSlots(slot1, collection2, slot2)) return false;
    InventoryItemBase* first = Item(slot1).item();
    InventoryItemBase* second = collection2.Item(slot2).item();
    // Amount and id are kept because the notices and the log need them after the slot is cleared.
    // NotifyItemRemoved also still receives first after it was given to DestroyLater, so an
    // immediate destruction would hand listeners a dead object.
    const std::uint32_t amount = first->CurrentStackSize();
    const std::uint32_t id = first->ID();
    second->CurrentStackSize(second->CurrentStackSize() + amount);
    SetItem(slot1, nullptr);
    first->ItemCollection = nullptr;
    // The merged-away object holds no units any more.
    DestroyLater(first);
    counterDirty = true;
    collection2.counterDirty = true;
    // Units moved within one collection leave its totals unchanged, so added and removed notices
    // are raised only between two collections.
    if (&collection2 != this) {
        collection2.NotifyItemAdded(second, amount, true, collectionName, true);
        NotifyItemRemoved(first, id, slot1, amount, collection2.collectionName);
        TessaryLogger::LogVerbose(
            "Merged an Item in another collection " + collection2.collectionName + " gained " + std::to_string(amount) +
                " items of ID: " + std::to_string(id) + " and removed " + std::to_string(amount) + " of " +
                collectionName + " with Item ID: " + std::to_string(id) + "\nThere are now " +
                std::to_string(collection2.GetItemCount(id)) + " items in " + collection2.collectionName + " and " +
                std::to_string(GetItemCount(id)) + " in " + collectionName,
            this);
    }
    if (fireEvents) NotifyMergedSlots(this, slot1, &collection2, slot2);
    if (repaint) {
        collection2.Item(slot2).Repaint();
        Item(slot1).Repaint();
    }
    return true;
}

// Merging is tried first, and whatever cannot merge is swapped. Two stacks of the same item, 8 and
// 5 with a limit of 10, therefore change places instead of being topped up.
bool ItemCollectionBase::SwapOrMerge(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2,
                                     bool repaint) {
    if (&collection2 == this && slot1 == slot2) return false;
    if (!collection2.canPutItemsInCollection) return false;
    if (CanMergeSlots(slot1, collection2, slot2)) return MergeSlots(slot1, collection2, slot2, repaint, true);
    return SwapSlots(slot1, collection2, slot2, repaint, true);
}

// Handles three cases: a target with the same item receives units, an empty target receives the
// object itself if the whole stack moves, and otherwise it receives a new object made by SplitOff.
// A target with a different item is refused.
bool ItemCollectionBase::UnstackSlot(std::uint32_t slot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                                     std::uint32_t amount, bool repaint) {
    if (useReferences || !canUnstackItems || amount == 0) return false;
    if (slot >= CollectionSize() || toSlot >= toCollection.CollectionSize()) return false;
    if (&toCollection == this && slot == toSlot) return false;
    InventoryItemBase* source = Item(slot).item();
    InventoryItemBase* target = toCollection.Item(toSlot).item();
    // Also guards the subtractions below, which would wrap if more units were asked for than the
    // stack holds.
    if (!source || source->CurrentStackSize() < amount) return false;
    if (target) {
        if (target->ID() != source->ID()) return false;
        if (static_cast<std::uint64_t>(target->CurrentStackSize()) + amount > target->MaxStackSize()) {
            TessaryLogger::LogVerbose("Trying to unstack into a filled slot, but stack amount would override max stack size.",
                                      this);
            return false;
        }
        target->CurrentStackSize(target->CurrentStackSize() + amount);
        source->CurrentStackSize(source->CurrentStackSize() - amount);
        if (source->CurrentStackSize() == 0) {
            // The whole stack moved: no empty object stays behind.
            SetItem(slot, nullptr);
            source->ItemCollection = nullptr;
            DestroyLater(source);
        }
    } else if (amount == source->CurrentStackSize()) {
        // The whole stack moves: the object itself goes.
        if (!toCollection.CanSetItem(toSlot, source)) return false;
        // The source slot is emptied first so that the object is never in two slots at once; if
        // the target then refuses, it goes back.
        SetItem(slot, nullptr);
        if (!toCollection.SetItem(toSlot, source)) {
            SetItem(slot, source);
            return false;
        }
    } else {
        // The source keeps its full stack until the part is placed, so on refusal it is enough to
        // destroy the part. Taking 4 from a stack of 10 gives a part of 4 and leaves 6.
        InventoryItemBase* part = SplitOff(*source, amount);
        if (!part) return false;
        if (!toCollection.SetItem(toSlot, part)) {
            if (ItemWorld* world = ItemWorld::Current()) world->Destroy(part);
            return false;
        }
        source->CurrentStackSize(source->CurrentStackSize() - amount);
    }
    // All three successful cases arrive here, so both counters are marked stale and listeners get
    // one notice with the amount moved.
    counterDirty = true;
    toCollection.counterDirty = true;
    NotifyUnstacked(slot, &toCollection, toSlot, amount);
    if (repaint) {
        Item(slot).Repaint();
        toCollection.Item(toSlot).Repaint();
    }
    return true;
}

// Splits within the same collection into its first empty slot for this item. The amount is checked
// by the other overload, so asking for the whole stack moves the object there.
bool ItemCollectionBase::UnstackSlot(std::uint32_t slot, std::uint32_t amount, bool repaint) {
    if (useReferences || !canUnstackItems || slot >= CollectionSize()) return false;
    const InventoryItemBase* source = Item(slot).item();
    if (!source) return false;
    const std::int32_t target = FindFirstEmptySlot(*source);
    if (target < 0) return false;
    return UnstackSlot(slot, *this, static_cast<std::uint32_t>(target), amount, repaint);
}

}  // namespace game
