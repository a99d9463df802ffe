#pragma once
// The three sources of a mechanism's units: the player's collections (the
// bank left out), the home's storage boxes, and one collection (the one a
// dragged stack was taken from).

#include "game/actors/mechanisms/IMechanismUnitSource.h"

namespace game {

class InventoryManager;
class ItemCollectionBase;
namespace inventory {
class HomeStorageInventory;
}

class InventoryUnitSource : public IMechanismUnitSource {
public:
    explicit InventoryUnitSource(InventoryManager& inventory) : inventory_(inventory) {}
    std::uint32_t Count(std::uint32_t itemId) override;
    InventoryItemBase* Take(std::uint32_t itemId, std::uint32_t amount) override;
    std::uint32_t Remove(std::uint32_t itemId, std::uint32_t amount) override;

private:
    InventoryManager& inventory_;
};

class StorageUnitSource : public IMechanismUnitSource {
public:
    explicit StorageUnitSource(inventory::HomeStorageInventory& storage) : storage_(storage) {}
    std::uint32_t Count(std::uint32_t itemId) override;
    InventoryItemBase* Take(std::uint32_t itemId, std::uint32_t amount) override;
    std::uint32_t Remove(std::uint32_t itemId, std::uint32_t amount) override;

private:
    inventory::HomeStorageInventory& storage_;
};

class CollectionUnitSource : public IMechanismUnitSource {
public:
    explicit CollectionUnitSource(ItemCollectionBase& collection) : collection_(collection) {}
    std::uint32_t Count(std::uint32_t itemId) override;
    InventoryItemBase* Take(std::uint32_t itemId, std::uint32_t amount) override;
    std::uint32_t Remove(std::uint32_t itemId, std::uint32_t amount) override;

private:
    ItemCollectionBase& collection_;
};

}  // namespace game
