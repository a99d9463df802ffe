/*
 * Reads the per-bench start amounts from their asset and looks them up by display name.
 */
#include "game/crafting/startitems/WorkbenchSettingsAsset.h"

#include <exception>

#include "platform/assets/ResourceLoaders.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::WorkbenchSettingsRows);

namespace game {

// The match is exact: a display name that differs by a space or a letter's case finds no entry.
const WorkbenchStartItems* WorkbenchSettingsAsset::Find(const std::string& workbenchName) const {
    for (const WorkbenchStartItems& entry : rows.Workbenches)
        if (entry.WorkbenchName == workbenchName) return &entry;
    return nullptr;
}

void WorkbenchSettingsAsset::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<WorkbenchSettingsAsset>(
        std::string(platform::TypeOf<WorkbenchSettingsAsset>().fullName),
        [](const nlohmann::json& fields, WorkbenchSettingsAsset& asset) {
            // An exception from a malformed asset ends here as a log line, so loading goes on with
            // the asset as it then stands.
            try {
                platform::Json::ReadInto(fields.dump(), asset.rows);
            } catch (const std::exception& error) {
                platform::Log::Error(std::string("[StationStartItems] The workbench settings do not read: ") +
                                     error.what());
            }
        });
}

}  // namespace game
