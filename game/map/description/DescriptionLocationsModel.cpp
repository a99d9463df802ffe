/*
 * Filters the item-and-location rows against the item catalogue and the map's location parameters,
 * so both tables must be injected before CheckRows runs.
 */
#include "game/map/description/DescriptionLocationsModel.h"

#include "game/items/ItemController.h"
#include "platform/runtime/Log.h"

namespace game {

const LocationViewParametersConfig* DescriptionLocationsModel::FindLocation(const std::string& locationId) const {
    for (const LocationViewParametersConfig& row : ConfigsLocation)
        if (row.LocationId == locationId) return &row;
    return nullptr;
}

void DescriptionLocationsModel::CheckRows() {
    // Without a catalogue, item names go unchecked and only the location test can drop a row.
    ItemController* catalogue = ItemController::Controller();
    std::vector<DescriptionLocationsConfig> kept;
    for (std::size_t i = 0; i < Configs.size(); ++i) {
        const DescriptionLocationsConfig& row = Configs[i];
        const std::string where = "DescriptionLocationsConfig row " + std::to_string(i) + ", field ";
        if (catalogue && !catalogue->GetItemConfigByName(row.ItemName)) {
            platform::Log::Error(where + "ItemName: no item \"" + row.ItemName + "\"; the row is skipped", this);
            continue;
        }
        // An empty ConfigsLocation would make this drop every row that gets here.
        if (!FindLocation(row.LocationName)) {
            platform::Log::Error(where + "LocationName: no location \"" + row.LocationName + "\"; the row is skipped",
                                 this);
            continue;
        }
        kept.push_back(row);
    }
    // Replaced only after the loop, since row refers into Configs and i must match the table's
    // numbering in the log.
    Configs = std::move(kept);
}

}  // namespace game
