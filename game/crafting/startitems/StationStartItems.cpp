/*
 * Fills a marked station's input and output slots with starting items and records that in the
 * preferences. Start tries once, and Update repeats TryFill each frame while pending_ holds, that
 * is, until the station is settled. TryFill takes the category's first blueprint, gets the amounts
 * through EntryFor, and puts items in slots by their position in the blueprint's lists. The flag
 * is written after both collections have been handled.
 */
#include "game/crafting/startitems/StationStartItems.h"

#include <cstdint>
#include <exception>

#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// ItemId is signed in the table, so a negative id is refused before the cast; -1 would otherwise
// compare as 4294967295.
const StationStartItem* FindItem(const StationStartItemsEntry& entry, std::uint32_t itemId) {
    for (const StationStartItem& item : entry.items)
        if (item.ItemId >= 0 && static_cast<std::uint32_t>(item.ItemId) == itemId) return &item;
    return nullptr;
}

// Puts a new item of the row's id and the entry's count into slot i; the units put.
std::uint32_t PutInto(ItemCollectionBase& collection, std::uint32_t slot, const StationStartItem& row,
                      ItemController& catalogue, const platform::Object* context) {
    // The bounds test comes first, so Item(slot) is read only for a slot that exists. A taken slot
    // keeps its item.
    if (slot >= collection.CollectionSize() || collection.Item(slot).item()) {
        platform::Log::Error("[StationStartItems] slot " + std::to_string(slot) + " of " + collection.collectionName +
                                 " is missing or taken; item " + std::to_string(row.ItemId) + " is left out",
                             context);
        return 0;
    }
    InventoryItemBase& item = catalogue.InstantiateItemView(row.ItemId);
    item.CurrentStackSize(row.count);
    return collection.SetItem(slot, &item) ? row.count : 0;
}

}  // namespace

std::string StationStartItems::NameKey() const {
    const WorkbenchController* station = GetComponent<WorkbenchController>();
    return std::string(kKeyPrefix) + (station ? station->GetDisplayName() : std::string());
}

std::string StationStartItems::Key() const {
    return stationKey.empty() ? NameKey() : std::string(kKeyPrefix) + stationKey;
}

bool StationStartItems::IsMarked() const {
    if (marked) return true;
    const WorkbenchController* station = GetComponent<WorkbenchController>();
    return station && station->GetDisplayName().find(kMark) != std::string::npos;
}

bool StationStartItems::LootIsSet() const {
    // The flag counts under either key, so a station marked done under its display name stays done
    // when it has a stationKey. SetLootIsSet writes only Key().
    return platform::PlayerPrefs::HasKey(Key()) || platform::PlayerPrefs::HasKey(NameKey());
}

void StationStartItems::SetLootIsSet() { platform::PlayerPrefs::SetInt(Key(), 1); }

void StationStartItems::Start() { pending_ = !TryFill(); }

void StationStartItems::Update() {
    if (pending_) pending_ = !TryFill();
}

const StationStartItemsEntry* StationStartItems::EntryFor(const WorkbenchController& station,
                                                          const std::string& categoryId) {
    if (const WorkbenchSettingsAsset* named = settings.Get())
        if (const WorkbenchStartItems* bench = named->Find(station.GetDisplayName())) {
            // The settings use another row type, so the entry is copied into named_. The returned
            // pointer shows this bench's rows until the next call that finds a named bench
            // overwrites them.
            named_ = StationStartItemsEntry{bench->WorkbenchName, {}};
            for (const WorkbenchStartItem& item : bench->Items) named_.items.push_back({item.ItemId, item.Amount});
            return &named_;
        }
    const StationStartItemsTable* rows = table.Get();
    return rows ? rows->Find(categoryId) : nullptr;
}

bool StationStartItems::TryFill() {
    WorkbenchController* station = GetComponent<WorkbenchController>();
    // A station that is done or was never marked is settled here, before any wait for the
    // catalogue.
    if (!station || !IsMarked() || LootIsSet()) return true;
    // The catalogue and the station's category come a few frames after the scene.
    if (!BlueprintCatalog::Instance() || !ItemController::Controller()) return false;
    const ICraftingCategory* category = station->GetCategory();
    if (!category) return false;
    const auto& blueprints = category->Blueprints().Entities;
    const StationStartItemsEntry* entry = EntryFor(*station, category->CategoryId());
    // Returns true without setting the flag, so polling ends for this run but the next start tries
    // again.
    if (blueprints.empty() || !blueprints.front() || !entry) return true;
    const BlueprintEntity& blueprint = *blueprints.front();
    ItemController& catalogue = *ItemController::Controller();
    std::uint32_t units = 0;
    try {
        const auto& required = blueprint.RequiredItems.Items;
        // The slot is the ingredient's index: with ingredients 21 and 30 and an entry listing only
        // 30 with count 2, slot 0 stays empty and slot 1 gets 2.
        for (std::uint32_t i = 0; i < required.size(); ++i)
            if (const StationStartItem* row = FindItem(*entry, required[i].ItemId()))
                units += PutInto(station->craftingItemsCollection(), i, *row, catalogue, this);
        const auto& results = blueprint.ResultItems.Items;
        for (std::uint32_t i = 0; i < results.size(); ++i)
            if (const StationStartItem* row = FindItem(*entry, results[i].ItemId()))
                units += PutInto(station->rewardItemsCollection(), i, *row, catalogue, this);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("[StationStartItems] ") + error.what(), this);
    }
    // Set even after an exception: items already put stay in the station, and another try would
    // find those slots taken.
    SetLootIsSet();
    platform::Log::Info("[StationStartItems] " + station->GetDisplayName() + " starts with " + std::to_string(units) +
                            " units for blueprint " + std::to_string(blueprint.BlueprintId),
                        this);
    return true;
}

}  // namespace game
