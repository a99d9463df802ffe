#pragma once
// The geometry of the home grid, laid out from the size of the ground and of
// one cell: of the N cells that fit along an axis (0 .. N - 1) the grid uses
// 1 .. N - 2, a border of one cell on each side. Cell positions are world
// coordinates from the world origin; the ground's own position plays no part.

#include <cstdint>
#include <vector>

#include "game/building/BuildingCell.h"
#include "platform/engine/math/Vector3.h"

namespace game {

struct HomeGridLayout {
    float CellWidth = 1.0f;
    float CellDepth = 1.0f;
    float HalfCellWidth = 0.5f;
    float HalfCellDepth = 0.5f;
    // Half the cell size: the offsets of a cell's edges from its centre.
    float DeltaX = 1.0f;
    float DeltaZ = 1.0f;
    std::int32_t FirstColumn = 1;
    std::int32_t FirstRow = 1;
    std::int32_t LastColumn = 0;
    std::int32_t LastRow = 0;
    // Row by row (MapJ), each row by column (MapI).
    std::vector<BuildingCell> Cells;

    // groundSize and cellSize along X and Z; cellY is the cells' world height.
    static HomeGridLayout LayOut(platform::Vector3 groundSize, platform::Vector3 cellSize, float cellY);
};

} // namespace game
