// The inventory manager's equipment register and its look-ups of what is worn.
#include <algorithm>

#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/TessaryLogger.h"
#include "game/items/collections/ICollectionExtender.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"

namespace game {

void InventoryManager::AddEquipmentCollection(CharacterUI& collection, std::int32_t priority) {
    for (ItemCollectionPriority& pair : equipmentCollections_)
        if (pair.collection == &collection) {
            pair.priority = priority;
            return;
        }
    equipmentCollections_.push_back({&collection, priority});
}

void InventoryManager::RemoveEquipmentCollection(const ItemCollectionBase& collection) {
    std::erase_if(equipmentCollections_, [&](const ItemCollectionPriority& pair) { return pair.collection == &collection; });
}

bool InventoryManager::IsEquipmentCollection(const ItemCollectionBase& collection) const {
    return std::any_of(equipmentCollections_.begin(), equipmentCollections_.end(),
                       [&](const ItemCollectionPriority& pair) { return pair.collection == &collection; });
}

std::vector<CharacterUI*> InventoryManager::GetEquipmentCollections() const {
    std::vector<CharacterUI*> collections;
    for (const ItemCollectionPriority& pair : equipmentCollections_)
        if (auto* equipment = dynamic_cast<CharacterUI*>(pair.collection)) collections.push_back(equipment);
    return collections;
}

const EquippableSlot* InventoryManager::GetEquippedSlot(EquipmentSlotKind kind) const {
    for (CharacterUI* collection : GetEquipmentCollections())
        for (const EquippableSlot& slot : collection->equippableSlots())
            if (slot.kind == kind) return &slot;
    return nullptr;
}

EquippableInventoryItem* InventoryManager::GetEquippedItem(EquipmentSlotKind kind) const {
    for (CharacterUI* collection : GetEquipmentCollections())
        for (const EquippableSlot& slot : collection->equippableSlots())
            if (slot.kind == kind && slot.index < collection->CollectionSize())
                if (auto* item = dynamic_cast<EquippableInventoryItem*>(collection->Item(slot.index).item())) return item;
    return nullptr;
}

EquippableInventoryItem* InventoryManager::GetEquippedItemByName(const std::string& typeName) const {
    for (CharacterUI* collection : GetEquipmentCollections())
        for (const EquippableSlot& slot : collection->equippableSlots())
            if (slot.Accepts(typeName) && slot.index < collection->CollectionSize())
                if (auto* item = dynamic_cast<EquippableInventoryItem*>(collection->Item(slot.index).item())) return item;
    return nullptr;
}

void InventoryManager::ClearEquipment() {
    ItemWorld* world = ItemWorld::Current();
    for (CharacterUI* collection : GetEquipmentCollections())
        for (std::uint32_t i = 0; i < collection->CollectionSize(); ++i)
            if (auto* item = dynamic_cast<EquippableInventoryItem*>(collection->Item(i).item())) {
                collection->UnEquipItem(*item, false);
                if (world) world->DestroyLater(item);
            }
}

ItemCollectionBase* InventoryManager::FindExtenderCollection() const {
    const ItemWorld* world = ItemWorld::Current();
    if (!world || !world->currentPlayer) {
        TessaryLogger::LogWarning("No current player, can't get collections.");
        return nullptr;
    }
    for (ItemCollectionBase* collection : world->Collections())
        if (auto* extender = dynamic_cast<ICollectionExtender*>(collection))
            if (extender->extendingCollection() && IsLootCollection(*extender->extendingCollection())) return collection;
    return nullptr;
}

}  // namespace game
