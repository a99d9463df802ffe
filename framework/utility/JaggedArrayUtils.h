#pragma once
// Grids stored as arrays of arrays. A 2-D grid is indexed [x][y]; a 3-D grid
// [x][z][y] (x slices of z rows of y cells). Positions are integer vectors:
// (x, y) in 2-D, (x, y, z) in 3-D with y the third index and z the second.
//
// Sizes come from the first slice and row (the z size is grid[0].size(), the y
// size grid[0][0].size()), so a grid is meant to be rectangular. Nothing here
// reads a cell it has not checked: an empty grid where a size is needed, a 2-D
// Get out of range, and a row shorter than the grid's size (a ragged grid)
// throw ArgumentError naming what was wrong. The searches over all cells walk
// each slice and row with its own length.
//
// Cells of GetInBox and FindPosition are object handles (WeakRef, raw or shared
// pointers): empty and destroyed ones count as none.

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace framework {

template <class T>
using Grid2D = std::vector<std::vector<T>>;
template <class T>
using Grid3D = std::vector<std::vector<std::vector<T>>>;

namespace JaggedArrayUtils {

namespace detail {

[[noreturn]] inline void ThrowGrid(const std::string& what) {
    throw platform::ArgumentError("Grid: " + what);
}

template <class T>
int YSize(const Grid2D<T>& grid) {
    if (grid.empty()) ThrowGrid("the grid has no column, so it has no y size");
    return static_cast<int>(grid[0].size());
}

struct Sizes {
    int x = 0, z = 0, y = 0;
};
template <class T>
Sizes SizesOf(const Grid3D<T>& grid) {
    if (grid.empty()) ThrowGrid("the grid has no x slice, so it has no z or y size");
    if (grid[0].empty()) ThrowGrid("the first x slice has no z row, so the grid has no y size");
    return {static_cast<int>(grid.size()), static_cast<int>(grid[0].size()), static_cast<int>(grid[0][0].size())};
}

// The cell at a position the bound test passed; a shorter slice or row than the
// grid's sizes is a ragged grid.
template <class G>
auto& CellOf(G& grid, int x, int z, int y) {
    auto& slice = grid[static_cast<std::size_t>(x)];
    if (z >= static_cast<int>(slice.size()))
        ThrowGrid("the grid is ragged: slice " + std::to_string(x) + " has " + std::to_string(slice.size()) +
                  " z rows, fewer than the first slice's");
    auto& row = slice[static_cast<std::size_t>(z)];
    if (y >= static_cast<int>(row.size()))
        ThrowGrid("the grid is ragged: row [" + std::to_string(x) + "][" + std::to_string(z) + "] has " +
                  std::to_string(row.size()) + " cells, fewer than the first row's");
    return row[static_cast<std::size_t>(y)];
}

template <class T>
const platform::Object* ObjectOf(const T& cell) {
    if constexpr (requires { cell.Get(); }) {
        return cell.Get();  // a WeakRef reads as none once destroyed
    } else if constexpr (requires { cell.get(); }) {
        return cell && cell->IsAlive() ? cell.get() : nullptr;
    } else {
        return cell && cell->IsAlive() ? cell : nullptr;
    }
}

template <class T>
const void* AddressOf(const T& cell) {
    if constexpr (requires { cell.Address(); })
        return cell.Address();
    else if constexpr (requires { cell.get(); })
        return cell.get();
    else
        return cell;
}

inline int Trunc(float v) {
    return static_cast<int>(std::trunc(v));
}

}  // namespace detail

// ---- 2-D grids [x][y] ----

// grid[x][y]; a position out of range throws.
template <class T>
const T& Get(const Grid2D<T>& array, platform::Vector2Int position) {
    if (position.x < 0 || position.x >= static_cast<int>(array.size()) || position.y < 0 ||
        position.y >= static_cast<int>(array[static_cast<std::size_t>(position.x)].size()))
        detail::ThrowGrid("position " + position.ToString() + " is outside the grid");
    return array[static_cast<std::size_t>(position.x)][static_cast<std::size_t>(position.y)];
}

// x clamped into [0, x size - 1], y into [0, y size - 1].
template <class T>
platform::Vector2Int ClampPosition(const Grid2D<T>& array, platform::Vector2Int position) {
    const int ySize = detail::YSize(array);
    const int xSize = static_cast<int>(array.size());
    auto clamp = [](int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); };
    return {clamp(position.x, xSize - 1), clamp(position.y, ySize - 1)};
}

template <class T>
bool IsOutOfBounds(const Grid2D<T>& mas, platform::Vector2Int position) {
    const int ySize = detail::YSize(mas);
    return position.x < 0 || position.y < 0 || position.x > static_cast<int>(mas.size()) - 1 ||
           position.y > ySize - 1;
}

// ---- 3-D grids [x][z][y] ----

template <class T>
bool IsOutOfBounds(const Grid3D<T>& arr, int x, int y, int z) {
    const auto s = detail::SizesOf(arr);
    return x < 0 || y < 0 || z < 0 || x > s.x - 1 || z > s.z - 1 || y > s.y - 1;
}

// The float coordinates as they are, not truncated: 2.5 is out of a size of 3.
template <class T>
bool IsOutOfBounds(const Grid3D<T>& mas, platform::Vector3 position) {
    const auto s = detail::SizesOf(mas);
    return position.x < 0 || position.y < 0 || position.z < 0 || position.x > static_cast<float>(s.x - 1) ||
           position.z > static_cast<float>(s.z - 1) || position.y > static_cast<float>(s.y - 1);
}

// grid[x][z][y], T{} when out of bounds. Note the argument order x, z, y.
template <class T>
T Get(const Grid3D<T>& mas, int x, int z, int y) {
    if (IsOutOfBounds(mas, x, y, z)) return {};
    return detail::CellOf(mas, x, z, y);
}

// Get with each coordinate truncated toward zero.
template <class T>
T Get(const Grid3D<T>& mas, platform::Vector3 vector) {
    return Get(mas, detail::Trunc(vector.x), detail::Trunc(vector.z), detail::Trunc(vector.y));
}

// Stores element at grid[x][z][y]; false (nothing stored) when out of bounds.
template <class T>
bool TrySet(Grid3D<T>& mas, const T& element, int x, int z, int y) {
    if (IsOutOfBounds(mas, x, y, z)) return false;
    detail::CellOf(mas, x, z, y) = element;
    return true;
}

template <class T>
bool TrySet(Grid3D<T>& mas, const T& element, platform::Vector3 vector) {
    return TrySet(mas, element, detail::Trunc(vector.x), detail::Trunc(vector.z), detail::Trunc(vector.y));
}

// The present cells of the box from trunc(position - size) to trunc(position +
// size) on every axis, inclusive, x outermost, then z, then y; cells out of
// bounds, empty or destroyed are left out.
template <class T>
std::vector<T> GetInBox(const Grid3D<T>& mas, platform::Vector3 position, platform::Vector3 size) {
    std::vector<T> found;
    const int x0 = detail::Trunc(position.x - size.x), x1 = detail::Trunc(position.x + size.x);
    const int z0 = detail::Trunc(position.z - size.z), z1 = detail::Trunc(position.z + size.z);
    const int y0 = detail::Trunc(position.y - size.y), y1 = detail::Trunc(position.y + size.y);
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z)
            for (int y = y0; y <= y1; ++y) {
                T cell = Get(mas, x, z, y);
                if (detail::ObjectOf(cell)) found.push_back(std::move(cell));
            }
    return found;
}

