/*
 * Lets a mechanism's slots draw units from three different places through one interface, by
 * passing Count, Take and Remove on to the object each source was built with. The sources keep no
 * counts of their own and hold only a reference, so that object must outlive them.
 */
#include "game/actors/mechanisms/MechanismUnitSources.h"

#include <algorithm>

#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/storage/HomeStorageInventory.h"

namespace game {

std::uint32_t InventoryUnitSource::Count(std::uint32_t itemId) { return inventory_.GetItemCount(itemId, false); }

// The same false goes into Count, Take and Remove here; if one differed, a count could include
// units that the other two do not reach.
InventoryItemBase* InventoryUnitSource::Take(std::uint32_t itemId, std::uint32_t amount) {
    return inventory_.TakeItem(itemId, amount, false);
}

std::uint32_t InventoryUnitSource::Remove(std::uint32_t itemId, std::uint32_t amount) {
    return inventory_.RemoveItem(itemId, amount, false);
}

std::uint32_t StorageUnitSource::Count(std::uint32_t itemId) { return storage_.GetStorageCount(itemId); }

InventoryItemBase* StorageUnitSource::Take(std::uint32_t itemId, std::uint32_t amount) {
    return storage_.TakeFromStorage(itemId, amount);
}

// The cap keeps the result within the request: asked for 4, a report of 5 still counts as 4.
std::uint32_t StorageUnitSource::Remove(std::uint32_t itemId, std::uint32_t amount) {
    // The storage reports what left its boxes, which is what the slot grows by.
    return std::min(storage_.RemoveFromStorage(itemId, amount), amount);
}

std::uint32_t CollectionUnitSource::Count(std::uint32_t itemId) { return collection_.GetItemCount(itemId); }

InventoryItemBase* CollectionUnitSource::Take(std::uint32_t itemId, std::uint32_t amount) {
    return collection_.TakeItem(itemId, amount);
}

std::uint32_t CollectionUnitSource::Remove(std::uint32_t itemId, std::uint32_t amount) {
    return collection_.RemoveItem(itemId, amount);
}

}  // namespace game
