#pragma once
// Checks of the location tables when the balance is injected, so that no later
// evaluation meets a row it cannot use. Every fault is logged once as an error
// naming the table, the row (its index in the file) and the field; a repeated
// id keeps its first row; a row that cannot be used at all is dropped.
//
//  - LocationsConfig: an empty or repeated LocationId, a LocationType outside
//    the enumeration (row dropped); a fixed Position that does not read or lies
//    off the grid (the row keeps no fixed cell and takes a random one).
//  - LocationViewParametersConfig: an empty or repeated LocationId (dropped);
//    an Indicator outside the enumeration (read as None).
//  - LocationsConditionConfig: an empty or repeated ConditionId, a
//    ConditionType that location conditions cannot evaluate (ZombieWave or a
//    number outside the enumeration), a Window outside the enumeration (dropped).

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/map/locations/LocationRows.h"

namespace game {

std::vector<LocationsConfig> CheckLocationRows(std::vector<LocationsConfig> rows, std::int32_t gridSize);
std::vector<LocationViewParametersConfig> CheckViewRows(std::vector<LocationViewParametersConfig> rows);
std::vector<LocationsConditionConfig> CheckConditionRows(std::vector<LocationsConditionConfig> rows);

// "[Locations] Table <table>, row <row>, field <field>: <problem>", as an error.
void LogRowFault(std::string_view table, std::size_t row, std::string_view field, std::string_view problem);

} // namespace game
