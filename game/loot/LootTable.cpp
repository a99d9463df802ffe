/*
 * Resolves a table's locked part, sums its entry weights, and teaches the resource loader to fill
 * a table from JSON. The registered reader sets the two flags first, then the entries, the cell
 * counts and the hack settings, so a failure midway leaves the earlier parts in place.
 */
#include "game/loot/LootTable.h"

#include <numeric>
#include <nlohmann/json.hpp>

#include "platform/assets/ResourceLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(std::vector<game::LootTableEntry>);
HF_JSON_INSTANTIATE(std::vector<game::CellCountWeight>);
HF_JSON_INSTANTIATE(game::HackLootSettings);

namespace game {

// HackLoot must be set even for the override to apply. Otherwise the asset name is joined to the
// folder: "Crate_T1" loads "Loot/Crate_T1".
const LootTable* LootTable::HackTable() const {
    if (!HackLoot) return nullptr;
    if (hackTableOverride) return hackTableOverride;
    if (HackLoot->Table.empty()) return nullptr;
    return platform::Resources::Load<LootTable>(std::string(kFolder) + HackLoot->Table);
}

float LootTable::TotalWeight() const {
    return std::accumulate(Entries.begin(), Entries.end(), 0.0f,
                           [](float sum, const LootTableEntry& entry) { return sum + entry.Weight; });
}

void LootTable::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<LootTable>(
        std::string(platform::TypeOf<LootTable>().fullName), [](const nlohmann::json& fields, LootTable& table) {
            table.GenerateOnStart = fields.value("GenerateOnStart", true);
            table.GenerateInRestoredLocation = fields.value("GenerateInRestoredLocation", false);
            // A read error is logged and goes no further, so the load carries on with what was
            // read.
            try {
                if (fields.contains("Entries")) platform::Json::ReadInto(fields.at("Entries").dump(), table.Entries);
                if (fields.contains("CellCounts"))
                    platform::Json::ReadInto(fields.at("CellCounts").dump(), table.CellCounts);
                if (fields.contains("HackLoot") && fields.at("HackLoot").is_object()) {
                    // Read into a local first, so a failed read leaves table.HackLoot as it was.
                    HackLootSettings hack;
                    platform::Json::ReadInto(fields.at("HackLoot").dump(), hack);
                    table.HackLoot = hack;
                }
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("[LootTable] A loot table does not read: ") + error.what());
            }
        });
}

} // namespace game