// The first cell value, in x, z, y order, that satisfies the predicate; T{} when none.
template <class T, class Predicate>
T FindFirst(const Grid3D<T>& matrix, const Predicate& predicateExpression) {
    for (const auto& slice : matrix)
        for (const auto& row : slice)
            for (const T& cell : row)
                if (predicateExpression(cell)) return cell;
    return {};
}

// The positions (x, y, z) of every cell holding the very object item, in walk order.
template <class T>
std::vector<platform::Vector3Int> FindPositions(const Grid3D<T>& matrix, const T& item) {
    std::vector<platform::Vector3Int> positions;
    const void* wanted = detail::AddressOf(item);
    for (std::size_t x = 0; x < matrix.size(); ++x)
        for (std::size_t z = 0; z < matrix[x].size(); ++z)
            for (std::size_t y = 0; y < matrix[x][z].size(); ++y)
                if (detail::AddressOf(matrix[x][z][y]) == wanted)
                    positions.emplace_back(static_cast<int>(x), static_cast<int>(y), static_cast<int>(z));
    return positions;
}

// The position (x, y, z) of the first cell equal to item, a destroyed object
// counting as none (so none finds the first empty or destroyed cell); (0, 0, 0)
// when there is no such cell.
template <class T>
platform::Vector3Int FindPosition(const Grid3D<T>& matrix, const T& item) {
    const platform::Object* wanted = detail::ObjectOf(item);
    for (std::size_t x = 0; x < matrix.size(); ++x)
        for (std::size_t z = 0; z < matrix[x].size(); ++z)
            for (std::size_t y = 0; y < matrix[x][z].size(); ++y)
                if (detail::ObjectOf(matrix[x][z][y]) == wanted)
                    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)};
    return {};
}

// "(x slices, z rows, y cells)" of the grid, from its first slice and row; the
// x, y and z arguments are not used.
template <class T>
std::string SizeText(const Grid3D<T>& matrix, int /*x*/, int /*y*/, int /*z*/) {
    const auto s = detail::SizesOf(matrix);
    return "(" + std::to_string(s.x) + ", " + std::to_string(s.z) + ", " + std::to_string(s.y) + ")";
}

}  // namespace JaggedArrayUtils
}  // namespace framework
