#pragma once
// The square grid that locations without a fixed place are scattered over, one
// location per cell. Cells are named by (x, y), each from -(size / 2) to
// +(size / 2), (0, 0) the centre; the index of (x, y) is
// (y + size / 2) + size * (x + size / 2), and a cell's map position is
// (cellSize * x, cellSize * y).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/map/locations/LocationTypes.h"
#include "platform/engine/math/Vector2.h"

namespace game {

// The grid's two constants.
struct LocationStaticConfig {
    // Map units per cell side.
    float CellSize = 250;
    // Cells per side.
    std::int32_t GridSize = 13;
};

struct MapCell {
    std::int32_t Cell = 0;
    // None while the cell is free.
    std::optional<LocationsId> Occupant;
};

struct GridCell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

class MapGridData {
public:
    MapGridData(std::int32_t size, float cellSize);

    std::int32_t Size() const { return size_; }
    float CellSize() const { return cellSize_; }
    const std::vector<MapCell>& Cells() const { return cells_; }

    bool Contains(GridCell cell) const;
    std::int32_t IndexOf(GridCell cell) const;
    GridCell CellAt(std::int32_t index) const;

    // A random free cell (uniform among the free cells in index order), now
    // taken by the id; none when every cell is taken.
    std::optional<GridCell> TakeRandomCell(const LocationsId& id);
    // Marks the cell taken by the id (a taken cell changes owner). False, and
    // nothing changes, for a cell off the grid.
    bool Occupy(GridCell cell, const LocationsId& id);
    // Frees the cell under the position; false when the position is off the grid.
    bool Release(platform::Vector2 position);

    // Each coordinate divided by the cell size, truncated toward zero.
    GridCell PositionToCell(platform::Vector2 position) const;
    platform::Vector2 CellToPosition(GridCell cell) const;

private:
    std::int32_t size_;
    float cellSize_;
    std::vector<MapCell> cells_;
};

} // namespace game
