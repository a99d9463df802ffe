// ContainerStorage on one of the player's own collections, the names it
// answers with and a station's saved production time.
#include <algorithm>
#include <array>

#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/ContainerStorage.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ContainerStorageGuard.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/IInventoryItemContainer.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/loot/ContainerRecordText.h"
#include "game/player/death/PlayerDeathController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

// The size of the "Inventory" collection without a bag; LoadOwnCollection adds the bag's slots, so
// a bag of 6 gives 16.
constexpr std::uint32_t kInventorySlots = 10;
// The collections a save point during the player's death must not overwrite.
constexpr std::array<std::string_view, 3> kKeptWhileDead{"Inventory", "Character", "Skillbar"};

// Takes the largest bag among the equipment collections, not their sum: 4 and 8 give 8. Without a
// manager or equipment the result is 0. It counts what is equipped at the time of the call, so a
// bag must be in place before the inventory is loaded for its slots to count.
std::uint32_t EquippedBagSlots() {
    std::uint32_t slots = 0;
    if (InventoryManager* manager = InventoryManager::Current())
        for (const CharacterUI* equipment : manager->GetEquipmentCollections())
            if (equipment) slots = std::max(slots, equipment->EquippedBagSlots());
    return slots;
}

} // namespace

// Both the collection and its key must be set before the load, which reads them from the members.
void ContainerStorage::BindCollection(ItemCollectionBase& collection) {
    own_ = &collection;
    ownKey_ = ContainerStorageGuard::CollectionKey(collection.collectionName);
    LoadOwnCollection();
}

// Sizes the collection, then adds the saved items in record order through AddItem. The record's
// slot index is not used, so gaps between items may close on loading.
void ContainerStorage::LoadOwnCollection() {
    ItemCollectionBase* collection = own_.Get();
    if (!collection || !PrefsStore::HasKey(ownKey_)) return;
    const std::string text = PrefsStore::GetString(ownKey_);
    platform::Log::Info("[ContainerStorage] Loading " + ownKey_, this);
    // An empty text holds no records, and going on would resize a collection to 0 slots.
    if (text.empty()) return;
    const auto parsed = ContainerRecordText::Parse(text);
    bool whole = parsed.unreadable.empty();
    for (const std::string& record : parsed.unreadable)
        platform::Log::Error("Unreadable item record '" + record + "' in " + ownKey_, this);
    // SaveOwnCollection writes a record for each slot, empty ones too, so the count of records
    // gives back the size. The inventory is the exception, as its size follows the equipped bag.
    std::uint32_t slots = static_cast<std::uint32_t>(parsed.records.size());
    if (collection->collectionName == "Inventory") slots = kInventorySlots + EquippedBagSlots();
    collection->Resize(slots, false);
    ItemController* controller = ItemController::Controller();
    if (!controller) {
        platform::Log::Error("No item catalogue to restore " + ownKey_, this);
        return;
    }
    for (const ContainerRecord& record : parsed.records) {
        // A negative id stands for a slot without an item; it counted towards the size above but
        // adds nothing.
        if (record.Id < 0) continue;
        InventoryItemBase* item = nullptr;
        try {
            item = &controller->InstantiateItemView(static_cast<std::uint32_t>(record.Id));
        } catch (const std::exception& error) {
            // An id the catalogue does not know is skipped.
            platform::Log::Exception(error, this);
            continue;
        }
        // An amount below 1 becomes 1, and durability is held between 0 and the item's maximum, so
        // -5 loads as 0.
        item->CurrentStackSize(static_cast<std::uint32_t>(std::max<std::int64_t>(record.Amount, 1)));
        item->CurrentDurability = static_cast<std::int32_t>(std::clamp<std::int64_t>(record.Durability, 0, item->MaxDurability()));
        item->CurrentRepair = static_cast<std::int32_t>(record.Repair);
        // The add stacks onto an equal stack or takes the first free slot.
        if (!collection->AddItem(item)) {
            platform::Log::Error("No room in " + collection->collectionName + " for saved item " +
                                     std::to_string(record.Id), this);
            // The item was built, but no collection took it, so it is destroyed here; its record
            // survives in the text kept aside below.
            if (ItemWorld* world = ItemWorld::Current()) world->Destroy(item);
            whole = false;
        }
    }
    // What could not be read or placed is kept aside before the next save replaces it.
    if (!whole) PrefsStore::KeepUnreadable(ownKey_, text);
}

// Returns true also when the collection is gone, since nothing then stands against the rest of
// Save. Only a dead player together with one of the kept names gives false, and that is decided
// before anything is written.
bool ContainerStorage::SaveOwnCollection() {
    const ItemCollectionBase* collection = own_.Get();
    if (!collection) return true;
    if (const PlayerDeathController* death = PlayerDeathController::Instance(); death && death->IsDead())
        if (std::find(kKeptWhileDead.begin(), kKeptWhileDead.end(), collection->collectionName) != kKeptWhileDead.end())
            return false;
    std::vector<ContainerRecord> records;
    for (const auto& slot : collection->Items()) {
        const InventoryItemBase* item = slot ? slot->item() : nullptr;
        // An empty slot still gets a default record, so that the next load finds the same number
        // of slots.
        records.push_back(item ? ContainerRecordText::Of(*item, slot->index()) : ContainerRecord{});
    }
    PrefsStore::SetString(ownKey_, ContainerRecordText::Join(records));
    return true;
}

// The key finds boxes that were saved, even if they are not in the scene now; the scan finds live
// boxes that were named but not yet saved. This storage skips itself, as its own box is the one
// being named.
bool ContainerStorage::NameTaken(const std::string& name) const {
    if (PrefsStore::HasKey(ContainerStorageGuard::ContainerKey(name))) return true;
    for (ContainerStorage* other : platform::FindObjectsOfType<ContainerStorage>(true)) {
        if (other == this) continue;
        if (IInventoryItemContainer* box = other->Box(); box && box->UniqueName() == name) return true;
    }
    return false;
}

std::string ContainerStorage::GetName(bool box) {
    if (box) {
        IInventoryItemContainer* container = Box();
        return container ? container->UniqueName() : std::string{};
    }
    // A name counts only after Bind has finished, whereas the box's name above needs no binding.
    return bound_ ? name_ : std::string{};
}

void ContainerStorage::SetSavedTime(std::int32_t seconds) {
    // Does nothing before Bind has given a name. The key does not go through SaveKey, so spaces
    // stay: "Work Bench" is kept under "Work Bench_Dat", and GetSavedTime must build the same key.
    if (!name_.empty()) PrefsStore::SetInt(name_ + "_Dat", seconds);
}

std::int32_t ContainerStorage::GetSavedTime() const {
    // Gives 0 both without a name and when no time was stored, so callers cannot tell these from a
    // saved 0.
    return name_.empty() ? 0 : PrefsStore::GetInt(name_ + "_Dat", 0);
}

} // namespace game
