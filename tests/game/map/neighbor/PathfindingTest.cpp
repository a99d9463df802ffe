// The break-in route finder: side steps only, the price of entering a cell,
// the tie rule between routes of equal cost, and the answers with no route.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/neighbor/pathfind/Grid.h"
#include "game/map/neighbor/pathfind/Pathfinding.h"

namespace {

using game::PathFind::Grid;
using game::PathFind::Node;
using game::PathFind::Pathfinding;
using game::PathFind::Point;

std::vector<std::vector<float>> Costs(int width, int height, float cost) {
    return std::vector<std::vector<float>>(static_cast<std::size_t>(width),
                                           std::vector<float>(static_cast<std::size_t>(height), cost));
}

std::string Text(const std::vector<Point>& route) {
    std::string text;
    for (const Point& point : route) text += "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
    return text;
}

TEST(PathfindingTest, GetDistanceWeighsDiagonalsFourteenAndStraightStepsTen) {
    const struct {
        Point a, b;
        int distance;
    } cases[] = {{{0, 0}, {3, 1}, 34}, {{3, 1}, {0, 0}, 34}, {{2, 2}, {2, 2}, 0}, {{0, 0}, {0, 5}, 50}, {{1, 1}, {4, 4}, 42}};
    for (const auto& c : cases) {
        const Node a(1.0f, c.a.x, c.a.y);
        const Node b(1.0f, c.b.x, c.b.y);
        EXPECT_EQ(Pathfinding::GetDistance(a, b), c.distance) << Text({c.a, c.b});
    }
}

// One step into a cell of the given price: the cost the search books for it.
TEST(PathfindingTest, EnteringACellCostsTenTimesItsPriceTruncatedTimesTen) {
    const struct {
        float price;
        int cost;
    } cases[] = {{0.00001f, 0}, {0.4f, 40}, {0.5f, 50}, {1.0f, 100}};
    for (const auto& c : cases) {
        auto costs = Costs(2, 1, 1.0f);
        costs[1][0] = c.price;
        Grid grid(2, 1, costs);
        const std::vector<Point> route = Pathfinding::FindPath(grid, {0, 0}, {1, 0});
        ASSERT_EQ(route.size(), 1u) << c.price;
        EXPECT_EQ(grid.At(1, 0).gCost, c.cost) << c.price;
    }
}

TEST(PathfindingTest, AnswersNoRouteForOneCellAnEnclosedTargetOrACellOffTheGrid) {
    auto enclosed = Costs(5, 5, 1.0f);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 2}, {3, 2}, {2, 1}, {2, 3}}) enclosed[x][y] = 0.0f;
    const struct {
        const char* what;
        std::vector<std::vector<float>> costs;
        Point start, target;
    } cases[] = {
        {"start equal to target", Costs(5, 5, 1.0f), {2, 2}, {2, 2}},
        {"a target walled in by price 0", enclosed, {0, 0}, {2, 2}},
        {"a start off the grid", Costs(5, 5, 1.0f), {-1, 0}, {2, 2}},
        {"a target off the grid", Costs(5, 5, 1.0f), {0, 0}, {5, 2}},
    };
    for (const auto& c : cases) {
        Grid grid(5, 5, c.costs);
        EXPECT_TRUE(Pathfinding::FindPath(grid, c.start, c.target).empty()) << c.what;
    }
}

TEST(PathfindingTest, TheRouteStepsSidewaysOnlyAndEndsOnTheTarget) {
    Grid grid(6, 6, Costs(6, 6, 1.0f));
    const std::vector<Point> route = Pathfinding::FindPath(grid, {0, 0}, {4, 3});
    ASSERT_EQ(route.size(), 7u) << Text(route);
    EXPECT_EQ(route.back(), Point(4, 3));
    Point previous(0, 0);
    for (const Point& point : route) {
        EXPECT_EQ(std::abs(point.x - previous.x) + std::abs(point.y - previous.y), 1) << Text(route);
        previous = point;
    }
}

// Two routes of equal cost round a wall; the search opens the neighbours in
// the order (x, y-1), (x, y+1), (x-1, y), (x+1, y), and of equal totals the
// lower estimate, then the earlier opened, wins.
TEST(PathfindingTest, OfTwoRoutesOfEqualCostTheTieRuleKeepsTheOneFoundFirst) {
    auto costs = Costs(3, 3, 1.0f);
    costs[1][1] = 0.0f;
    Grid grid(3, 3, costs);
    EXPECT_EQ(Text(Pathfinding::FindPath(grid, {0, 1}, {2, 1})), "(0,0)(1,0)(2,0)(2,1)");
}

TEST(PathfindingTest, ARouteGoesRoundDearCellsWhenTheWayRoundIsCheaper) {
    auto costs = Costs(3, 3, 0.00001f);
    costs[1][0] = 1.0f;
    Grid grid(3, 3, costs);
    const std::vector<Point> route = Pathfinding::FindPath(grid, {0, 0}, {2, 0});
    EXPECT_EQ(Text(route), "(0,1)(1,1)(2,1)(2,0)");
    EXPECT_EQ(grid.At(2, 0).gCost, 0);
}

TEST(PathfindingTest, AWalkableGridPricesEveryOpenCellOne) {
    std::vector<std::vector<bool>> tiles(3, std::vector<bool>(1, true));
    tiles[1][0] = false;
    Grid grid(3, 1, tiles);
    EXPECT_FALSE(grid.At(1, 0).walkable);
    EXPECT_FLOAT_EQ(grid.At(2, 0).price, 1.0f);
    EXPECT_TRUE(Pathfinding::FindPath(grid, {0, 0}, {2, 0}).empty());
}

}  // namespace
