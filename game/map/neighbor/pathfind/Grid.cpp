#include "game/map/neighbor/pathfind/Grid.h"

#include <algorithm>

namespace game::PathFind {

namespace {

template <class Cells, class PriceOf>
std::vector<Node> MakeNodes(std::int32_t width, std::int32_t height, const Cells& cells, PriceOf priceOf) {
    std::vector<Node> nodes;
    nodes.reserve(static_cast<std::size_t>(std::max(0, width) * std::max(0, height)));
    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y) {
            // A short row reads as walls rather than beyond its end.
            const bool present = static_cast<std::size_t>(x) < cells.size() &&
                                 static_cast<std::size_t>(y) < cells[static_cast<std::size_t>(x)].size();
            const float price = present ? priceOf(cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) : 0.0f;
            nodes.emplace_back(price, x, y);
        }
    return nodes;
}

}  // namespace

Grid::Grid(std::int32_t width, std::int32_t height, const std::vector<std::vector<float>>& costs)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      nodes_(MakeNodes(width_, height_, costs, [](float cost) { return cost; })) {}

Grid::Grid(std::int32_t width, std::int32_t height, const std::vector<std::vector<bool>>& walkableTiles)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      nodes_(MakeNodes(width_, height_, walkableTiles, [](bool walkable) { return walkable ? 1.0f : 0.0f; })) {}

std::vector<Node*> Grid::GetNeighbours(const Node& node) {
    std::vector<Node*> found;
    const std::int32_t x = node.gridX;
    const std::int32_t y = node.gridY;
    const std::int32_t offsets[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& offset : offsets)
        if (Contains(x + offset[0], y + offset[1])) found.push_back(&At(x + offset[0], y + offset[1]));
    return found;
}

}  // namespace game::PathFind
