/*
 * Filters the three location tables row by row and returns the usable rows in their original
 * order. Each check takes its table by value, repairs or drops rows, and moves the survivors into
 * a new vector. Repeats are found through a map from id to the row that first claimed it, so the
 * point at which a row claims its id decides whether a later row with the same id can replace a
 * rejected one. Faults go through LogRowFault with the index in the input table, not in the
 * result.
 */
#include "game/map/locations/LocationRowsCheck.h"

#include <string>
#include <unordered_map>

#include "game/map/locations/LocationEntity.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr std::string_view kLocations = "LocationsConfig";
constexpr std::string_view kViews = "LocationViewParametersConfig";
constexpr std::string_view kConditions = "LocationsConditionConfig";

std::string Number(std::int32_t value) { return std::to_string(value); }

// True when the id is new; logs an empty or repeated id.
bool FirstOfId(std::unordered_map<std::string, std::size_t>& seen, const std::string& id, std::string_view table,
               std::size_t row, std::string_view field) {
    if (id.empty()) {
        LogRowFault(table, row, field, "is empty; the row is left out");
        return false;
    }
    // emplace leaves an existing entry alone, so on a repeat it->second is still the index of the
    // row that claimed the id first.
    const auto [it, added] = seen.emplace(id, row);
    if (!added)
        LogRowFault(table, row, field,
                    "'" + id + "' repeats row " + std::to_string(it->second) + "; the first row is kept");
    return added;
}

} // namespace

void LogRowFault(std::string_view table, std::size_t row, std::string_view field, std::string_view problem) {
    platform::Log::Error("[Locations] Table " + std::string(table) + ", row " + std::to_string(row) + ", field " +
                         std::string(field) + ": " + std::string(problem));
}

std::vector<LocationsConfig> CheckLocationRows(std::vector<LocationsConfig> rows, std::int32_t gridSize) {
    std::vector<LocationsConfig> kept;
    std::unordered_map<std::string, std::size_t> seen;
    // Integer division: a gridSize of 13 gives 6, so cells run from -6 to 6.
    const std::int32_t half = gridSize / 2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LocationsConfig& row = rows[i];
        if (!FirstOfId(seen, row.LocationId, kLocations, i, "LocationId")) continue;
        if (!IsNamedValue(row.LocationType)) {
            LogRowFault(kLocations, i, "LocationType",
                        Number(static_cast<std::int32_t>(row.LocationType)) + " is no location type; the row is left out");
            // FirstOfId has already claimed the id for this row. Releasing it lets a later row
            // with the same id and a valid type be kept instead of being reported as a repeat.
            seen.erase(row.LocationId);
            continue;
        }
        if (!row.Position.empty()) {
            const auto cell = ParseLocationPosition(row.Position);
            // The cell is the truncated number, so anything short of half + 1 lies inside
            // (a NaN fails both comparisons).
            const auto inside = [half](float v) { return v > -(half + 1.0f) && v < half + 1.0f; };
            // The test for a missing cell must come first, since the others dereference it. With
            // half = 6, 6.9 passes as cell 6 and -6.9 as cell -6, while 7 and -7 fail.
            if (!cell || !inside(cell->x) || !inside(cell->y)) {
                LogRowFault(kLocations, i, "Position",
                            "'" + row.Position + "' is no cell of the grid (-" + Number(half) + " to " + Number(half) +
                                "); the location takes a random cell");
                // Cleared only after the message has quoted the text. The row itself is kept, now
                // the same as one that never had a fixed cell.
                row.Position.clear();
            }
        }
        // The row is not read after this move, and seen holds its own copy of the id, so later
        // repeats are still found.
        kept.push_back(std::move(row));
    }
    return kept;
}

std::vector<LocationViewParametersConfig> CheckViewRows(std::vector<LocationViewParametersConfig> rows) {
    std::vector<LocationViewParametersConfig> kept;
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LocationViewParametersConfig& row = rows[i];
        if (!FirstOfId(seen, row.LocationId, kViews, i, "LocationId")) continue;
        if (!IsNamedValue(row.Indicator)) {
            LogRowFault(kViews, i, "Indicator",
                        Number(static_cast<std::int32_t>(row.Indicator)) + " is no indicator type; read as None");
            // Only the marker is unusable, so the row stays and keeps its id, and a later row with
            // that id is still a repeat.
            row.Indicator = IndicatorType::None;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

std::vector<LocationsConditionConfig> CheckConditionRows(std::vector<LocationsConditionConfig> rows) {
    std::vector<LocationsConditionConfig> kept;
    std::unordered_map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LocationsConditionConfig& row = rows[i];
        // Tested here because FirstOfId runs last in this loop; an empty id is thus reported
        // before any other fault of the row.
        if (row.ConditionId.empty()) {
            LogRowFault(kConditions, i, "ConditionId", "is empty; the row is left out");
            continue;
        }
        // ZombieWave is a named value, so IsNamedValue alone would let it through.
        if (!IsNamedValue(row.ConditionType) || row.ConditionType == LocationConditionType::ZombieWave) {
            LogRowFault(kConditions, i, "ConditionType",
                        Number(static_cast<std::int32_t>(row.ConditionType)) +
                            " is no condition a location can have; the row is left out");
            continue;
        }
        if (!IsNamedValue(row.Window)) {
            LogRowFault(kConditions, i, "Window",
                        Number(static_cast<std::int32_t>(row.Window)) + " is no window type; the row is left out");
            continue;
        }
        // Claiming the id after the other checks means a rejected row never holds it, so no erase
        // is needed as in CheckLocationRows. If row 2 has a bad Window and row 5 the same id with
        // valid values, row 5 is kept.
        if (!FirstOfId(seen, row.ConditionId, kConditions, i, "ConditionId")) continue;
        kept.push_back(std::move(row));
    }
    return kept;
}

} // namespace game
