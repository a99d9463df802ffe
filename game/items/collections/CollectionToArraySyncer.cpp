/*
 * Keeps the array in step by connecting to the collection's change events. The handlers take only
 * slot numbers from an event and read the slot's present item again, so a slot reported twice does
 * no harm. StartSyncing connects without copying, so an array entry keeps its value until an event
 * concerns its slot.
 */
#include "game/items/collections/CollectionToArraySyncer.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace game {

CollectionToArraySyncer::CollectionToArraySyncer(ItemCollectionBase& fromCollection,
                                                 std::vector<InventoryItemBase*>& toArr)
    : from_(&fromCollection), to_(&toArr) {}

void CollectionToArraySyncer::StartSyncing() {
    ItemCollectionBase* from = from_.Get();
    // A second start would connect each handler twice; the guard makes it do nothing.
    if (!from || IsSyncing()) return;
    // This event carries no slot numbers, so the slot comes from the item's ItemIndex, which must
    // be set before the event fires.
    connections_.push_back(from->OnAddedItem.Connect([this](const ItemList& items, std::uint32_t, bool) {
        for (const InventoryItemBase* item : items)
            if (item) Copy(item->ItemIndex);
    }));
    connections_.push_back(from->OnRemovedItem.Connect(
        [this](InventoryItemBase*, std::uint32_t, std::uint32_t slot, std::uint32_t) { Copy(slot); }));
    connections_.push_back(from->OnUsedItem.Connect(
        [this](InventoryItemBase*, std::uint32_t, std::uint32_t slot, std::uint32_t) { Copy(slot); }));
    connections_.push_back(
        from->OnRemovedReference.Connect([this](InventoryItemBase*, std::uint32_t slot) { Copy(slot); }));
    // A swap or merge can involve another collection; CopyPair ignores that side, whose slot
    // numbers mean nothing for this array.
    connections_.push_back(from->OnSwappedItems.Connect(
        [this](ItemCollectionBase* a, std::uint32_t slotA, ItemCollectionBase* b, std::uint32_t slotB) {
            CopyPair(a, slotA);
            CopyPair(b, slotB);
        }));
    connections_.push_back(from->OnMergedSlots.Connect(
        [this](ItemCollectionBase* a, std::uint32_t slotA, ItemCollectionBase* b, std::uint32_t slotB) {
            CopyPair(a, slotA);
            CopyPair(b, slotB);
        }));
    connections_.push_back(from->OnUnstackedItem.Connect(
        [this](ItemCollectionBase* source, std::uint32_t slot, ItemCollectionBase* target, std::uint32_t toSlot,
               std::uint32_t) {
            CopyPair(source, slot);
            if (target == source) CopyPair(target, toSlot);
        }));
    connections_.push_back(from->OnSorted.Connect([this] { CopyAll(); }));
}

// An empty list is also what IsSyncing tests, so StartSyncing can connect again afterwards.
void CollectionToArraySyncer::StopSyncing() { connections_.clear(); }

// Both sizes are checked on each call, since the collection and the caller's array can change size
// independently.
void CollectionToArraySyncer::Copy(std::uint32_t slot) {
    ItemCollectionBase* from = from_.Get();
    if (!from || slot >= from->CollectionSize() || slot >= to_->size()) return;
    (*to_)[slot] = from->Item(slot).item();
}

void CollectionToArraySyncer::CopyPair(ItemCollectionBase* collection, std::uint32_t slot) {
    if (collection && collection == from_.Get()) Copy(slot);
}

void CollectionToArraySyncer::CopyAll() {
    if (ItemCollectionBase* from = from_.Get())
        for (std::uint32_t i = 0; i < from->CollectionSize(); ++i) Copy(i);
}

}  // namespace game
