/*
 * Checks how loose walls become rooms: touching walls are gathered into branches, dead ends are
 * pruned, and the outer boundary is traced into an outline that must close. Walls are built as
 * (column, row, edge) while their keys read row first, so the right wall of column 2 in row 0 is
 * "0,2_Right". An edge between two cells has two addresses, and several lists mix both. The tests
 * work on plain wall lists until the last one, which goes through a building model where
 * durability decides whether a wall counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/building/BuildingRooms.h"
#include "tests/game/building/BuildingFixture.h"

namespace buildingtest {
namespace {

using game::BuildingCell;
using game::BuildingRooms;
using game::CellEdge;
using game::RoomMap;
using game::WallList;

// The ten walls of a rectangle of columns i..i+2 and rows j..j+1.
WallList Rectangle(std::int32_t i = 0, std::int32_t j = 0, std::int32_t width = 3, std::int32_t depth = 2) {
    // The walls are listed in one turn around the rectangle: bottom, right, top from right to
    // left, then left going down. Tests rely on these positions: with the default size, indexes
    // 0-2 are bottom, 3-4 right, 5-7 top and 8-9 left. The count is 2 * (width + depth), so 3 by 2
    // gives 10.
    WallList walls;
    for (std::int32_t k = 0; k < width; ++k) walls.emplace_back(i + k, j, CellEdge::Bottom);
    for (std::int32_t k = 0; k < depth; ++k) walls.emplace_back(i + width - 1, j + k, CellEdge::Right);
    for (std::int32_t k = width - 1; k >= 0; --k) walls.emplace_back(i + k, j + depth - 1, CellEdge::Top);
    for (std::int32_t k = depth - 1; k >= 0; --k) walls.emplace_back(i, j + k, CellEdge::Left);
    return walls;
}

// A set drops the order, so two outlines compare equal whichever wall they start from.
std::set<std::string> Keys(const WallList& walls) {
    std::set<std::string> keys;
    for (const BuildingCell& wall : walls) keys.insert(wall.Key());
    return keys;
}

std::vector<std::string> KeyList(const WallList& walls) {
    std::vector<std::string> keys;
    for (const BuildingCell& wall : walls) keys.push_back(wall.Key());
    return keys;
}

TEST(BuildingRooms, NeighboursAreMatchedUnderBothAddresses) {
    // Left of (2, 2): end A at its +Z corner, end B at its -Z corner.
    const BuildingCell wall(2, 2, CellEdge::Left);
    // Indexes 0 and 2 are one edge, the top of (2, 2) and the bottom of (2, 3), so both must turn
    // up at end A. Index 7 is the far side of the cell and touches neither end, and index 8 must
    // not be its own neighbour.
    const WallList around = {
        {2, 2, CellEdge::Top},    {1, 3, CellEdge::Right}, {2, 3, CellEdge::Bottom}, {1, 2, CellEdge::Top},
        {2, 2, CellEdge::Bottom}, {2, 1, CellEdge::Left},  {1, 1, CellEdge::Top},    {2, 2, CellEdge::Right},
        {1, 2, CellEdge::Right},  // the wall itself under its other address
    };
    const auto found = BuildingRooms::GetWallNeighbours(wall, around);
    // The results are indexes into the list, not in list order: at end A first the edge bordering
    // the same cell (0, 2), then the wall straight on (1), then the one on the other side of the
    // wall line (3).
    EXPECT_EQ(found.a, (std::vector<std::size_t>{0, 2, 1, 3}));
    EXPECT_EQ(found.b, (std::vector<std::size_t>{4, 5, 6}));
    EXPECT_TRUE(BuildingRooms::GetWallNeighbours(BuildingCell(0, 0, static_cast<CellEdge>(7)), around).a.empty());
}

TEST(BuildingRooms, RoomFixtures) {
    const WallList rectangle = Rectangle();
    WallList inner = rectangle;
    // These two walls cut the room between columns 1 and 2 from bottom to top. They touch the
    // outline at both ends, so they are no dead end that pruning could remove.
    inner.emplace_back(1, 0, CellEdge::Right);
    inner.emplace_back(1, 1, CellEdge::Right);
    WallList stub = rectangle;
    stub.emplace_back(3, 0, CellEdge::Bottom);  // sticks out at the -Z corner of the right side
    stub.emplace_back(4, 0, CellEdge::Bottom);
    WallList two = rectangle;
    for (const BuildingCell& wall : Rectangle(10, 0, 2, 1)) two.push_back(wall);
    // Two one-cell rooms side by side: four walls plus three, where the right wall of (0, 0)
    // serves both. The outline goes round the pair, so 7 walls give 6.
    WallList shared = Rectangle(0, 0, 1, 1);
    shared.emplace_back(1, 0, CellEdge::Bottom);
    shared.emplace_back(1, 0, CellEdge::Right);
    shared.emplace_back(1, 0, CellEdge::Top);
    WallList open = rectangle;
    // Index 1 is the bottom of (1, 0); without it nine walls are left in an open chain.
    open.erase(open.begin() + 1);
    WallList lShape = {{0, 0, CellEdge::Bottom}, {0, 0, CellEdge::Left}};

    const struct {
        const char* name;
        WallList walls;
        std::vector<std::size_t> outlineSizes;
    } cases[] = {
        {"rectangle", rectangle, {10}},
        {"inner wall left out", inner, {10}},
        {"stub pruned", stub, {10}},
        {"two rooms", two, {10, 6}},
        {"shared wall: one outline of both", shared, {6}},
        {"one wall missing", open, {}},
        {"a corner alone", lShape, {}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RoomMap rooms = BuildingRooms::FindRooms(c.walls);
        std::vector<std::size_t> sizes;
        for (const auto* entry : rooms.Entries()) {
            sizes.push_back(entry->walls.size());
            EXPECT_EQ(entry->key, entry->walls.front().Key()) << "keyed by its start wall";
            EXPECT_EQ(entry->walls.front().Position, CellEdge::Right) << "starts on the right side";
        }
        EXPECT_EQ(sizes, c.outlineSizes);
    }
}

TEST(BuildingRooms, TheOutlineKeepsToTheOuterBoundary) {
    WallList inner = Rectangle();
    inner.emplace_back(1, 0, CellEdge::Right);
    inner.emplace_back(1, 1, CellEdge::Right);
    const RoomMap rooms = BuildingRooms::FindRooms(inner);
    ASSERT_EQ(rooms.Count(), 1u);
    const WallList& outline = rooms.Entries().front()->walls;
    EXPECT_EQ(Keys(outline), Keys(Rectangle()));
    EXPECT_EQ(outline.front().Key(), "0,2_Right") << "the first right wall of the list, going towards +Z";
    EXPECT_EQ(outline[1].Key(), "1,2_Right");

    // Rows pair the left and right side, columns the bottom and top.
    const RoomMap spans = BuildingRooms::ReorganizeRooms(rooms);
    const WallList& pairs = spans.Entries().front()->walls;
    // Rows come first. Row 0 pairs the left of column 0 with the right of column 2. The columns
    // follow as 2, 1, 0, the order in which the outline meets the top walls after going up the
    // right side.
    EXPECT_EQ(KeyList(pairs), (std::vector<std::string>{"0,0_Left", "0,2_Right", "1,0_Left", "1,2_Right",
                                                        "0,2_Bottom", "1,2_Top", "0,1_Bottom", "1,1_Top",
                                                        "0,0_Bottom", "1,0_Top"}));
}

TEST(BuildingRooms, PairsMoveToTheInnerCellsAndOddWallsStayUnpaired) {
    // Walls stored on their outer addresses: Right of (-1, 0) and Left of (3, 0), and so on.
    RoomMap map;
    map.Add("x", {{-1, 0, CellEdge::Right}, {3, 0, CellEdge::Left}, {0, -1, CellEdge::Top}, {0, 2, CellEdge::Bottom},
                  {5, 0, CellEdge::Left}});
    const RoomMap spans = BuildingRooms::ReorganizeRooms(map);
    // The right of (-1, 0) is rewritten as the left of (0, 0), and the bottom of (0, 2) as the top
    // of (0, 1), so the cells named here lie inside the room.
    EXPECT_EQ(KeyList(*spans.Find("x")),
              (std::vector<std::string>{"0,0_Left", "0,2_Right", "0,0_Bottom", "1,0_Top"}))
        << "the fifth wall of row 0 has no partner";
    // A 2 x 2 room with one odd wall in row 0.
    const WallList room = {{0, 0, CellEdge::Left},   {1, 0, CellEdge::Right}, {0, 1, CellEdge::Left},
                           {1, 1, CellEdge::Right},  {0, 0, CellEdge::Bottom}, {0, 1, CellEdge::Top},
                           {1, 0, CellEdge::Bottom}, {1, 1, CellEdge::Top},   {9, 0, CellEdge::Left}};
    game::BuildingItem item;
    const struct {
        std::int32_t i, j;
        bool inside;
    } cases[] = {{0, 0, true}, {1, 1, true}, {1, 0, true}, {2, 0, false}, {0, 2, false}, {-1, 0, false}, {9, 0, false}};
    // The room spans columns and rows 0 to 1, so 2 and -1 are just outside. Cell (9, 0) carries
    // the odd wall, which has no partner to bound a span with and so must not make its cell part
    // of the room.
    for (const auto& c : cases) {
        item.MapI = c.i;
        item.MapJ = c.j;
        EXPECT_EQ(BuildingRooms::IsInsideRoom(item, room), c.inside) << c.i << "," << c.j;
    }
}

TEST(BuildingRooms, WallsTouchingAtACornerAreOneBranch) {
    const RoomMap branches =
        BuildingRooms::BuildRoomBranches({{0, 0, CellEdge::Right}, {5, 5, CellEdge::Top}, {1, 0, CellEdge::Top}});
    EXPECT_EQ(branches.Keys(), (std::vector<std::string>{"0,0_Right", "5,5_Top"}));
    EXPECT_EQ(branches.Find("0,0_Right")->size(), 2u);
    // A wall joining two branches merges them into the first; the next entry takes the freed place.
    RoomMap map = BuildingRooms::BuildRoomBranches({{0, 0, CellEdge::Bottom}, {2, 0, CellEdge::Bottom}, {9, 9, CellEdge::Left}});
    BuildingRooms::AddToRoomBranches(map, {1, 0, CellEdge::Bottom});
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"0,0_Bottom", "9,9_Left"}));
    EXPECT_EQ(map.Find("0,0_Bottom")->size(), 3u);
    BuildingRooms::AddToRoomBranches(map, {20, 20, CellEdge::Left});
    // Once a branch has been merged away, the key order is no longer the order of insertion.
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"0,0_Bottom", "20,20_Left", "9,9_Left"}));
}

TEST(BuildingRooms, GroupsWhoseOutlineNeverClosesAreNoRoom) {
    // Groups that survive pruning but whose outline trace never returns to its
    // start wall (found by a search over small grids); the trace is bounded by
    // the group's wall count, so each ends at once.
    const WallList cases[] = {
        {{0, 1, CellEdge::Top},    {0, 1, CellEdge::Right}, {0, 2, CellEdge::Left},   {1, 1, CellEdge::Top},
         {1, 1, CellEdge::Bottom}, {1, 2, CellEdge::Left},  {2, 3, CellEdge::Bottom}, {1, 3, CellEdge::Bottom},
         {3, 3, CellEdge::Left},   {2, 3, CellEdge::Top},   {1, 3, CellEdge::Right},  {0, 2, CellEdge::Top},
         {2, 1, CellEdge::Left}},
        // With a wall saved twice, as an old save may hold it.
        {{0, 0, CellEdge::Top},    {0, 1, CellEdge::Right},  {0, 1, CellEdge::Top},   {0, 0, CellEdge::Right},
         {1, 0, CellEdge::Bottom}, {1, 0, CellEdge::Bottom}, {2, 0, CellEdge::Bottom}, {2, 0, CellEdge::Top},
         {2, 0, CellEdge::Right},  {2, 0, CellEdge::Left},   {0, 1, CellEdge::Left}},
    };
    for (const WallList& walls : cases) {
        // The stages run one by one here, so a failure shows whether pruning or tracing emptied
        // the map; FindRooms must then agree on the same walls.
        const RoomMap refined = BuildingRooms::RefineRooms(BuildingRooms::BuildRoomBranches(walls));
        ASSERT_FALSE(refined.Empty()) << "the group is not stripped away before the trace";
        EXPECT_TRUE(BuildingRooms::TraceRooms(refined).Empty());
        EXPECT_TRUE(BuildingRooms::FindRooms(walls).Empty());
    }
}

class BuildingRoomsModelTest : public BuildingFixture {};

TEST_F(BuildingRoomsModelTest, OnlyStandingWallsMakeRooms) {
    auto base = MakeModel();
    for (const BuildingCell& wall : Rectangle()) Place(*base, kWall1, wall.MapI, wall.MapJ, wall.Position);
    Place(*base, kChest, 1, 1);
    ASSERT_EQ(base->FindRooms().Count(), 1u);
    const WallList room = base->FindRooms().Entries().front()->walls;
    EXPECT_TRUE(BuildingRooms::IsInsideRoom(*base->GetFurnitureAndVehicles().front(), room));
    // Item 3 is the right wall of (2, 0), which holds as long as the walls are placed first and in
    // the order of Rectangle. Zero durability makes it count as destroyed.
    base->Items()[3]->Durability = 0.0f;
    EXPECT_EQ(base->FindRooms().Count(), 0u) << "one destroyed wall opens the room";
    EXPECT_EQ(base->BuildRoomBranches().Count(), 1u) << "the other nine still touch";
}

} // namespace
} // namespace buildingtest
