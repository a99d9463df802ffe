#pragma once
// A wall the raiders may break: its place, its level, and the place of the
// wall that must break before it (none for an outer wall).
#include <cstdint>
#include <optional>

#include "game/building/BuildingCell.h"

namespace game {

struct RaiderAttackedConstruction {
    RaiderAttackedConstruction(BuildingCell place, std::int32_t wallLevel, std::optional<BuildingCell> parent)
        : cell(place), parentCell(parent), level(wallLevel) {}

    BuildingCell cell;
    std::optional<BuildingCell> parentCell;
    std::int32_t level = 0;
};

} // namespace game
