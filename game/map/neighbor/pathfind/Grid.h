#pragma once
// A rectangular grid of priced cells, indexed [x][y]. A grid serves one
// search: the search writes its working values into the nodes.

#include <cstdint>
#include <vector>

#include "game/map/neighbor/pathfind/Node.h"

namespace game::PathFind {

class Grid {
public:
    // costs[x][y] is the price of entering cell (x, y); every row must be `height` long.
    Grid(std::int32_t width, std::int32_t height, const std::vector<std::vector<float>>& costs);
    // Price 1 for a walkable cell, 0 for a wall.
    Grid(std::int32_t width, std::int32_t height, const std::vector<std::vector<bool>>& walkableTiles);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    bool Contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Node& At(std::int32_t x, std::int32_t y) { return nodes_[static_cast<std::size_t>(x * height_ + y)]; }
    const Node& At(std::int32_t x, std::int32_t y) const { return nodes_[static_cast<std::size_t>(x * height_ + y)]; }

    // The side neighbours inside the grid, in the order (x, y-1), (x, y+1), (x-1, y), (x+1, y).
    std::vector<Node*> GetNeighbours(const Node& node);

private:
    std::int32_t width_;
    std::int32_t height_;
    std::vector<Node> nodes_;
};

}  // namespace game::PathFind
