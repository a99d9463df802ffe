/*
 * Links a loot box's cells to the home storage, which counts this box and draws items from it.
 * OnEnable resolves the box, subscribes to its changes and registers; OnDisable undoes the last
 * two. TakeItem and RemoveItem share one pattern: CollectStacks fills scratch_, a loop drains the
 * listed stacks, then scratch_ is cleared and Refresh asks for the recount.
 */
#include "game/loot/HomeStorageBox.h"

#include <algorithm>

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"

namespace game {

BoxTrigger* HomeStorageBox::Box() {
    if (!box_) box_ = GetGameObject().GetComponentInChildren<BoxTrigger>(true);
    return box_.Get();
}

void HomeStorageBox::Awake() {
    if (BoxTrigger* box = Box()) box->CollectionName = kCollectionName;
}

void HomeStorageBox::OnEnable() {
    BoxTrigger* box = Box();
    if (!box) return;
    itemsChanged_ = box->ItemsChanged.Connect([this] { Refresh(); });
    inventory::HomeStorageInventory::Instance()->RegisterBox(this);
}

void HomeStorageBox::OnDisable() {
    itemsChanged_.Disconnect();
    if (auto* storage = inventory::HomeStorageInventory::Existing()) storage->UnregisterBox(this);
    // Refresh skips a box whose Id is 0, so no recount is asked for after unregistering.
    Id = 0;
}

void HomeStorageBox::Refresh() {
    if (auto* storage = inventory::HomeStorageInventory::Existing(); storage && Id != 0) storage->RefreshBox(this);
}

// Adds to the entries already in counts, so several boxes can be summed. It reads box_ without
// looking it up, so Box() must have run before, as OnEnable does ahead of registering.
void HomeStorageBox::CountItems(inventory::StorageCounts& counts) const {
    const BoxTrigger* box = box_.Get();
    if (!box) return;
    for (const auto& cell : box->Items()) {
        const InventoryItemBase* item = cell.Get();
        if (!item) continue;
        auto& entry = counts[item->ID()];
        entry.ItemId = item->ID();
        entry.Count += item->CurrentStackSize();
        entry.Name = item->ItemName();
    }
}

void HomeStorageBox::CollectStacks(std::uint32_t itemId) {
    scratch_.clear();
    BoxTrigger* box = Box();
    if (!box) return;
    const ItemCells& cells = box->Items();
    for (std::uint32_t i = 0; i < cells.size(); ++i)
        if (InventoryItemBase* item = cells[i].Get(); item && item->ID() == itemId) scratch_.emplace_back(item, i);
    // The stable sort keeps stacks of equal size in cell order.
    std::stable_sort(scratch_.begin(), scratch_.end(), [](const auto& a, const auto& b) {
        return a.first->CurrentStackSize() < b.first->CurrentStackSize();
    });
}

// Merges what it takes into one item. With stacks 3, 5 and 10 and amount 6, the 3 leaves its cell
// and becomes the result, the 5 drops to 2, and the result is set to 6. If the box holds less, the
// result carries what there was.
InventoryItemBase* HomeStorageBox::TakeItem(std::uint32_t itemId, std::uint32_t amount) {
    if (amount == 0) return nullptr;
    CollectStacks(itemId);
    BoxTrigger* box = Box();
    ItemWorld* world = ItemWorld::Current();
    InventoryItemBase* result = nullptr;
    std::uint32_t remaining = amount;
    std::uint32_t taken = 0;
    for (auto [item, cell] : scratch_) {
        if (remaining == 0) break;
        const std::uint32_t stack = item->CurrentStackSize();
        if (remaining < stack) {
            // No result yet means this is the first stack, so a new item must carry the split
            // part. Without a controller the loop ends before any cell has changed.
            if (!result) {
                ItemController* items = ItemController::Controller();
                if (!items) break;
                result = &items->InstantiateItemView(itemId);
            }
            item->CurrentStackSize(stack - remaining);
            taken += remaining;
            remaining = 0;
        } else {
            box->RemoveItem(cell);
            taken += stack;
            remaining -= stack;
            if (!result) {
                result = item;
            } else if (world) {
                world->Destroy(item);
            }
        }
    }
    if (result) result->CurrentStackSize(taken);
    scratch_.clear();
    Refresh();
    return result;
}

// Returns the part that could not be removed: 6 asked of stacks 2 and 3 returns 1.
std::uint32_t HomeStorageBox::RemoveItem(std::uint32_t itemId, std::uint32_t amount) {
    if (amount == 0) return 0;
    CollectStacks(itemId);
    BoxTrigger* box = Box();
    ItemWorld* world = ItemWorld::Current();
    for (auto [item, cell] : scratch_) {
        if (amount == 0) break;
        const std::uint32_t stack = item->CurrentStackSize();
        if (amount < stack) {
            item->CurrentStackSize(stack - amount);
            amount = 0;
        } else {
            box->RemoveItem(cell);
            amount -= stack;
            if (world) world->Destroy(item);
        }
    }
    scratch_.clear();
    Refresh();
    return amount;
}

} // namespace game
