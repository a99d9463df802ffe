/*
 * Keeps one flat list of cells in index order and converts between cell, index and map position
 * with the same shift of size / 2. IndexOf and CellAt undo each other, so a change to one needs
 * the matching change in the other.
 */
#include "game/map/locations/MapGridData.h"

#include <cmath>

#include "platform/runtime/Random.h"

namespace game {

MapGridData::MapGridData(std::int32_t size, float cellSize) : size_(size), cellSize_(cellSize) {
    cells_.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i].Cell = static_cast<std::int32_t>(i);
}

bool MapGridData::Contains(GridCell cell) const {
    // With size 13 half is 6 and the range is -6 to 6; an even size such as 4 gives -2 to 1.
    const std::int32_t half = size_ / 2;
    return cell.x >= -half && cell.x <= size_ - 1 - half && cell.y >= -half && cell.y <= size_ - 1 - half;
}

std::int32_t MapGridData::IndexOf(GridCell cell) const {
    // The cell must pass Contains first: with size 13, (0, 7) would give 91, the index of (1, -6).
    const std::int32_t half = size_ / 2;
    return (cell.y + half) + size_ * (cell.x + half);
}

GridCell MapGridData::CellAt(std::int32_t index) const {
    const std::int32_t half = size_ / 2;
    return {index / size_ - half, index % size_ - half};
}

std::optional<GridCell> MapGridData::TakeRandomCell(const LocationsId& id) {
    std::vector<MapCell*> free;
    for (MapCell& cell : cells_)
        if (!cell.Occupant) free.push_back(&cell);
    if (free.empty()) return std::nullopt;
    MapCell& chosen = *free[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
    chosen.Occupant = id;
    return CellAt(chosen.Cell);
}

bool MapGridData::Occupy(GridCell cell, const LocationsId& id) {
    if (!Contains(cell)) return false;
    cells_[static_cast<std::size_t>(IndexOf(cell))].Occupant = id;
    return true;
}

bool MapGridData::Release(platform::Vector2 position) {
    const GridCell cell = PositionToCell(position);
    if (!Contains(cell)) return false;
    // The result is true for a cell that was already free, too.
    cells_[static_cast<std::size_t>(IndexOf(cell))].Occupant.reset();
    return true;
}

GridCell MapGridData::PositionToCell(platform::Vector2 position) const {
    // With 250 units per cell, 499 gives 1 and -249 gives 0.
    return {static_cast<std::int32_t>(std::trunc(position.x / cellSize_)),
            static_cast<std::int32_t>(std::trunc(position.y / cellSize_))};
}

platform::Vector2 MapGridData::CellToPosition(GridCell cell) const {
    return {cellSize_ * static_cast<float>(cell.x), cellSize_ * static_cast<float>(cell.y)};
}

} // namespace game
