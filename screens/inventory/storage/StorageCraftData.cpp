/*
 * Answers the picker's questions about one slot by asking the window's category, the slot's
 * collection and the home storage afresh, keeping no answers between calls. SetSelectedSlot has to
 * name the slot first: without a collection SlotItem gives null and Apply does nothing. Apply does
 * the move, limited by GetMaxAmount: an empty slot gets a stack taken from storage, a filled one
 * grows.
 */
#include "screens/inventory/storage/StorageCraftData.h"

#include <algorithm>

#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "platform/runtime/Log.h"

namespace game::inventory {

namespace {

HomeStorageInventory* Storage() { return HomeStorageInventory::Existing(); }

// Every required row of every recipe of the category, in recipe order.
template <class F>
void ForEachRequiredRow(const ICraftingCategory* category, F&& f) {
    if (!category) return;
    for (const BlueprintEntity* blueprint : category->Blueprints().Entities)
        if (blueprint)
            for (const ItemAmount& row : blueprint->RequiredItems.Items) f(row);
}

}  // namespace

StorageCraftData::StorageCraftData(platform::Object& window, ICraftDataProvider& provider)
    : window_(&window), provider_(&provider) {}

void StorageCraftData::SetSelectedSlot(ItemCollectionBase& collection, std::uint32_t index) {
    collection_ = &collection;
    slotIndex_ = index;
}

// The raw provider pointer cannot tell when its object is gone, so the weak window reference is
// tested first. Every use of the provider has to go through here.
ICraftDataProvider* StorageCraftData::Provider() const { return window_ ? provider_ : nullptr; }

InventoryItemBase* StorageCraftData::SlotItem() const {
    ItemCollectionBase* collection = collection_.Get();
    // SetSelectedSlot stores the index unchecked, so it is compared with the collection's size on
    // each use.
    if (!collection || slotIndex_ >= collection->CollectionSize()) return nullptr;
    return collection->Item(slotIndex_).item();
}

std::optional<std::uint32_t> StorageCraftData::SelectedItemId() {
    if (const InventoryItemBase* item = SlotItem()) return item->ID();
    return std::nullopt;
}

std::vector<std::uint32_t> StorageCraftData::CandidateItemIds() {
    std::vector<std::uint32_t> ids;
    ICraftDataProvider* provider = Provider();
    if (!provider) return ids;
    ForEachRequiredRow(provider->CraftCategory(), [&](const ItemAmount& row) {
        const std::uint32_t id = row.ItemId();
        // An ingredient shared by several recipes is listed once, at its first place: rows for 7,
        // 9, 7 give 7, 9 when both are owned.
        if (std::find(ids.begin(), ids.end(), id) == ids.end() && GetItemCount(id) > 0) ids.push_back(id);
    });
    return ids;
}

std::string StorageCraftData::Title() {
    ICraftDataProvider* provider = Provider();
    return provider ? provider->GetSlotLabel(slotIndex_) : std::string();
}

std::uint32_t StorageCraftData::GetItemCount(std::uint32_t itemId) {
    HomeStorageInventory* storage = Storage();
    return storage ? storage->GetItemCount(itemId) : 0;
}

std::uint32_t StorageCraftData::GetMaxAmount(std::uint32_t itemId) {
    HomeStorageInventory* storage = Storage();
    if (!storage) return 0;
    const InventoryItemBase* held = SlotItem();
    // Signed, so a stack already above the limit gives a negative room that clamps to 0. With a
    // limit of 20 and 15 held the room is 5; 8 in storage then allow 5, while 3 in storage allow
    // 3.
    const std::int64_t room =
        std::int64_t{storage->GetMaxStackSize(itemId)} - (held ? std::int64_t{held->CurrentStackSize()} : 0);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(room, 0, storage->GetItemCount(itemId)));
}

std::uint32_t StorageCraftData::GetRequiredAmount(std::uint32_t itemId) {
    ICraftDataProvider* provider = Provider();
    if (!provider) return 0;
    std::optional<std::uint32_t> least;
    ForEachRequiredRow(provider->CraftCategory(), [&](const ItemAmount& row) {
        // Keeps the smallest amount that a single row asks for: rows of 5, 3 and 8 give 3. The
        // first match is compared with itself, and an id no row names ends as 0.
        if (row.ItemId() == itemId) least = std::min(least.value_or(row.Amount()), row.Amount());
    });
    return least.value_or(0);
}

void StorageCraftData::Apply(std::uint32_t selectedItemId, std::uint32_t amount) {
    HomeStorageInventory* storage = Storage();
    ItemCollectionBase* collection = collection_.Get();
    if (amount == 0 || !storage || !collection || !Provider() || slotIndex_ >= collection->CollectionSize()) return;
    // Never past the room the slot has, whatever the caller asks.
    amount = std::min(amount, GetMaxAmount(selectedItemId));
    // The limit can bring the amount down to 0, for a full slot or an item the storage lacks;
    // stopping here leaves the storage untouched.
    if (amount == 0) return;
    InventoryItemBase* held = SlotItem();
    if (!held) {
        InventoryItemBase* taken = storage->TakeItem(selectedItemId, amount, false);
        if (!taken) return;
        if (!collection->SetItem(slotIndex_, taken, true)) {
            // The slot refused it: the units go back to the player, not lost.
            platform::Log::Warning("[StoragePicker] The slot refused item " + std::to_string(selectedItemId) +
                                   "; it goes back to the inventory");
            if (InventoryManager* inventory = InventoryManager::Current()) inventory->AddItem(taken);
        }
        return;
    }
    // A filled slot grows only by its own item. This test has to stay ahead of RemoveItem, or
    // units would leave the storage with no stack to join.
    if (held->ID() != selectedItemId) {
        platform::Log::Warning("[StoragePicker] The slot holds item " + std::to_string(held->ID()) + ", not " +
                               std::to_string(selectedItemId));
        return;
    }
    // RemoveItem's result counts as the part it could not remove: asked for 5 and returning 2, it
    // removed 3, and the stack grows by 3.
    const std::uint32_t removed = amount - storage->RemoveItem(selectedItemId, amount, false);
    if (removed == 0) return;
    held->CurrentStackSize(held->CurrentStackSize() + removed);
    // Set again, so the window matches its recipe to the new amount as for a new item.
    collection->SetItem(slotIndex_, held, true);
}

}  // namespace game::inventory
