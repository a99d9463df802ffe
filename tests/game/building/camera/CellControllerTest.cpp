// A floor tile decides which edge of its cell a point is nearest: the four
// triangles between its centre and its sides, in the order Left, Right, Top,
// Bottom, with points on a shared side going to the earlier one.
#include <gtest/gtest.h>

#include "game/building/camera/CellController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/platform/engine/TestWorld.h"

namespace buildingtest {
namespace {

using game::CellEdge;
using platform::Vector2;
using platform::Vector3;

class CellControllerTest : public platform::testing::TestWorld {
protected:
    // A tile of 2 x 1 (half sizes a = 1 along X, b = 0.5 along Z) centred at (10, 0, 20).
    CellControllerTest() {
        platform::GameObject& object = platform::GameObject::Create("cell_7,3");
        object.GetTransform().SetPosition({10.0f, 0.0f, 20.0f});
        object.AddComponent<platform::BoxCollider>().size = {2.0f, 0.1f, 1.0f};
        tile = &object.AddComponent<game::CellController>();
        tile->SetBuildingCell(game::BuildingCell(10.5f, 0.0f, 20.5f, 3, 7));
    }

    game::CellController* tile = nullptr;
};

struct EdgeCase {
    const char* name;
    Vector2 offset;  // from the tile's centre, along X and Z
    CellEdge edge;
};

TEST_F(CellControllerTest, APointGoesToTheEdgeOfTheTriangleThatHoldsIt) {
    const EdgeCase cases[] = {
        {"NearLeft", {-0.9f, 0.1f}, CellEdge::Left},
        {"NearRight", {0.9f, -0.1f}, CellEdge::Right},
        {"NearTop", {0.2f, 0.45f}, CellEdge::Top},
        {"NearBottom", {-0.3f, -0.45f}, CellEdge::Bottom},
        {"OnTheLeftSide", {-1.0f, 0.0f}, CellEdge::Left},
        {"OnTheTopSide", {0.0f, 0.5f}, CellEdge::Top},
        {"TheExactCentre", {0.0f, 0.0f}, CellEdge::Left},
        {"DiagonalOfLeftAndTop", {-0.5f, 0.25f}, CellEdge::Left},
        {"DiagonalOfLeftAndBottom", {-0.5f, -0.25f}, CellEdge::Left},
        {"DiagonalOfRightAndTop", {0.5f, 0.25f}, CellEdge::Right},
        {"DiagonalOfRightAndBottom", {0.5f, -0.25f}, CellEdge::Right},
        {"TheTopLeftCorner", {-1.0f, 0.5f}, CellEdge::Left},
        {"OutsideOnTheLeft", {-3.0f, 0.0f}, CellEdge::Right},
        {"OutsideAbove", {0.0f, 4.0f}, CellEdge::Right},
        {"OutsideBelow", {0.2f, -0.6f}, CellEdge::Right},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The height of the point plays no part.
        game::BuildingCell* cell = tile->GetCellAt({10.0f + c.offset.x, 7.0f, 20.0f + c.offset.y});
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Position, c.edge);
        EXPECT_EQ(cell->MapI, 3);
        EXPECT_EQ(cell->MapJ, 7);
    }
}

TEST_F(CellControllerTest, TheCellIsTheTilesOwnWithTheHalfSizesOfItsBounds) {
    game::BuildingCell* first = tile->GetCellAt({9.1f, 0.0f, 20.0f});
    game::BuildingCell* second = tile->GetCellAt({10.0f, 0.0f, 20.45f});
    EXPECT_EQ(first, second) << "the same cell, not a copy";
    EXPECT_EQ(second->Position, CellEdge::Top);
    EXPECT_FLOAT_EQ(second->DeltaX, 1.0f);
    EXPECT_FLOAT_EQ(second->DeltaZ, 0.5f);
}

TEST_F(CellControllerTest, ATileWithoutACellPicksNothing) {
    auto& bare = platform::GameObject::Create("template").AddComponent<game::CellController>();
    EXPECT_EQ(bare.GetCellAt({0.0f, 0.0f, 0.0f}), nullptr);
    bare.PickCell({0.0f, 0.0f, 0.0f}, false, false);  // no assistant, no cell: nothing happens
}

TEST(CellControllerTriangle, PointsOnTheSidesAndCornersCountAsInsideInEitherWinding) {
    const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {{{1, 1}, true}, {{2, 0}, true}, {{2, 2}, true}, {{0, 4}, true}, {{3, 3}, false}, {{-0.01f, 1}, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.point.x << "," << each.point.y);
        EXPECT_EQ(game::CellController::IsPointInTriangle(a, b, c, each.point), each.inside);
        EXPECT_EQ(game::CellController::IsPointInTriangle(a, c, b, each.point), each.inside);
    }
}

} // namespace
} // namespace buildingtest
