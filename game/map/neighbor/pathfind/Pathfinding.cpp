#include "game/map/neighbor/pathfind/Pathfinding.h"

#include <algorithm>
#include <cstdlib>

namespace game::PathFind {

std::int32_t Pathfinding::GetDistance(const Node& nodeA, const Node& nodeB) {
    const std::int32_t dx = std::abs(nodeA.gridX - nodeB.gridX);
    const std::int32_t dy = std::abs(nodeA.gridY - nodeB.gridY);
    return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
}

std::vector<Point> Pathfinding::FindPath(Grid& grid, Point startPos, Point targetPos) {
    if (!grid.Contains(startPos.x, startPos.y) || !grid.Contains(targetPos.x, targetPos.y)) return {};
    Node* start = &grid.At(startPos.x, startPos.y);
    Node* target = &grid.At(targetPos.x, targetPos.y);
    const auto index = [&grid](const Node& node) {
        return static_cast<std::size_t>(node.gridX * grid.Height() + node.gridY);
    };
    const std::size_t cells = static_cast<std::size_t>(grid.Width() * grid.Height());
    std::vector<bool> closed(cells, false);
    std::vector<bool> open(cells, false);
    std::vector<Node*> openList{start};
    open[index(*start)] = true;

    while (!openList.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < openList.size(); ++i) {
            const Node& candidate = *openList[i];
            const Node& current = *openList[best];
            if (candidate.fCost() < current.fCost() ||
                (candidate.fCost() == current.fCost() && candidate.hCost < current.hCost))
                best = i;
        }
        Node* current = openList[best];
        openList.erase(openList.begin() + static_cast<std::ptrdiff_t>(best));
        open[index(*current)] = false;
        closed[index(*current)] = true;

        if (current == target) {
            std::vector<Point> route;
            for (const Node* step = target; step != start && step; step = step->parent)
                route.emplace_back(step->gridX, step->gridY);
            std::reverse(route.begin(), route.end());
            return route;
        }

        for (Node* neighbour : grid.GetNeighbours(*current)) {
            if (!neighbour->walkable || closed[index(*neighbour)]) continue;
            const std::int32_t entry = static_cast<std::int32_t>(neighbour->price * 10.0f);
            const std::int32_t newCost = current->gCost + GetDistance(*current, *neighbour) * entry;
            const bool isOpen = open[index(*neighbour)];
            if (newCost < neighbour->gCost || !isOpen) {
                neighbour->gCost = newCost;
                neighbour->hCost = GetDistance(*neighbour, *target);
                neighbour->parent = current;
                if (!isOpen) {
                    openList.push_back(neighbour);
                    open[index(*neighbour)] = true;
                }
            }
        }
    }
    return {};
}

}  // namespace game::PathFind
