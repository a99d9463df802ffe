/*
 * Turns the sizes of the ground and of one cell into a list of cells, row by row. The index range
 * is worked out first and the loops then fill it.
 */
#include "game/building/HomeGridLayout.h"

#include <cmath>

namespace game {

HomeGridLayout HomeGridLayout::LayOut(platform::Vector3 groundSize, platform::Vector3 cellSize, float cellY) {
    HomeGridLayout grid;
    // A cell without size would fit endlessly: no grid then.
    if (!(cellSize.x > 0.0f) || !(cellSize.z > 0.0f)) return grid;
    grid.DeltaX = cellSize.x * 0.5f;
    grid.DeltaZ = cellSize.z * 0.5f;
    grid.CellWidth = cellSize.x;
    grid.CellDepth = cellSize.z;
    grid.HalfCellWidth = grid.CellWidth / 2.0f;
    grid.HalfCellDepth = grid.CellDepth / 2.0f;
    // Whole cells that fit, less one for counting from 0 and one for the border: ground 20 deep
    // with cells of 2 fits 10, so the last row is 8. When two or fewer fit, the last index is
    // below 1 and no cell is added.
    grid.LastRow = static_cast<std::int32_t>(std::floor(groundSize.z / grid.CellDepth)) - 2;
    grid.LastColumn = static_cast<std::int32_t>(std::floor(groundSize.x / grid.CellWidth)) - 2;
    for (std::int32_t j = grid.FirstRow; j <= grid.LastRow; ++j) {
        for (std::int32_t i = grid.FirstColumn; i <= grid.LastColumn; ++i) {
            BuildingCell cell(grid.CellWidth * static_cast<float>(i) + grid.HalfCellDepth, cellY,
                              grid.CellDepth * static_cast<float>(j) + grid.HalfCellWidth, i, j);
            cell.DeltaX = grid.DeltaX;
            cell.DeltaZ = grid.DeltaZ;
            grid.Cells.push_back(cell);
        }
    }
    return grid;
}

} // namespace game
