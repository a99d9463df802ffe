#include "screens/crafting/InventoryCraftHints.h"

#include <algorithm>
#include <vector>

#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftInfo.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryItemUtility.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

// A job of amount 0 still runs one round, so every check counts at least one.
std::uint64_t Needed(const ItemAmount& row, std::int32_t rounds) {
    return static_cast<std::uint64_t>(row.Amount()) * static_cast<std::uint64_t>(std::max(rounds, 1));
}

// Ingredients come from the player (and the home storage) unless the job
// names a collection of its own that is not a reference to the player's.
bool FromPlayer(const CraftInfo& craftInfo) {
    return !craftInfo.RemoveItemsFromCollection || craftInfo.RemoveItemsFromCollection->useReferences;
}

framework::EventManager* Bus() {
    ItemWorld* world = ItemWorld::Current();
    return world ? world->EventBus() : nullptr;
}

// Equipment with nothing worn under its type's name can go onto the character.
EquippableInventoryItem* EquippableForEmptySlot(InventoryItemBase* item) {
    auto* equippable = dynamic_cast<EquippableInventoryItem*>(item);
    if (!equippable || !equippable->EquipmentType()) return nullptr;
    InventoryManager* manager = InventoryManager::Current();
    if (!manager || manager->GetEquippedItemByName(equippable->EquipmentType()->name)) return nullptr;
    return equippable;
}

// Results that found no place go to the mail as grants; their objects go.
void GrantUnplaced(const std::vector<InventoryItemBase*>& items, std::int32_t blueprintId) {
    framework::EventManager* bus = Bus();
    for (InventoryItemBase* item : items) {
        platform::Log::Warning("Crafted item " + std::to_string(item->ID()) + " x" +
                               std::to_string(item->CurrentStackSize()) + " of blueprint " +
                               std::to_string(blueprintId) + " did not fit and goes to the mail");
        if (bus)
            bus->Publish(RewardGrantEvent(static_cast<std::int32_t>(item->ID()),
                                          static_cast<std::int32_t>(item->CurrentStackSize()),
                                          InventoryCraftHints::kUnplacedSource));
        platform::Destroy(*item);
    }
}

