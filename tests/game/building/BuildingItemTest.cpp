/*
 * Checks how cells and pieces are addressed: the spelling of keys, the offset and turn of each
 * edge, the reach of a footprint from its anchor, and the lookup of a blueprint by name. The cell
 * tests need no world, while the item tests take their blueprints from the fixture's catalogue.
 * The last test puts a wall into a model to show that one physical edge has two different keys.
 */
#include <gtest/gtest.h>

#include "game/building/BuildingCell.h"
#include "game/building/BuildingItem.h"
#include "game/building/CellAddress.h"
#include "tests/game/building/BuildingFixture.h"

namespace buildingtest {
namespace {

using game::BuildingCell;
using game::CellEdge;

// The key turns the constructor's order around: BuildingCell(5, 3, Top) has i = 5 and j = 3 and
// spells "3,5_Top".
TEST(BuildingCell, KeysSpellMapJThenMapIAndTheEdgeName) {
    const struct {
        std::int32_t i, j;
        CellEdge edge;
        const char* key;
    } cases[] = {
        {0, -1, CellEdge::Left, "-1,0_Left"},
        {5, 3, CellEdge::Top, "3,5_Top"},
        {-12, 40, CellEdge::Bottom, "40,-12_Bottom"},
        {7, 0, CellEdge::Right, "0,7_Right"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildingCell(c.i, c.j, c.edge).Key(), c.key);
        EXPECT_EQ(BuildingCell(c.i, c.j, c.edge).ToString(), c.key);
    }
    // CellAddress takes j first, so (-1, 0) here names the same cell as BuildingCell(0, -1).
    EXPECT_EQ(game::CellAddress(-1, 0, CellEdge::Left).Key(), "-1,0_Left");
    EXPECT_EQ(game::CellAddress(2, 4).Key(), "2,4_Right") << "the two-argument address stands on Right";
    // The default edge depends on the constructor: a cell given a world position stands on Right,
    // one given only indices on Left.
    EXPECT_EQ(BuildingCell(1.0f, 0.0f, 2.0f, 3, 4).Position, CellEdge::Right);
    EXPECT_EQ(BuildingCell(3, 4).Position, CellEdge::Left);
}

// Left and Right shift along x by DeltaX, Top and Bottom along z by DeltaZ. An edge value outside
// the four names gives no shift and no turn.
TEST(BuildingCell, EdgeOffsetsAndTurns) {
    const struct {
        CellEdge edge;
        platform::Vector3 position, rotation;
    } cases[] = {
        {CellEdge::Left, {-1.5f, 0, 0}, {0, 90, 0}},
        {CellEdge::Right, {1.5f, 0, 0}, {0, -90, 0}},
        {CellEdge::Top, {0, 0, 2.5f}, {0, 180, 0}},
        {CellEdge::Bottom, {0, 0, -2.5f}, {0, 0, 0}},
        {static_cast<CellEdge>(9), {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        BuildingCell cell(1, 1, c.edge);
        // The two deltas differ so that a mix-up shows: Left must give x = -1.5 and leave z at 0.
        cell.DeltaX = 1.5f;
        cell.DeltaZ = 2.5f;
        const auto position = cell.DeltaPosition(), rotation = cell.DeltaRotation();
        EXPECT_EQ(position.x, c.position.x);
        EXPECT_EQ(position.z, c.position.z);
        EXPECT_EQ(rotation.y, c.rotation.y);
    }
    EXPECT_EQ(BuildingCell(0, 0, static_cast<CellEdge>(9)).Key(), "0,0_9");
}

class BuildingItemTest : public BuildingFixture {};

TEST_F(BuildingItemTest, KeyAndFootprintFollowTheBlueprint) {
    // The angle of 90 does not appear in the key, which holds only name, j, i and edge.
    game::BuildingItem wall("Wall 1", Of(kWall1), BuildingCell(28, 8, CellEdge::Right), 90.0f);
    EXPECT_EQ(wall.Key(), "Wall 1_8_28_Right");
    EXPECT_EQ(wall.Durability, 80.0f) << "starts at the blueprint's MaxDurability";
    EXPECT_EQ(wall.BlueprintName, "Wall 1");

    // Anchored at (4, 6): the anchor is the corner with the largest indices.
    const struct {
        std::int32_t id;
        std::int32_t firstI, firstJ;
    } cases[] = {{kRug, 2, 5}, {kTable, 2, 6}, {kChest, 3, 5}, {kStool, 4, 6}, {kShelf, 2, 4}};
    // The far corner is the anchor minus the size plus one. The rug has 2 rows and 3 columns, so i
    // = 4 - 3 + 1 = 2 and j = 6 - 2 + 1 = 5.
    for (const auto& c : cases) {
        game::BuildingItem item("x", Of(c.id), BuildingCell(4, 6), 0.0f);
        EXPECT_EQ(item.OppositeCellI(), c.firstI) << c.id;
        EXPECT_EQ(item.OppositeCellJ(), c.firstJ) << c.id;
    }
    // The angle is kept as given and not brought down below 360.
    EXPECT_EQ(game::BuildingItem("x", Of(kChest), BuildingCell(4, 6), 1620.0f).RotateAngle, 1620.0f);
}

// A found chest would reach back to (3, 5). With no blueprint there is no size, so the far corner
// falls back to the anchor itself.
TEST_F(BuildingItemTest, AnItemWhoseBlueprintIsGoneCoversOneCell) {
    game::BuildingItem lost("Old", Of(kChest), BuildingCell(4, 6), 0.0f);
    lost.BlueprintName = "Chest of a removed kind";
    EXPECT_EQ(lost.GetBlueprint(), nullptr);
    EXPECT_EQ(lost.OppositeCellI(), 4);
    EXPECT_EQ(lost.OppositeCellJ(), 6);
    lost.BlueprintName.reset();
    EXPECT_EQ(lost.GetBlueprint(), nullptr);
    // The key is spelled from BlueprintName, not from the "Old" given to the constructor, so
    // without a blueprint name it begins with the underscore.
    EXPECT_EQ(lost.Key(), "_6_4_Left");
    lost.SetBuildingInventoryItem(Of(kTable));
    EXPECT_EQ(lost.GetBlueprint(), &Of(kTable)) << "found again by name on every read";
}

TEST_F(BuildingItemTest, CellItemComesFromTheGridOrIsTheOrigin) {
    std::vector<BuildingCell> grid;
    // Three cells with i = 0..2 in row j = 1, spaced 2 apart in x, so the cell at i = 2 has PosX
    // 4.
    for (int i = 0; i < 3; ++i) grid.emplace_back(i * 2.0f, 0.0f, 10.0f, i, 1);
    game::BuildingItem wall("Wall 1", Of(kWall1), BuildingCell(2, 1, CellEdge::Top), 0.0f);
    wall.SetDeltaX(0.5f);
    wall.SetDeltaZ(0.75f);
    // The result is a copy that joins the grid cell's world position with the item's own edge and
    // deltas.
    const BuildingCell onGrid = wall.CellItem(grid);
    EXPECT_EQ(onGrid.Key(), "1,2_Top");
    EXPECT_EQ(onGrid.PosX, 4.0f);
    EXPECT_EQ(onGrid.DeltaZ, 0.75f);
    EXPECT_EQ(grid[2].Position, CellEdge::Right) << "the grid's own cell is not changed";

    wall.MapI = 50;  // outside the grid
    const BuildingCell outside = wall.CellItem(grid);
    EXPECT_EQ(outside.Key(), "0,0_Left");
    EXPECT_EQ(outside.PosX, 0.0f);

    wall.SetCellItem(BuildingCell(7, 8, CellEdge::Bottom));
    EXPECT_EQ(wall.Key(), "Wall 1_8_7_Bottom");
    EXPECT_TRUE(wall.IsOnCell(BuildingCell(7, 8, CellEdge::Right))) << "the edge is not compared";
    EXPECT_FALSE(wall.IsOnCell(BuildingCell(8, 7)));
}

// Right of (2, 2) and Left of (3, 2) are the same edge between two cells. Their keys differ, so
// comparing keys would miss the clash and the neighbour has to be asked as well.
TEST_F(BuildingItemTest, BothAddressesOfOneWallAreOnePlace) {
    auto base = MakeModel();
    for (int i = 1; i <= 3; ++i) Place(*base, kFloor1, i, 2);
    Place(*base, kWall1, 2, 2, CellEdge::Right);
    const game::BuildingCell other(3, 2, CellEdge::Left);
    EXPECT_NE(base->Items().back()->Key(), game::BuildingItem("x", Of(kWall1), other, 0).Key());
    EXPECT_TRUE(base->IsEdgeTakenFromNeighbour(&Of(kWall1), &other));
    EXPECT_FALSE(base->IsCanBuilConstructionOnCell(&Of(kWall1), &other));
    const game::BuildingCell free(3, 2, CellEdge::Right);
    EXPECT_TRUE(base->IsCanBuilConstructionOnCell(&Of(kWall1), &free));
}

} // namespace
} // namespace buildingtest
