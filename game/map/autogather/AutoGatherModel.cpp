/*
 * Puts the injected gathering tables in order and answers lookups by scanning them. CheckRows
 * rewrites the lists, and readers depend on it having run: afterwards a location id stands once,
 * no experience range is reversed and no weight is below 0. A site reaches its cell and item rows
 * through its DropName, not its location id.
 */
#include "game/map/autogather/AutoGatherModel.h"

#include <algorithm>
#include <set>

#include "platform/runtime/Log.h"

namespace game {
namespace {

std::string Where(const char* table, std::size_t row, const char* field) {
    return std::string("[AutoGather] ") + table + " row " + std::to_string(row) + ", field " + field + ": ";
}

// A negative weight would shrink the sum that the generator draws from. Weights 4, -3 and 4 would
// total 5, giving the first row four chances in five; with the middle one at 0 the total is 8 and
// the first row gets half.
template <class TRow>
void ClampWeights(std::vector<TRow>& rows, const char* table, const framework::SceneModel* context) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!(rows[i].Weight < 0)) continue;
        platform::Log::Error(Where(table, i, "Weight") + "negative weight " + std::to_string(rows[i].Weight) +
                                 " counts as 0",
                             context);
        rows[i].Weight = 0;
    }
}

} // namespace

// The pointer leads into Configs, so it must not be held across InjectBalance or CheckRows, which
// replace that list.
const AutoGatherConfig* AutoGatherModel::FindConfig(const std::string& locationId) const {
    for (const AutoGatherConfig& row : Configs)
        if (row.LocationName == locationId) return &row;
    return nullptr;
}

std::vector<AutoGatherCellGeneratorConfig> AutoGatherModel::CellConfigs(const std::string& dropName) const {
    std::vector<AutoGatherCellGeneratorConfig> out;
    for (const AutoGatherCellGeneratorConfig& row : CellRows)
        if (row.DropName == dropName) out.push_back(row);
    return out;
}

std::vector<AutoGatherItemGeneratorConfig> AutoGatherModel::ItemConfigs(const std::string& dropName) const {
    std::vector<AutoGatherItemGeneratorConfig> out;
    for (const AutoGatherItemGeneratorConfig& row : ItemRows)
        if (row.LocationName == dropName) out.push_back(row);
    return out;
}

void AutoGatherModel::CheckRows() {
    std::set<std::string> seen;
    std::vector<AutoGatherConfig> kept;
    for (std::size_t i = 0; i < Configs.size(); ++i) {
        // The copy is corrected and moved to a new list, so i remains the row's place in the
        // injected table and the logged numbers match it.
        AutoGatherConfig row = Configs[i];
        if (!seen.insert(row.LocationName).second) {
            platform::Log::Error(Where("AutoGatherConfig", i, "LocationName") + "\"" + row.LocationName +
                                     "\" stands again; its first row is kept",
                                 this);
            continue;
        }
        // A range of 10 to 5 becomes 10 to 10; equal bounds pass unchanged.
        if (row.ExperienceMax < row.ExperienceMin) {
            platform::Log::Error(Where("AutoGatherConfig", i, "ExperienceMax") + std::to_string(row.ExperienceMax) +
                                     " is below ExperienceMin " + std::to_string(row.ExperienceMin) +
                                     "; it reads as the minimum",
                                 this);
            row.ExperienceMax = row.ExperienceMin;
        }
        // A site whose drop list has nothing to draw from gives experience only.
        const bool hasItems = std::any_of(ItemRows.begin(), ItemRows.end(), [&](const auto& item) {
            return item.LocationName == row.DropName;
        });
        // Only logged, the site stays usable: Generate makes no draws from an empty item list.
        if (!hasItems)
            platform::Log::Error(Where("AutoGatherConfig", i, "DropName") + "drop list \"" + row.DropName +
                                     "\" has no AutoGatherItemGeneratorConfig rows; its gatherings give "
                                     "experience only",
                                 this);
        kept.push_back(std::move(row));
    }
    Configs = std::move(kept);
    ClampWeights(CellRows, "AutoGatherCellGeneratorConfig", this);
    ClampWeights(ItemRows, "AutoGatherItemGeneratorConfig", this);
}

} // namespace game
