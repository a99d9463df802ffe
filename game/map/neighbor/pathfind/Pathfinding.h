#pragma once
// A* over a Grid with side steps only. Entering a cell costs
// GetDistance × trunc(price × 10): a cell priced 0.00001 is free, 0.5 costs 50,
// 1 costs 100. Among open nodes of equal total cost the one with the lower
// estimate wins, and on a full tie the one opened first.

#include <cstdint>
#include <vector>

#include "game/map/neighbor/pathfind/Grid.h"
#include "game/map/neighbor/pathfind/Point.h"

namespace game::PathFind {

class Pathfinding {
public:
    // The cells after the start up to and including the target; empty when
    // there is no route, when start and target are one cell, or when either
    // lies off the grid.
    static std::vector<Point> FindPath(Grid& grid, Point startPos, Point targetPos);
    static std::int32_t GetDistance(const Node& nodeA, const Node& nodeB);
};

}  // namespace game::PathFind
