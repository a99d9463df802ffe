/*
 * Reads the per-category start items from their asset and looks them up by category id.
 */
#include "game/crafting/startitems/StationStartItemsTable.h"

#include <exception>

#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::StationStartItemsRows);

namespace game {

// Compares the whole id, case included, in file order, so an earlier duplicate hides a later one.
const StationStartItemsEntry* StationStartItemsTable::Find(const std::string& categoryId) const {
    for (const StationStartItemsEntry& entry : rows.entries)
        if (entry.stationKey == categoryId) return &entry;
    return nullptr;
}

void StationStartItemsTable::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<StationStartItemsTable>(
        std::string(platform::TypeOf<StationStartItemsTable>().fullName),
        [](const nlohmann::json& fields, StationStartItemsTable& table) {
            try {
                // The reader takes text, so the parsed fields are written out again first. A
                // failed read is logged below and does not reach the loader.
                platform::Json::ReadInto(fields.dump(), table.rows);
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("[StationStartItems] The start-items table does not read: ") +
                                     error.what());
            }
        });
}

}  // namespace game
