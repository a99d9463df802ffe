/*
 * Fills a container with randomly drawn items and sets up the locked part of a loot box. Start or
 * OnEnable, depending on the main table's GenerateOnStart, calls Generate. For each table,
 * Generate rolls a cell count, has GenerateItems draw that many weighted entries, and hands the
 * resulting cells to the container. It then destroys the replaced items, records the roll as text,
 * and removes the object if nothing is held.
 */
#include "game/loot/InventoryLootGenerator.h"

#include <algorithm>
#include <cmath>

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {
namespace {

std::string Describe(const ItemCells& cells) {
    std::string text;
    for (const auto& cell : cells)
        if (cell) text += (text.empty() ? "" : ", ") + std::to_string(cell->ID()) + "x" +
                          std::to_string(cell->CurrentStackSize());
    return text.empty() ? "nothing" : text;
}

} // namespace

IInventoryItemContainer* InventoryLootGenerator::Container() {
    if (!container_) container_ = GetGameObject().GetComponent<IInventoryItemContainer>();
    return container_;
}

bool InventoryLootGenerator::RestoredLocation() const {
    LocationSaveManager* saves = LocationSaveManager::Instance();
    return saves && saves->IsLocationSavable();
}

// Rolls only when GenerateOnStart is set, while OnEnable rolls only when it is not, so one setting
// never makes both roll.
void InventoryLootGenerator::Start() {
    const LootTable* main = mainTable.Get();
    if (!main) {
        platform::Log::Error("[InventoryLootGenerator] The loot settings table is missing on " + GetGameObject().Name(),
                             this);
        return;
    }
    if (RestoredLocation() && !main->GenerateInRestoredLocation) return;
    Container();
    if (main->GenerateOnStart) Generate();
}

void InventoryLootGenerator::OnEnable() {
    const LootTable* main = mainTable.Get();
    if (!main) {
        platform::Log::Error("[InventoryLootGenerator] The loot settings table is missing on " + GetGameObject().Name(),
                             this);
        return;
    }
    // With GenerateOnStart off, each enabling rolls again and replaces the container's contents.
    if (main->GenerateOnStart || RestoredLocation()) return;
    Container();
    Generate();
}

// Walks the rows, subtracting weights until the draw falls inside one. With weights 1 and 3 and a
// random value of 0.5, t starts at 2, passes the first row, becomes 1, and lands in the second.
// The walk can fall through when the weights are all zero or through float rounding.
std::int32_t InventoryLootGenerator::RollCellCount(const std::vector<CellCountWeight>& rows) {
    if (rows.empty()) return 0;
    float total = 0.0f;
    for (const CellCountWeight& row : rows) total += row.Weight;
    float t = total * platform::Random::Value();
    for (const CellCountWeight& row : rows) {
        if (t < row.Weight) return row.NumberCells;
        t -= row.Weight;
    }
    return rows.back().NumberCells;
}

std::vector<InventoryItemBase*> InventoryLootGenerator::GenerateItems(std::int32_t countCells,
                                                                      const std::vector<LootTableEntry>& entries) {
    std::vector<InventoryItemBase*> items;
    ItemController* catalogue = ItemController::Controller();
    if (countCells < 1 || !catalogue) return items;
    // Picked entries are erased from this copy, so the table itself stays unchanged.
    std::vector<LootTableEntry> working = entries;
    for (std::int32_t round = 0; round < countCells; ++round) {
        // The total is taken anew each round because the previous pick has left the list.
        float total = 0.0f;
        for (const LootTableEntry& entry : working) total += entry.Weight;
        float t = total * platform::Random::Value();
        auto picked = working.end();
        for (auto it = working.begin(); it != working.end(); ++it) {
            if (t < it->Weight) {
                picked = it;
                break;
            }
            t -= it->Weight;
        }
        // Reached when no entries are left or the remaining weights are zero; the round then gives
        // no item, so the result may be shorter than countCells.
        if (picked == working.end()) continue;
        InventoryItemBase& item = catalogue->InstantiateItemView(picked->Id);
        const float drawn = platform::Random::Range(static_cast<float>(picked->MinAmount),
                                                    static_cast<float>(picked->MaxAmount));
        // The fraction is cut off, so a draw of 3.7 gives 3; a draw below 1 still gives a stack of
        // one.
        const auto amount = static_cast<std::uint32_t>(std::max(drawn, 0.0f));
        item.CurrentStackSize(amount == 0 ? 1 : amount);
        const float left = platform::Random::Range(picked->MinDurability, picked->MaxDurability) / 100.0f;
        // A draw of 25 percent on an item with MaxDurability 200 changes it by -150. A draw of 0
        // skips the change and leaves the durability the item was created with.
        if (left > 0.0f)
            item.ChangeDurability(-static_cast<std::int32_t>(std::trunc((1.0f - left) * item.MaxDurability())));
        items.push_back(&item);
        working.erase(picked);
    }
    return items;
}

void InventoryLootGenerator::Generate() {
    const LootTable* main = mainTable.Get();
    IInventoryItemContainer* container = Container();
    if (!main || !container) return;
    ItemCells cells;
    for (InventoryItemBase* item : GenerateItems(RollCellCount(main->CellCounts), main->Entries))
        cells.emplace_back(item);
    if (const LootTable* extra = additionalTable.Get())
        for (InventoryItemBase* item : GenerateItems(RollCellCount(extra->CellCounts), extra->Entries))
            cells.emplace_back(item);
    // The generator replaces what the container held: those objects go.
    ItemCells before = container->Items();
    container->SetItems(std::move(cells));
    // An old item that still has an ItemCollection is kept, because a collection still refers to
    // it.
    if (ItemWorld* world = ItemWorld::Current())
        for (const auto& old : before)
            if (InventoryItemBase* item = old.Get(); item && !item->ItemCollection) world->Destroy(item);
    auto* box = dynamic_cast<BoxTrigger*>(container);
    std::string hackText;
    // The locked part exists only on a BoxTrigger; other containers skip it even when the table
    // has a hack table.
    if (const LootTable* hack = main->HackTable(); box && hack) {
        ItemCells hackCells;
        for (InventoryItemBase* item : GenerateItems(RollCellCount(hack->CellCounts), hack->Entries))
            hackCells.emplace_back(item);
        box->SetHackItems(std::move(hackCells));
        // HackTable() returns null without HackLoot settings, so the optional holds a value here.
        box->HackPrice = main->HackLoot->Price;
        box->HackTableName = hack->Name();
        hackText = "; locked for " + std::to_string(box->HackPrice) + ": " + Describe(box->HackItems());
    }
    lastRoll_ = Describe(container->Items()) + hackText;
    platform::Log::Info("[Loot] " + container->UniqueName() + " rolled " + lastRoll_ + " from " + main->Name(), this);
    DestroyIfEmpty();
}

// Empty cells do not count as contents. A loot box with nothing in its open cells stays as long as
// its locked part holds an item.
void InventoryLootGenerator::DestroyIfEmpty() {
    IInventoryItemContainer* container = Container();
    if (!container) return;
    auto held = [](const ItemCells& cells) {
        return std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return static_cast<bool>(cell); });
    };
    bool keep = held(container->Items());
    if (auto* box = dynamic_cast<BoxTrigger*>(container)) keep = keep || held(box->HackItems());
    if (!keep) platform::Destroy(GetGameObject());
}

} // namespace game
