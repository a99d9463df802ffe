#include "screens/crafting/InventoryCraftHints.h"

#include <algorithm>
#include <vector>

#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftInfo.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/InventoryItemUtility.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "game/items/storage/HomeStorageInventory.h"

namespace game {

namespace {

std::uint64_t Needed(const ItemAmount& row, std::int32_t rounds) {
    return static_cast<std::uint64_t>(row.Amount()) * static_cast<std::uint64_t>(std::max(rounds, 1));
}

} // namespace

std::uint32_t InventoryCraftHints::CountOwned(std::uint32_t itemId) {
    if (inventory::HomeStorageInventory* storage = inventory::HomeStorageInventory::Existing())
        return storage->GetItemCount(itemId);
    const InventoryManager* manager = InventoryManager::Current();
    return manager ? manager->GetItemCount(itemId, false) : 0;
}

std::uint32_t InventoryCraftHints::RemoveOwned(std::uint32_t itemId, std::uint32_t amount) {
    if (inventory::HomeStorageInventory* storage = inventory::HomeStorageInventory::Existing())
        return storage->RemoveItem(itemId, amount, false);
    InventoryManager* manager = InventoryManager::Current();
    const std::uint32_t removed = manager ? manager->RemoveItem(itemId, amount, false) : 0;
    return amount - std::min(removed, amount);
}

bool InventoryCraftHints::HasIngredients(const CraftInfo& craftInfo, std::int32_t rounds) {
    if (!craftInfo.Blueprint) return false;
    for (const ItemAmount& row : craftInfo.Blueprint->RequiredItems.Items) {
        const std::uint64_t held = craftInfo.RemoveItemsFromCollection
                                       ? craftInfo.RemoveItemsFromCollection->GetItemCount(row.ItemId())
                                       : CountOwned(row.ItemId());
        if (held < Needed(row, rounds)) return false;
    }
    return true;
}

bool InventoryCraftHints::CanCraft(const CraftInfo& craftInfo) {
    if (!craftInfo.Blueprint) return false;
    const std::vector<ItemAmount>& rows = craftInfo.Blueprint->ResultItems.Items;
    if (craftInfo.StoreRewardsCollection) return craftInfo.StoreRewardsCollection->CanAddItems(rows);
    InventoryManager* manager = InventoryManager::Current();
    return manager && manager->CanAddItems(rows);
}

CraftCheckResult InventoryCraftHints::GetCraftState(const CraftInfo& craftInfo) {
    if (!CanCraft(craftInfo)) return CraftCheckResult::NotEnoughFreeSpace;
    // Rounds still to take: all of them, unless they were taken when the job was queued.
    const std::int32_t rounds = craftInfo.RemovedItems ? 0 : craftInfo.Amount;
    if (rounds == 0 || HasIngredients(craftInfo, rounds)) return CraftCheckResult::Success;
    return CraftCheckResult::NotEnoughResources;
}

bool InventoryCraftHints::ConsumeIngredients(CraftInfo& craftInfo) {
    // Checked first, so that a round never takes only part of its ingredients.
    if (!HasIngredients(craftInfo, 1)) return false;
    for (const ItemAmount& row : craftInfo.Blueprint->RequiredItems.Items) {
        if (craftInfo.RemoveItemsFromCollection)
            craftInfo.RemoveItemsFromCollection->RemoveItem(row.ItemId(), row.Amount());
        else
            RemoveOwned(row.ItemId(), row.Amount());
    }
    craftInfo.RemovedItems = true;
    return true;
}

bool InventoryCraftHints::ShowCraftHint(CraftInfo& craftInfo, bool /*defaultWay*/) {
    ItemController* controller = ItemController::Controller();
    if (!controller || !CanCraft(craftInfo)) {
        platform::Log::Warning("The crafted items do not fit and were not given");
        return false;
    }
    std::vector<InventoryItemBase*> items = InventoryItemUtility::CreateItems(craftInfo.Blueprint->ResultItems.Items, false);
    const std::string source = craftInfo.Category ? craftInfo.Category->CategoryId() : std::string();
    bool added = false;
    if (craftInfo.StoreRewardsCollection)
        added = craftInfo.StoreRewardsCollection->AddItems(items, nullptr, true, true, source);
    else if (InventoryManager* manager = InventoryManager::Current())
        added = manager->AddItems(items, nullptr, source);
    if (!added) {
        for (InventoryItemBase* item : items)
            if (!item->ItemCollection) platform::Destroy(*item);
    }
    return added;
}

} // namespace game
