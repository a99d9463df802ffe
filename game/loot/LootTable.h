#pragma once
// A loot table: the items a container can roll, how many cells one roll fills,
// and the locked (hack-loot) part of a scene container. Tables are content:
// data assets under "Loot/" in the packaged resources, named by their file
// ("Crate_T1"). The asset database owns them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct LootTableEntry {
    std::uint32_t Id = 0;
    // The upper bound comes first, as the tables store it.
    std::uint32_t MaxAmount = 1;
    std::uint32_t MinAmount = 1;
    float Weight = 1.0f;
    // Percent of the item's durability left, drawn between the two.
    float MinDurability = 0.0f;
    float MaxDurability = 0.0f;
};
HF_RECORD(LootTableEntry, Id, MaxAmount, MinAmount, Weight, MinDurability, MaxDurability)

struct CellCountWeight {
    std::int32_t NumberCells = 0;
    float Weight = 1.0f;
};
HF_RECORD(CellCountWeight, NumberCells, Weight)

class LootTable;

struct HackLootSettings {
    std::int32_t Price = 0;
    // The table of the locked part, by asset name; empty: none.
    std::string Table;
};
HF_RECORD(HackLootSettings, Price, Table)

class LootTable : public platform::DataAsset {
    HF_TYPE_BODY(LootTable)
public:
    static constexpr const char* kFolder = "Loot/";

    bool GenerateOnStart = true;
    bool GenerateInRestoredLocation = false;
    std::vector<LootTableEntry> Entries;
    std::vector<CellCountWeight> CellCounts;
    std::optional<HackLootSettings> HackLoot;

    // The table of the locked part (from the packaged resources), or null.
    const LootTable* HackTable() const;
    // Stands in for HackLoot.Table (tests and tools that build tables in memory).
    const LootTable* hackTableOverride = nullptr;
    // The sum of the entries' weights (the editor's "W: {0}").
    float TotalWeight() const;

    // Lets the asset database load "Survival.Loot.LootTable" files.
    static void RegisterAssetType();
};
HF_TYPE(LootTable, "Survival.Loot.LootTable", HF_BASES(platform::DataAsset), .module = "Game")

// The largest amount one loot entry may give.
inline constexpr std::uint32_t kMaxLootAmount = 1u << 24;

// Problems of a table's content, each naming the table, the entry and the field.
// `knownItem` tells whether an item id is in the catalogue.
template <class KnownItem>
std::vector<std::string> LootTableProblems(const LootTable& table, KnownItem&& knownItem) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < table.Entries.size(); ++i) {
        const LootTableEntry& entry = table.Entries[i];
        const std::string where = "loot table " + table.Name() + " entry " + std::to_string(i);
        if (!knownItem(entry.Id))
            problems.push_back(where + ", field Id: item " + std::to_string(entry.Id) + " is not in the item catalogue");
        if (entry.MinAmount > entry.MaxAmount)
            problems.push_back(where + ", field MinAmount: " + std::to_string(entry.MinAmount) + " is above MaxAmount " +
                               std::to_string(entry.MaxAmount));
        if (entry.Weight < 0.0f) problems.push_back(where + ", field Weight: a weight below 0");
        // The amount is drawn as a float, which holds whole numbers exactly only
        // up to 2^24; past it 2^31 - 1 became a stack of 2^31.
        if (entry.MaxAmount > kMaxLootAmount)
            problems.push_back(where + ", field MaxAmount: " + std::to_string(entry.MaxAmount) + " is above " +
                               std::to_string(kMaxLootAmount));
    }
    return problems;
}

} // namespace game
