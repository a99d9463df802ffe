#pragma once
// Mirrors a collection into an array of item objects while it syncs: entry i
// follows the item of slot i through adds, removals, uses, swaps, merges,
// unstacks and sorts. Entries past the array's end are not written (an array
// shorter than the collection mirrors its first slots only). The collection
// may go first: the mirror then stops writing.

#include <cstdint>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class InventoryItemBase;
class ItemCollectionBase;

class CollectionToArraySyncer {
public:
    // The array belongs to the caller and outlives the syncer.
    CollectionToArraySyncer(ItemCollectionBase& fromCollection, std::vector<InventoryItemBase*>& toArr);
    ~CollectionToArraySyncer() { StopSyncing(); }
    CollectionToArraySyncer(const CollectionToArraySyncer&) = delete;
    CollectionToArraySyncer& operator=(const CollectionToArraySyncer&) = delete;

    void StartSyncing();
    void StopSyncing();
    bool IsSyncing() const { return !connections_.empty(); }

private:
    void Copy(std::uint32_t slot);
    void CopyPair(ItemCollectionBase* collection, std::uint32_t slot);
    void CopyAll();

    platform::WeakRef<ItemCollectionBase> from_;
    std::vector<InventoryItemBase*>* to_;
    std::vector<platform::Connection> connections_;
};

}  // namespace game