// A row naming no item is a content fault: logged with both ids, and the
// check that meets it fails, so nothing is taken or given for the job.
bool NamesOnlyItems(const std::vector<ItemAmount>& rows, std::int32_t blueprintId) {
    ItemController* controller = ItemController::Controller();
    if (!controller) return true;
    for (const ItemAmount& row : rows) {
        if (controller->TryGetItemConfig(row.ItemId())) continue;
        platform::Log::Warning("Blueprint " + std::to_string(blueprintId) + " names unknown item " +
                               std::to_string(row.ItemId()) + "; it is not crafted");
        return false;
    }
    return true;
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

const CraftBlocker* InventoryCraftHints::GetCraftTarget(const CraftInfo&) const { return nullptr; }

bool InventoryCraftHints::HasIngredients(const CraftInfo& craftInfo, inventory::HomeStorageInventory*) const {
    return HasIngredientsFor(craftInfo, craftInfo.Amount);
}

bool InventoryCraftHints::HasIngredientsFor(const CraftInfo& craftInfo, std::int32_t rounds) const {
    if (!craftInfo.Blueprint) return false;
    if (!NamesOnlyItems(craftInfo.Blueprint->RequiredItems.Items, craftInfo.Blueprint->BlueprintId)) return false;
    const bool fromPlayer = FromPlayer(craftInfo);
    for (const ItemAmount& row : craftInfo.Blueprint->RequiredItems.Items) {
        const std::uint64_t held = fromPlayer ? CountOwned(row.ItemId())
                                              : craftInfo.RemoveItemsFromCollection->GetItemCount(row.ItemId());
        if (held < Needed(row, rounds)) return false;
    }
    return true;
}

bool InventoryCraftHints::HasSpaceForResults(const CraftInfo& craftInfo) const {
    if (!craftInfo.Blueprint) return false;
    const std::vector<ItemAmount>& rows = craftInfo.Blueprint->ResultItems.Items;
    if (!NamesOnlyItems(rows, craftInfo.Blueprint->BlueprintId)) return false;
    if (craftInfo.StoreRewardsCollection) return craftInfo.StoreRewardsCollection->CanAddItems(rows);
    InventoryManager* manager = InventoryManager::Current();
    if (!manager) return false;
    const ItemCollectionBase* source = craftInfo.RemoveItemsFromCollection;
    if (source && manager->IsLootCollection(*source))
        return manager->CanAddItemsAfterRemoving(rows, craftInfo.Blueprint->RequiredItems.Items);
    if (manager->CanAddItems(rows)) return true;
    // A single piece of equipment for an empty slot goes straight onto the character.
    if (rows.empty() || rows.size() > 1) return false;
    ItemController* controller = ItemController::Controller();
    const IItemBase* config = controller ? controller->TryGetItemConfig(rows.front().ItemId()) : nullptr;
    if (!config || !config->EquipmentType() || rows.front().Amount() != 1) return false;
    return !manager->GetEquippedItemByName(config->EquipmentType()->name);
}

CraftCheckResult InventoryCraftHints::GetCraftState(const CraftInfo& craftInfo) const {
    if (!craftInfo.Blueprint) return CraftCheckResult::NotEnoughResources;
    if (!HasSpaceForResults(craftInfo)) return CraftCheckResult::NotEnoughFreeSpace;
    // Ingredients taken when the job was queued are not asked for again.
    if (craftInfo.RemovedItems || HasIngredients(craftInfo)) return CraftCheckResult::Success;
    return CraftCheckResult::NotEnoughResources;
}

bool InventoryCraftHints::ConsumeIngredients(CraftInfo& craftInfo) const {
    // Checked first, so that a round never takes only part of its ingredients.
    if (!HasIngredientsFor(craftInfo, 1)) return false;
    const bool fromPlayer = FromPlayer(craftInfo);
    for (const ItemAmount& row : craftInfo.Blueprint->RequiredItems.Items) {
        if (fromPlayer)
            RemoveOwned(row.ItemId(), row.Amount());
        else
            craftInfo.RemoveItemsFromCollection->RemoveItem(row.ItemId(), row.Amount());
    }
    craftInfo.RemovedItems = true;
    return true;
}

bool InventoryCraftHints::GiveResults(CraftInfo& craftInfo, bool defaultWay) const {
    if (!craftInfo.Blueprint) return false;
    if (!NamesOnlyItems(craftInfo.Blueprint->ResultItems.Items, craftInfo.Blueprint->BlueprintId)) return false;
    std::vector<InventoryItemBase*> items = InventoryItemUtility::CreateItems(craftInfo.Blueprint->ResultItems.Items, false);
    if (items.empty()) return false;
    std::vector<InventoryItemBase*> unplaced = items;
    const bool placed = defaultWay ? StoreDefaultWay(craftInfo, unplaced) : StoreCraftWay(craftInfo, unplaced);
    GrantUnplaced(unplaced, craftInfo.Blueprint->BlueprintId);
    if (!defaultWay) ShowHintOnce(craftInfo.Blueprint->BlueprintId);
    return placed;
}

// Adds are all or nothing: either every item is stored, or none is and only
// a piece of equipment for an empty slot can still go onto the character.
// `items` keeps what found no place.
bool InventoryCraftHints::StoreDefaultWay(CraftInfo& craftInfo, std::vector<InventoryItemBase*>& items) const {
    const std::string bench = craftInfo.Category ? craftInfo.Category->CategoryId() : std::string();
    bool added = false;
    if (ItemCollectionBase* target = craftInfo.StoreRewardsCollection) {
        // The reward collection takes the results even when the player may not put items there.
        const bool wasOpen = target->canPutItemsInCollection;
        target->canPutItemsInCollection = true;
        added = target->CanAddItems(items) && target->AddItems(items, nullptr, true, true, bench);
        target->canPutItemsInCollection = wasOpen;
    } else if (InventoryManager* manager = InventoryManager::Current()) {
        added = manager->AddItems(items, nullptr, "");
        if (!added) return EquipFirst(items);
    }
    if (added) items.clear();
    return added;
}

bool InventoryCraftHints::StoreCraftWay(CraftInfo& craftInfo, std::vector<InventoryItemBase*>& items) const {
    InventoryManager* manager = InventoryManager::Current();
    const std::uint32_t firstId = items.front()->ID();
    bool placed = manager && manager->AddItems(items, nullptr, "Craft");
    if (placed) {
        items.clear();
        // Straight from the bag onto the character when its slot is empty.
        if (auto* equippable = dynamic_cast<EquippableInventoryItem*>(manager->Find(firstId, false));
            equippable && EquippableForEmptySlot(equippable))
            equippable->Use();
    } else {
        placed = EquipFirst(items);
    }
    if (!placed) return false;

    // The older quest slots count items through the item event below.
    if (framework::EventManager* bus = Bus()) {
        GameManager* game = GameManager::Instance();
        bus->Publish(ItemEventRecord(firstId, game ? game->Map().LocationName() : std::string(), "", 1));
    }
    if (MiaQuests* quests = MiaQuests::Instance()) quests->OnItemAdded(firstId, 1);
    if (framework::EventManager* bus = Bus())
        bus->Publish(ItemCraftedEvent(firstId, craftInfo.Category ? craftInfo.Category->CategoryId() : std::string()));
    return true;
}

bool InventoryCraftHints::EquipFirst(std::vector<InventoryItemBase*>& items) const {
    EquippableInventoryItem* equippable = EquippableForEmptySlot(items.front());
    if (!equippable || equippable->Use() <= 0) return false;
    items.erase(items.begin());
    return true;
}

void InventoryCraftHints::ShowHintOnce(std::int32_t blueprintId) const {
    const char* flag = blueprintId == 3 ? kHintFlagAxe : blueprintId == 20 ? kHintFlagPickaxe : nullptr;
    if (!flag || PrefsStore::GetInt(flag, 0) != 0) return;
    PrefsStore::SetInt(flag, 1);
    const std::string text = platform::LocalizationManager::GetTranslation(blueprintId == 3 ? kHintTextAxe : kHintTextPickaxe);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    if (framework::EventManager* bus = Bus()) bus->Publish(MessageEvent(text));
}

} // namespace game
