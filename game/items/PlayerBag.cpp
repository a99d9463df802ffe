/*
 * Answers the UI's questions about the player's bag and reports its changes. Nothing is cached: a
 * query goes through the manager bound at that moment, so the answers follow a change of manager,
 * whereas the connections from Watch stay with the bag they were made on.
 */
#include "game/items/PlayerBag.h"

#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace game {

ItemCollectionBase* PlayerBag::Collection() {
    InventoryManager* manager = InventoryManager::Current();
    if (!manager || manager->LootCollections().empty()) return nullptr;
    return manager->LootCollections().front().collection;
}

bool PlayerBag::HasManager() const { return InventoryManager::Current() != nullptr; }

bool PlayerBag::IsFull() const {
    ItemCollectionBase* bag = Collection();
    // Without a bag the answer is false, so false alone does not prove there is room.
    return bag && bag->GetEmptySlotCount(true) == 0;
}

std::vector<platform::Connection> PlayerBag::Watch(std::function<void()> changed) {
    std::vector<platform::Connection> connections;
    ItemCollectionBase* bag = Collection();
    // No bag means an empty list and no later call; a watcher that comes before the bag has to
    // call Watch again.
    if (!bag) return connections;
    // The lambdas drop the event's arguments, so the listener has to read the new state itself.
    connections.push_back(bag->OnAddedItem.Connect([changed](const ItemList&, std::uint32_t, bool) { changed(); }));
    connections.push_back(bag->OnResized.Connect([changed](std::uint32_t, std::uint32_t) { changed(); }));
    connections.push_back(bag->OnSetItem.Connect([changed](std::uint32_t, InventoryItemBase*) { changed(); }));
    connections.push_back(bag->OnCurrencyChanged.Connect([changed](float, CurrencyDecorator&) { changed(); }));
    connections.push_back(bag->OnSwappedItems.Connect(
        [changed](ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t) { changed(); }));
    connections.push_back(
        bag->OnDroppedItem.Connect([changed](InventoryItemBase*, std::uint32_t, platform::Object*) { changed(); }));
    connections.push_back(bag->OnUsedItem.Connect(
        [changed](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { changed(); }));
    connections.push_back(bag->OnRemovedItem.Connect(
        [changed](InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { changed(); }));
    return connections;
}

void PlayerBag::Serve() {
    // The UI is handed a bare pointer, so the object is static and outlives this call.
    static PlayerBag bag;
    views::IPlayerBag::SetCurrent(&bag);
}

}  // namespace game
