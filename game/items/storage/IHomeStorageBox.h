#pragma once
// What the home storage needs of a storage box of the home: its registration
// id, a count of what it holds, and takes and removes by item id. A box
// registers with HomeStorageInventory when it becomes enabled, unregisters
// when disabled and asks for a refresh whenever its contents change (and
// after each take or remove). A box that goes while registered leaves the
// storage by itself.

#include <cstdint>
#include <string>
#include <unordered_map>

namespace game {
class InventoryItemBase;
}

namespace game::inventory {

struct StorageItemCount {
    std::uint32_t ItemId = 0;
    std::uint32_t Count = 0;
    std::string Name;
};

using StorageCounts = std::unordered_map<std::uint32_t, StorageItemCount>;

class IHomeStorageBox {
public:
    virtual ~IHomeStorageBox();

    // Adds, per item id, the sum of the stack sizes the box holds.
    virtual void CountItems(StorageCounts& counts) const = 0;
    // Up to `amount` as one item object (smallest stacks first, the last split);
    // null for 0 or when the box holds none. The caller owns the object.
    virtual InventoryItemBase* TakeItem(std::uint32_t itemId, std::uint32_t amount) = 0;
    // Removes up to `amount` the same way; returns what it could not remove.
    virtual std::uint32_t RemoveItem(std::uint32_t itemId, std::uint32_t amount) = 0;

    // Set by the storage: 0 while not registered.
    std::int64_t Id = 0;
};

}  // namespace game::inventory
