/*
 * Fills the container from the sheet's JSON, row by row, and looks rows up by id.
 */
#include "game/crafting/sheet/BlueprintDataContainer.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "platform/assets/ResourceLoaders.h"
#include "platform/runtime/Log.h"

namespace game {

// Searches in sheet order, so the first of several rows with one id wins. The pointer leads into
// the container's own vector and is valid only while that is unchanged.
const BlueprintSheetRow* BlueprintDataContainer::Find(const std::string& id) const {
    for (const BlueprintSheetRow& row : blueprints_)
        if (row.Id == id) return &row;
    return nullptr;
}

void BlueprintDataContainer::RegisterAssetType() {
    platform::ResourceLoaders::RegisterDataType<BlueprintDataContainer>(
        std::string(platform::TypeOf<BlueprintDataContainer>().fullName),
        [](const nlohmann::json& fields, BlueprintDataContainer& container) {
            const auto rows = fields.find("Blueprints");
            // Leaving here keeps the container's rows as they were.
            if (rows == fields.end() || !rows->is_array()) {
                platform::Log::Error("[Blueprints] The blueprint sheet has no \"Blueprints\" array");
                return;
            }
            std::vector<BlueprintSheetRow> read;
            for (std::size_t index = 0; index < rows->size(); ++index) {
                // Caught inside the loop so that a bad row costs only itself. The logged index
                // counts from 0: the third row is reported as 2.
                try {
                    read.push_back(ReadBlueprintSheetRow((*rows)[index]));
                } catch (const std::exception& error) {
                    platform::Log::Error("[Blueprints] Row " + std::to_string(index) +
                                         " of the blueprint sheet is left out: " + error.what());
                }
            }
            container.blueprints_ = std::move(read);
        });
}

} // namespace game
