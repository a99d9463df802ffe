// The neighbour house builder: where walls stand and which cell sides they
// fill (on the grid's edge only the inner side), the carpets placed before
// the navigation mesh, the break-in prices and route, the pickaxe hints and
// containers, and the faults it logs and survives: pieces off the grid,
// repeated unique names, a break-in with no room to break into.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "game/locations/raiders/GeneratorSelection.h"
#include "game/map/neighbor/ActionNeighbor.h"
#include "game/map/neighbor/NeighborLocationFileHelper.h"
#include "game/map/neighbor/PickaxeHint.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Random.h"
#include "tests/game/map/neighbor/NeighborHouseWorld.h"

namespace {

using game::NeighborLocationBuilder;
using game::Neighbor::Location;
using gametest::NeighborHouseWorld;

// Adds nothing to the shared world; it gives these tests a suite name of their own.
class NeighborHouseBuilder : public NeighborHouseWorld {};

// The turn about the vertical axis in whole degrees from 0 to 359. Rounding comes first so that
// 359.99997 becomes 360, then 720, and fmod gives 0; a turn read as -90 gives 270.
float TurnOf(const platform::Transform& placed) {
    float y = placed.LocalRotation().EulerAngles().y;
    return std::fmod(std::round(y) + 360.0f, 360.0f);
}

TEST_F(NeighborHouseBuilder, EachWallSideStandsOnItsEdgeAndFillsTheSlotsOnBothSides) {
    // Cells are two units wide, with the column along x and the row along z, so cell (5, 5) has
    // its centre at 2 * 5 + 1 = 11 on both axes and its edges at 10 and 12. `own` is the slot in
    // that cell, `other` the facing slot in the neighbouring cell: the top wall of row 5 is also
    // the bottom wall of row 6.
    const struct {
        const char* side;
        platform::Vector3 position;
        float turn;
        std::string game::Neighbor::Cell::*own;
        int otherRow, otherColumn;
        std::string game::Neighbor::Cell::*other;
    } cases[] = {
        {"Top", {11, 0, 12}, 180, &game::Neighbor::Cell::TopWall, 6, 5, &game::Neighbor::Cell::BottomWall},
        {"Left", {10, 0, 11}, 90, &game::Neighbor::Cell::LeftWall, 5, 4, &game::Neighbor::Cell::RightWall},
        {"Right", {12, 0, 11}, 270, &game::Neighbor::Cell::RightWall, 5, 6, &game::Neighbor::Cell::LeftWall},
        {"Bottom", {11, 0, 10}, 0, &game::Neighbor::Cell::BottomWall, 4, 5, &game::Neighbor::Cell::TopWall},
    };
    for (const auto& c : cases) {
        Location layout;
        layout.Walls = {Wall(5, 5, c.side)};
        builder->Build(layout, true, false);
        // The house keeps what earlier passes built, but the side is part of the placed name, so
        // one match is expected for each case.
        const std::vector<platform::Transform*> placed = Placed(std::string("Wall ") + c.side);
        ASSERT_EQ(placed.size(), 1u) << c.side;
        EXPECT_EQ(placed.back()->LocalPosition(), c.position) << c.side;
        EXPECT_FLOAT_EQ(TurnOf(*placed.back()), c.turn) << c.side;
        const std::string id = layout.Walls[0].UniqueName;
        EXPECT_EQ(builder->CellSides(5, 5).*c.own, id) << c.side;
        // Both cells must name the same wall, since the two slots describe one piece seen from
        // either side.
        EXPECT_EQ(builder->CellSides(c.otherRow, c.otherColumn).*c.other, id) << c.side;
        ASSERT_NE(builder->WallObject(id), nullptr) << c.side;
        EXPECT_EQ(builder->WallObject(id)->uniqueId, id) << c.side;
    }
}

TEST_F(NeighborHouseBuilder, AWallOnTheGridsEdgeRecordsOnlyItsInnerSideAndAnUnknownSideNone) {
    Location layout;
    // Rows and columns run from 0 to 29. The neighbour across each of the first four walls would
    // be row 30, column -1, column 30 or row -1, so there is no second cell to write to.
    layout.Walls = {Wall(29, 3, "Top"), Wall(3, 0, "Left"), Wall(3, 29, "Right"), Wall(0, 3, "Bottom"),
                    Wall(7, 7, "Middle")};
    builder->Build(layout, true, false);
    EXPECT_EQ(builder->CellSides(29, 3).TopWall, "W_29_3_Top");
    EXPECT_EQ(builder->CellSides(3, 0).LeftWall, "W_3_0_Left");
    EXPECT_EQ(builder->CellSides(3, 29).RightWall, "W_3_29_Right");
    EXPECT_EQ(builder->CellSides(0, 3).BottomWall, "W_0_3_Bottom");
    // A side that is none of the four still gets its piece, at the cell's centre (2 * 7 + 1 = 15),
    // but no slot of the cell refers to it.
    const game::Neighbor::Cell& middle = builder->CellSides(7, 7);
    EXPECT_TRUE(middle.TopWall.empty() && middle.LeftWall.empty() && middle.RightWall.empty() &&
                middle.BottomWall.empty());
    ASSERT_EQ(Placed("Wall Middle").size(), 1u);
    EXPECT_EQ(Placed("Wall Middle")[0]->LocalPosition(), platform::Vector3(15, 0, 15));
}

TEST_F(NeighborHouseBuilder, OnlyTheCyrillicCarpetAndGardensAreLaidBeforeTheMeshALatinCarpetWaitsWithTheFurniture) {
    Location layout;
    // The first name starts with the Cyrillic letter in UTF-8 and looks the same as the Latin one
    // in print. The literal is split because a hex escape takes all hex digits that follow, and
    // the "a" of "arpet" would be read as part of it.
    layout.Benches = {Bench("\xD0\xA1" "arpet", 4, 4), Bench("Carpet", 4, 5), Bench("Garden", 4, 6), Bench("Table", 4, 7)};
    builder->Build(layout, true, false);
    // Build changes the layout it is given: what it lays before the mesh is taken out of Benches,
    // and what remains is the furniture still to come.
    std::vector<std::string> left;
    for (const auto& bench : layout.Benches) left.push_back(bench.Name);
    EXPECT_EQ(left, (std::vector<std::string>{"Carpet", "Table"}));
    EXPECT_EQ(builder->CellSides(4, 4).Bench, "\xD0\xA1" "arpet_4_4");
    ASSERT_EQ(Placed("Table 0").size(), 1u);
    // Row 4, column 7: x is 2 * 7 + 1 = 15 and z is 2 * 4 + 1 = 9.
    EXPECT_EQ(Placed("Table 0")[0]->LocalPosition(), platform::Vector3(15, 0, 9));
}

TEST_F(NeighborHouseBuilder, ABreakInPricesFurnitureAndRoomsAndAQuietVisitBuildsNoGrid) {
    Location layout;
    layout.Benches = {Bench("Table", 3, 3), Bench("Table", 8, 8), Bench("Chair", 9, 9)};
    // The helper takes the room's number first and its level second: room 1 has level 3, room 2
    // has level 2.
    layout.Rooms = {Room(1, 3, {Cell(8, 8)}), Room(2, 2, {Cell(9, 9)})};
    builder->Build(layout, true, false);
    EXPECT_FALSE(builder->PathGrid().has_value());

    // The list is filled again because Build may remove benches from the layout it receives.
    layout.Benches = {Bench("Table", 3, 3), Bench("Table", 8, 8), Bench("Chair", 9, 9)};
    builder->Build(layout, true, true);
    ASSERT_TRUE(builder->PathGrid().has_value());
    // The three furnished cells differ just in their room, so the price must come from the room's
    // level: level 2 still counts as low, level 3 as high, and furniture in no room has a price of
    // its own.
    const struct {
        const char* what;
        int row, column;
        float price;
    } cases[] = {{"a cell outside every room", 1, 1, NeighborLocationBuilder::kFreeCost},
                 {"furniture outside the rooms", 3, 3, NeighborLocationBuilder::kFurnitureCost},
                 {"furniture in a level-3 room", 8, 8, NeighborLocationBuilder::kHighRoomCost},
                 {"furniture in a level-2 room", 9, 9, NeighborLocationBuilder::kLowRoomCost}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(builder->PathGrid()->At(c.row, c.column).price, c.price) << c.what;
}

TEST_F(NeighborHouseBuilder, ABreakInWithNoRoomOfLevelTwoOrLessOrNoOuterWallIsSkippedAndLogged) {
    Location high;
    high.Benches = {Bench("Table", 5, 5)};
    high.Walls = {Wall(5, 5, "Bottom")};
    high.Rooms = {Room(1, 3, {Cell(5, 5, "Table_5_5")})};
    // The Cell helper sets no walls, so a room's cell has to be told by hand which wall bounds it.
    high.Rooms[0].Cells[0].BottomWall = "W_5_5_Bottom";
    builder->Build(high, true, true);
    EXPECT_TRUE(builder->DestroyRoute(high).empty());
    EXPECT_TRUE(Logged("has no room of level 2 or less: no break-in"));
    // The break-in is refused before anything is wrecked, so a skipped one leaves the house whole.
    EXPECT_FALSE(builder->BenchObject("Table_5_5")->IsDestroyed());

    Location closed = high;
    // Level 1 removes the obstacle of the first half, which leaves the missing outer wall as the
    // one reason to refuse.
    closed.Rooms[0].Level = 1;
    closed.Walls[0].Roofs = {1, 2};  // an inner wall: no way in from outside
    // Row 4 lies on the other side of the bottom wall of row 5, so that wall now stands between
    // two rooms. Level 3 keeps the new room from being a target itself.
    closed.Rooms.push_back(Room(2, 3, {Cell(4, 5)}));
    builder->Build(closed, true, true);
    EXPECT_TRUE(builder->DestroyRoute(closed).empty());
    EXPECT_TRUE(Logged("has no outer wall to break in through: no break-in"));
    EXPECT_FALSE(builder->BenchObject("Table_5_5")->IsDestroyed());
}

TEST_F(NeighborHouseBuilder, PiecesOffTheGridAndRepeatedUniqueNamesAreSkippedWithTheStepAndNameLogged) {
    // Both errors are announced before Build, which is the call that logs them.
    ExpectError("off the house grid");
    ExpectError("repeats a unique name");
    Location layout;
    // Row 30 is the first index past the grid, so one of the two floors is left standing.
    layout.Floors = {{30, 2, "Floor"}, {2, 2, "Floor"}};
    layout.Walls = {Wall(-1, 4, "Top"), Wall(4, 4, "Top")};
    // One bench lies off the grid, and two share a unique name. The first to use the name keeps
    // it.
    layout.Benches = {Bench("Table", 4, 30, "FarTable"), Bench("Table", 6, 6, "Twin"), Bench("Chair", 7, 7, "Twin")};
    // The last argument is the step's path; it opens the messages so that a fault can be traced to
    // its data.
    builder->Build(layout, true, false, "Neighbor/Building7/Step1");
    EXPECT_EQ(Placed("Floor").size(), 1u);
    EXPECT_EQ(Placed("Wall Top").size(), 1u);
    EXPECT_TRUE(Logged("Neighbor/Building7/Step1: the bench \"Table\" (FarTable) at 4, 30 is off the house grid"));
    EXPECT_TRUE(Logged("Neighbor/Building7/Step1: the wall \"Wall\" (W_-1_4_Top) at -1, 4 is off the house grid"));
    EXPECT_TRUE(Logged("the bench \"Chair\" (Twin) repeats a unique name"));
    EXPECT_EQ(builder->BenchObject("Twin")->name, "Table");
    // The repeated piece is not placed at all, rather than placed without being registered.
    EXPECT_EQ(Placed("Chair 0").size(), 0u);
}

TEST_F(NeighborHouseBuilder, WreckablePiecesGetPickaxeHintsUntilThreeHintsWereShown) {
    const struct {
        int shown;
        bool hinted;
    } cases[] = {{0, true}, {2, true}, {3, false}};
    // The counts sit around the limit: with 2 hints shown a third is still allowed, with 3 there
    // are no more.
    for (const auto& c : cases) {
        game::PrefsStore::SetInt(NeighborLocationBuilder::PickaxeMessagesKey, c.shown);
        Location layout;
        // The count makes the unique name differ between cases, so a lookup cannot return the bed
        // of an earlier build.
        layout.Benches = {Bench("Bed", 2, 2, "Bed" + std::to_string(c.shown))};
        builder->Build(layout, true, false);
        game::AnothersWallObject* bed = builder->BenchObject("Bed" + std::to_string(c.shown));
        ASSERT_NE(bed, nullptr);
        platform::Transform* anchor = bed->GetTransform().Find("HintAnchor");
        // The anchor belongs to the piece and must be there even when no hint is put on it.
        ASSERT_NE(anchor, nullptr);
        game::PickaxeHint* hint = anchor->GetGameObject().GetComponent<game::PickaxeHint>();
        EXPECT_EQ(hint != nullptr, c.hinted) << c.shown;
        if (hint) {
            EXPECT_EQ(hint->Target(), bed);
        }
    }
}

TEST_F(NeighborHouseBuilder, AFirstBuildLetsBigBoxesChooseAndOneOfThemTakesARareVariantALaterOneKeepsThePlainBox) {
    platform::Random::InitState(5);
    Location layout;
    layout.Benches = {Bench("Big Box", 2, 2), Bench("Big Box", 2, 4)};
    builder->Build(layout, true, false);
    const std::vector<game::GeneratorSelection*> boxes = builder->BigBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    int rare = 0;
    // Variant 1 is the plain box, and 2 or above is a rare one. Of the two boxes exactly one may
    // be rare, whichever the draw picks, so the test counts them instead of naming one.
    for (game::GeneratorSelection* box : boxes) {
        EXPECT_TRUE(box->random);
        if (box->fixedVariant >= 2) {
            ++rare;
        } else {
            EXPECT_EQ(box->fixedVariant, 1);
        }
    }
    EXPECT_EQ(rare, 1);

    layout.Benches = {Bench("Big Box", 2, 2)};
    // The second argument is now false, meaning not the first build: the box is not offered for
    // choosing and BigBoxes stays empty.
    builder->Build(layout, false, false);
    EXPECT_TRUE(builder->BigBoxes().empty());
    // The two boxes of the first build are still in the house, so there are 2 + 1 = 3, and the
    // newest is the last child.
    ASSERT_EQ(Placed("Big Box 0").size(), 3u);
    auto* later = Placed("Big Box 0").back()->GetGameObject().GetComponent<game::GeneratorSelection>();
    EXPECT_FALSE(later->random);
    EXPECT_EQ(later->uniqueName, "Big Box_2_2");
}

// A break-in into a one-cell room with a table, entered through its outer
// bottom wall from the yard: the table and the wall fall, the wall's roof goes.
TEST_F(NeighborHouseBuilder, TheBreakInWrecksTheRoomsFurnitureAndTheWallsAlongTheRoute) {
    Location layout;
    layout.Benches = {Bench("Table", 5, 5)};
    // All four walls carry just roof 1, which makes each of them an outer wall the route could
    // come through.
    layout.Walls = {Wall(5, 5, "Bottom"), Wall(5, 5, "Top"), Wall(5, 5, "Left"), Wall(5, 5, "Right")};
    game::Neighbor::Cell cell = Cell(5, 5, "Table_5_5");
    cell.BottomWall = "W_5_5_Bottom";
    cell.TopWall = "W_5_5_Top";
    cell.LeftWall = "W_5_5_Left";
    cell.RightWall = "W_5_5_Right";
    layout.Rooms = {Room(1, 1, {cell})};
    builder->Build(layout, true, true);
    const std::vector<game::PathFind::Point> route = builder->DestroyRoute(layout);
    ASSERT_FALSE(route.empty());
    // The route runs from outside inwards, so its last point is the furnished cell.
    EXPECT_EQ(route.back(), game::PathFind::Point(5, 5));
    EXPECT_TRUE(builder->BenchObject("Table_5_5")->IsDestroyed());
    int fallen = 0;
    for (const char* side : {"Bottom", "Top", "Left", "Right"})
        if (builder->WallObject(std::string("W_5_5_") + side)->IsDestroyed()) ++fallen;
    // Way in needs one wall; the other three must stay up.
    EXPECT_EQ(fallen, 1);
    // Group 1 is the roof number the Wall helper gives by default, so it is the roof above the
    // fallen wall.
    EXPECT_FALSE(builder->RoofGroup(1)->ActiveSelf());
}

TEST_F(NeighborHouseBuilder, AMissingOrUnreadableStepIsLoggedWithItsPathAndGivesNothing) {
    ExpectError("is missing: nothing is built");
    EXPECT_FALSE(game::NeighborLocationFileHelper::Load("Neighbor/Building", 4, 9).has_value());
    EXPECT_TRUE(Logged("The house step \"Neighbor/Building4/Step9\" is missing"));
    // The reader itself throws on text that is cut short. Load, as the broken-step test shows,
    // turns such a failure into a log entry and an empty result.
    EXPECT_THROW(game::Neighbor::ReadLayout("{\"Floors\": [{\"PosX\": 1,"), std::exception);
}

}  // namespace

namespace gametest {

// The content of tests/data/neighbor holds one broken step.
class BrokenStepWorld : public platform::testing::TestWorld {
protected:
    // Takes the test folder as content in place of the shipped one, so Load meets the broken step
    // at its usual path.
    BrokenStepWorld() : TestWorld(DataPath("neighbor")) {}
    game::PrefsTables tables;
    // Declared after `tables`, which it binds: it is built second and released first, so the store
    // is not left bound to destroyed tables.
    game::PrefsStore::ScopedBinding binding{tables};
};

TEST_F(BrokenStepWorld, AStepThatDoesNotReadIsLoggedWithItsPath) {
    ExpectError("does not read");
    EXPECT_FALSE(game::NeighborLocationFileHelper::Load("Neighbor/Building", 0, 0).has_value());
    bool logged = false;
    // Searches all errors, because the path and the reason have to appear together in a single
    // message.
    for (const auto& entry : log.Errors())
        logged |= entry.message.find("The house step \"Neighbor/Building0/Step0\" does not read") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(BrokenStepWorld, AFirstStartWithoutAReadableFirstStepLeavesTheNeighbourAbsent) {
    ExpectError("nothing is built");
    auto& builder = platform::GameObject::Create("NeighborLocation").AddComponent<game::NeighborLocationBuilder>();
    game::FirstStart first;
    first.Execute("Kraili", builder);
    // Neither key is written when the step cannot be loaded, so the failed start leaves no
    // half-stored neighbour with a building but no house.
    EXPECT_FALSE(game::PrefsStore::HasKey(game::ActionNeighborBase::BuildingKey("Kraili")));
    EXPECT_FALSE(game::PrefsStore::HasKey(game::ActionNeighborBase::StepKey("Kraili")));
    EXPECT_EQ(builder.WallObjectCount(), 0u);
}

}  // namespace gametest
