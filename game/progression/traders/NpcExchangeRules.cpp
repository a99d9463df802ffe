/*
 * Checks, reports and carries out a barter against the current inventory manager, keeping no state
 * of its own. A caller asks HasRequiredItems, then CanReceiveResults, and calls Swap only when
 * both hold, because Swap tests nothing but the manager's presence; ShowFullNotices belongs to the
 * second check failing. Manager, catalogue and notice database are looked up anew on each call,
 * and a missing one yields false, a fallback text or no action.
 */
#include "game/progression/traders/NpcExchangeRules.h"

#include <cstdint>

#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

namespace {

constexpr const char* kFullKey = "Inventory_Popup/IsFull_Inventories";

const IItemBase* Definition(std::uint32_t itemId) {
    ItemController* items = ItemController::Controller();
    return items ? items->TryGetItemConfig(itemId) : nullptr;
}

} // namespace

bool NpcExchangeRules::HasRequiredItems(const BlueprintEntity* blueprint) {
    InventoryManager* inventory = InventoryManager::Current();
    if (!blueprint || !inventory) return false;
    // The first short row decides: with 5 needed and 4 held the answer is false. A blueprint
    // without required rows passes.
    for (const ItemAmount& row : blueprint->RequiredItems.Items)
        if (inventory->GetItemCount(row.ItemId(), false) < row.Amount()) return false;
    return true;
}

bool NpcExchangeRules::CanReceiveResults(const BlueprintEntity* blueprint) {
    InventoryManager* inventory = InventoryManager::Current();
    return blueprint && inventory && inventory->CanAddItems(blueprint->ResultItems.Items, true);
}

void NpcExchangeRules::ShowFullNotices(const BlueprintEntity& blueprint) {
    ItemWorld* world = ItemWorld::Current();
    if (!world) return;
    std::string full;
    // A missing translation still gives a readable notice, with this word in place of the
    // inventory name.
    if (!platform::LocalizationManager::TryGetTranslation(kFullKey, full)) full = "Inventories";
    for (const ItemAmount& row : blueprint.ResultItems.Items) {
        const IItemBase* item = Definition(row.ItemId());
        world->langDatabase.collectionFull.Show(
            {item ? item->NameLocalize() : std::to_string(row.ItemId()), item ? item->Description() : "", full});
    }
}

void NpcExchangeRules::Swap(const BlueprintEntity& blueprint, std::string& taken, std::string& given) {
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return;
    // Both texts are appended to, so the caller passes them empty; rows of 5 Wood and 3 Stone
    // leave "Wood:5,Stone:3,", trailing comma included.
    for (const ItemAmount& row : blueprint.RequiredItems.Items) {
        inventory->RemoveItem(row.ItemId(), row.Amount(), false);
        taken += ItemName(row.ItemId()) + ":" + std::to_string(row.Amount()) + ",";
    }
    for (const ItemAmount& row : blueprint.ResultItems.Items) {
        inventory->AddItem(row, "");
        given += ItemName(row.ItemId()) + ":" + std::to_string(row.Amount()) + ",";
    }
}

std::string NpcExchangeRules::ItemName(std::uint32_t itemId) {
    const IItemBase* item = Definition(itemId);
    return item ? item->ItemName() : std::to_string(itemId);
}

void NpcExchangeRules::WatchPlayerBags(std::vector<platform::Connection>& connections,
                                       const std::function<void()>& refresh) {
    connections.clear();
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return;
    std::vector<ItemCollectionBase*> bags;
    for (ItemCollectionBase* bag : inventory->GetLootToCollections(bags)) {
        if (!bag) continue;
        // Every connection holds its own copy of refresh, since the parameter is only a reference
        // that may be gone when a bag signals. The variadic lambda drops whatever arguments a
        // signal passes.
        connections.push_back(bag->OnMergedSlots.Connect([refresh](auto&&...) { refresh(); }));
        connections.push_back(bag->OnRemovedItem.Connect([refresh](auto&&...) { refresh(); }));
        connections.push_back(bag->OnUsedItem.Connect([refresh](auto&&...) { refresh(); }));
        connections.push_back(bag->OnUnstackedItem.Connect([refresh](auto&&...) { refresh(); }));
    }
}

} // namespace game
