/*
 * Opens one unit of a pouch. UseHandler rolls for an item first, then either swaps the pouch for
 * it in its own slot or checks for room, lowers the stack and adds the item beside it. The rolled
 * item is already a live object when room is checked, so a refusal has to destroy it. The last
 * result stays in generated_, and both successful paths end in NotifyItemUsed, which applies the
 * pouch's stats.
 */
#include "game/items/kinds/ItemPouchInventoryItem.h"

#include <numeric>

#include "framework/events/EventManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/kinds/ItemKindHelpers.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/runtime/Random.h"

namespace game {

std::unique_ptr<InventoryItemBase> ItemPouchInventoryItem::Clone() const {
    auto copy = std::make_unique<ItemPouchInventoryItem>();
    // The copy takes the definition only; its generated_ list starts empty.
    copy->SetItemBase(DefinitionOrNull());
    return copy;
}

InventoryItemBase* ItemPouchInventoryItem::Roll() {
    const std::vector<InventoryItemGeneratorItem>& entries = ItemsForGenerate();
    ItemController* catalogue = ItemController::Controller();
    if (entries.empty() || !catalogue) return nullptr;
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Shuffles indices, not the entries, which belong to the pouch's configuration and keep their
    // order. Without the shuffle, earlier entries would win more often, since the first success
    // ends the search.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(i)))]);
    for (std::size_t index : order) {
        const InventoryItemGeneratorItem& entry = entries[index];
        // Each entry gets its own draw, so chances are not shares of a whole: two entries at 0.5
        // both miss in 0.5 × 0.5 = 0.25 of the rolls.
        if (!(entry.chanceFactor > platform::Random::Value())) continue;
        const float stack = platform::Random::Range(static_cast<float>(entry.minStackSize),
                                                    static_cast<float>(entry.maxStackSize));
        InventoryItemBase& item = catalogue->InstantiateItemView(entry.itemID);
        // The cast drops the fraction, so a range of 2 to 4 gives 2 or 3, and 4 only when the draw
        // lands exactly on the maximum. A result of 0 is raised to 1.
        item.CurrentStackSize(std::max<std::uint32_t>(1, static_cast<std::uint32_t>(stack)));
        return &item;
    }
    return nullptr;
}

std::int32_t ItemPouchInventoryItem::UseHandler() {
    const std::int32_t base = InventoryItemBase::UseHandler();
    if (base < 0) return base;
    ItemWorld* world = ItemWorld::Current();
    InventoryManager* manager = InventoryManager::Current();
    ItemCollectionBase* collection = ItemCollection;
    // A pouch outside any collection is treated like one in a loot collection: its item goes to
    // the player's inventories through the manager.
    const bool inLoot = !collection || (manager && manager->IsLootCollection(*collection));
    InventoryItemBase* item = Roll();
    generated_.clear();
    if (item) generated_.push_back(item);

    // The swap needs no room check, because the last unit frees the very slot the item takes. The
    // slot must really hold this pouch, or another item would be overwritten.
    if (item && CurrentStackSize() == 1 && collection && ItemIndex < collection->CollectionSize() &&
        collection->Item(ItemIndex).item() == this) {
        ExchangeItems(*item);
        return 1;
    }
    if (item) {
        // In the loot case a null manager counts as no room, which is what lets the later AddItem
        // call use the manager unchecked.
        const bool fits = inLoot ? manager && manager->CanAddItem(*item) : collection->CanAddItem(*item);
        if (!fits) {
            const std::string third = inLoot ? kinds::TranslateOr("Inventory_Popup/IsFull_Inventories", "Inventory")
                                             : collection->collectionName;
            if (world) world->langDatabase.collectionFull.Show({item->NameLocalize(), "", third});
            if (!inLoot && world && world->EventBus()) {
                InventoryFullSignal full;
                full.ItemName = ItemName();
                full.Source = "Use";
                world->EventBus()->Publish(full);
            }
            if (world) world->Destroy(item);
            // The list must not keep a pointer to the destroyed item. Returning here leaves the
            // stack untouched, so a refused use costs nothing.
            generated_.clear();
            return -2;
        }
    }
    // One unit of the pouch opens.
    CurrentStackSize(CurrentStackSize() - 1);
    // An empty roll still spends the unit and returns 1.
    if (item) {
        if (inLoot) manager->AddItem(item, nullptr, "Pouch");
        else collection->AddItem(item, nullptr, true, true, true, "Pouch", true);
    }
    NotifyItemUsed(1, true);
    // Looks the slot up again after the add and the notices instead of relying on the earlier
    // check. An empty pouch still sitting in its slot is not destroyed here.
    const bool inSlot = ItemCollection && ItemIndex < ItemCollection->CollectionSize() &&
                        ItemCollection->Item(ItemIndex).item() == this;
    if (CurrentStackSize() == 0 && !inSlot && world) world->DestroyLater(this);
    return 1;
}

void ItemPouchInventoryItem::ExchangeItems(InventoryItemBase& item) {
    ItemCollectionBase& collection = *ItemCollection;
    // Slot and stack are read before the slot is emptied, because the removal notice below still
    // needs them.
    const std::uint32_t slot = ItemIndex;
    const std::uint32_t stack = CurrentStackSize();
    collection.SetItem(slot, nullptr, true);
    collection.NotifyItemRemoved(this, ID(), slot, stack, "");
    const bool couldPut = collection.canPutItemsInCollection;
    // Lifts the collection's ban on putting items in for this one placement, then restores the
    // previous setting.
    collection.canPutItemsInCollection = true;
    const bool placed = collection.SetItem(slot, &item, false);
    collection.canPutItemsInCollection = couldPut;
    if (!placed) {
        // The slot takes nothing back: the item goes wherever the player's collections have room.
        if (InventoryManager* manager = InventoryManager::Current()) manager->AddItem(&item, nullptr, ItemName());
    } else {
        collection.NotifyItemAdded(&item, item.CurrentStackSize(), true, ItemName(), true);
        collection.Item(slot).Repaint();
    }
    CurrentStackSize(0);
    // The pouch's own stats, then it goes (readable until the frame ends).
    NotifyItemUsed(1, false);
    ItemCollection = nullptr;
    if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(this);
}

void ItemPouchInventoryItem::NotifyItemUsed(std::uint32_t amount, bool alsoNotifyCollection) {
    InventoryItemBase::NotifyItemUsed(amount, alsoNotifyCollection);
    if (StatsCollection* stats = kinds::PlayerStats()) stats->SetAll(ItemStats(), 1.0f, true);
}

}  // namespace game
