/*
 * Exercises the rules of BuildingItemsModel: what may be placed where, what is counted, what can
 * be paid for, and when the layout is saved. Most tests set up a layout with Place, which skips
 * the rules, and then ask one rule about a blueprint and a cell. Changes are saved in a later
 * frame, so the storage tests call Step before they read the store back.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/building/IHomeStorageCounts.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/Object.h"
#include "tests/game/building/BuildingFixture.h"

namespace buildingtest {
namespace {

using game::BuildingCell;
using game::BuildingItem;
using game::CellEdge;

// Holds whatever counts a test writes into it. An item with no entry counts as 0, and asking for
// it adds no entry.
struct HomeStorage : game::IHomeStorageCounts {
    std::map<std::uint32_t, std::uint32_t> counts;
    std::uint32_t GetItemCount(std::uint32_t itemId) const override {
        const auto found = counts.find(itemId);
        return found == counts.end() ? 0 : found->second;
    }
};

// Collects the built-part events in order of arrival, as text such as "Floorx1". It must exist
// before the first Place, since it hears only what is sent after it subscribes.
struct PartsHeard : platform::Object {
    explicit PartsHeard(framework::EventManager& bus) { bus.Subscribe<game::BuildingPartBuiltEvent>(this, &PartsHeard::On); }
    void On(const game::BuildingPartBuiltEvent& event) { parts.push_back(event.PartId + "x" + std::to_string(event.Count)); }
    std::vector<std::string> parts;
};

class BuildingItemsModelTest : public BuildingFixture {
protected:
    // Initialised after the fixture's constructor, so the catalogue is ready when the model loads,
    // and destroyed before the fixture's destructor runs.
    std::unique_ptr<game::BuildingItemsModel> base = MakeModel();

    // Both ranges include their ends and every cell gets its own one-cell floor: Floors(3, 6, 2,
    // 4) places 4 x 3 = 12 items.
    void Floors(std::int32_t i1, std::int32_t i2, std::int32_t j1, std::int32_t j2, std::int32_t id = kFloor1) {
        for (std::int32_t j = j1; j <= j2; ++j)
            for (std::int32_t i = i1; i <= i2; ++i) Place(*base, id, i, j);
    }
    // Reads a new copy from the store instead of asking the model, so it shows only what has
    // really been saved.
    std::size_t StoredCount() {
        return game::BuildingCollectionStorage::Load(folder.Path()).BuildingItems.size();
    }
};

// The chest at (5, 5) covers 4..5 both ways and needs four supports. A floor counts when its level
// suffices and its anchor lies in that square, whatever area it covers. The 2 x 2 floor therefore
// counts once and is not enough, while two floors on (4, 4) count twice and make up for the bare
// cell (5, 4).
TEST_F(BuildingItemsModelTest, SupportsAreCountedByTheirAnchors) {
    const BuildingCell anchor(5, 5);
    const struct {
        const char* name;
        std::vector<std::pair<std::int32_t, BuildingCell>> floors;
        bool supported;
    } cases[] = {
        {"four level-1 floors", {{kFloor1, {4, 4}}, {kFloor1, {5, 4}}, {kFloor1, {4, 5}}, {kFloor1, {5, 5}}}, true},
        {"one of them level 0", {{kFloor1, {4, 4}}, {kFloor0, {5, 4}}, {kFloor1, {4, 5}}, {kFloor1, {5, 5}}}, false},
        {"one 2 x 2 floor on the anchor", {{kBigFloor, {5, 5}}}, false},
        {"three floors", {{kFloor1, {4, 4}}, {kFloor1, {5, 4}}, {kFloor1, {4, 5}}}, false},
        {"two on one cell count twice", {{kFloor1, {4, 4}}, {kFloor1, {4, 4}}, {kFloor1, {4, 5}}, {kFloor1, {5, 5}}}, true},
        {"one outside the footprint", {{kFloor1, {4, 4}}, {kFloor1, {6, 4}}, {kFloor1, {4, 5}}, {kFloor1, {5, 5}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        base->ClearItems();
        for (const auto& [id, cell] : c.floors) Place(*base, id, cell.MapI, cell.MapJ);
        EXPECT_EQ(base->IsEnoughNecessaryConstructions(&Of(kChest), &anchor), c.supported);
        // Only floors are placed here, so nothing but support can decide the full rule and both
        // answers must agree.
        EXPECT_EQ(base->CanBuildOnCell(&Of(kChest), &anchor), c.supported);
    }
}

// Asks about Left of (5, 3) while the wall stands first under the neighbour's address and then
// under its own. Another edge of the same cell stays free, and without a floor of level 1 the cell
// is refused.
TEST_F(BuildingItemsModelTest, AWallTakesOneEdgeUnderBothAddresses) {
    Floors(3, 6, 2, 4);
    const BuildingCell left53(5, 3, CellEdge::Left);
    EXPECT_TRUE(base->CanBuildOnCell(&Of(kWall1), &left53));
    // The reference is kept because RemoveItem finds the piece by its address.
    BuildingItem& neighbour = Place(*base, kWall1, 4, 3, CellEdge::Right);
    EXPECT_FALSE(base->CanBuildOnCell(&Of(kWall1), &left53)) << "Right of (4, 3) is the same edge";
    EXPECT_FALSE(base->CanBuildOnCell(&Of(kWall2), &left53)) << "a wall of another level is of the same kind";
    base->RemoveItem(&neighbour);
    Place(*base, kWall1, 5, 3, CellEdge::Left);
    EXPECT_FALSE(base->CanBuildOnCell(&Of(kWall1), &left53));
    const BuildingCell other(5, 3, CellEdge::Top);
    EXPECT_TRUE(base->CanBuildOnCell(&Of(kWall1), &other));
    const BuildingCell bare(9, 9, CellEdge::Top);
    EXPECT_FALSE(base->CanBuildOnCell(&Of(kWall1), &bare)) << "no floor under the cell";
    Place(*base, kFloor0, 9, 9);
    EXPECT_FALSE(base->CanBuildOnCell(&Of(kWall1), &bare)) << "the floor's level is too low";
}

// An edge is refused when the cells on both sides of it belong to the shelf. Top of (4, 5) parts
// row 5 from row 6, which is outside, so it is allowed; Bottom of (4, 5) parts rows 5 and 4 and is
// refused.
TEST_F(BuildingItemsModelTest, WallsMustNotCutFurnitureInTwo) {
    Floors(3, 5, 3, 5);
    Place(*base, kShelf, 5, 5);  // 3 x 3: columns 3..5, rows 3..5
    const struct {
        std::int32_t i, j;
        CellEdge edge;
        bool allowed;
    } cases[] = {
        {4, 4, CellEdge::Top, false},    {4, 4, CellEdge::Left, false},   // inside
        {4, 5, CellEdge::Top, true},     {4, 5, CellEdge::Bottom, false}, // top row
        {4, 3, CellEdge::Bottom, true},  {4, 3, CellEdge::Top, false},    // bottom row
        {3, 4, CellEdge::Left, true},    {3, 4, CellEdge::Right, false},  // left column
        {5, 4, CellEdge::Right, true},   {5, 4, CellEdge::Left, false},   // right column
        {5, 5, CellEdge::Top, true},     {5, 5, CellEdge::Right, true},   {5, 5, CellEdge::Left, false},
        {5, 5, CellEdge::Bottom, false}, {3, 3, CellEdge::Left, true},    {3, 3, CellEdge::Top, false},
        {3, 5, CellEdge::Top, true},     {3, 5, CellEdge::Right, false},  {5, 3, CellEdge::Bottom, true},
        {5, 3, CellEdge::Left, false},
    };
    for (const auto& c : cases) {
        const BuildingCell cell(c.i, c.j, c.edge);
        EXPECT_EQ(base->IsWallClearOfFurniture(&Of(kWall1), &cell), c.allowed) << cell.Key();
        // Every cell has a level-1 floor and no wall stands yet, so the furniture rule alone
        // decides the full check and the two results must match.
        EXPECT_EQ(base->IsCanBuilConstructionOnCell(&Of(kWall1), &cell), c.allowed) << cell.Key();
    }
    base->ClearItems();
    Floors(2, 4, 6, 6);
    Place(*base, kStool, 3, 6);
    const BuildingCell besideStool(3, 6, CellEdge::Left);
    EXPECT_TRUE(base->IsWallClearOfFurniture(&Of(kWall1), &besideStool)) << "a one-cell item is never cut";
}

// The same cut seen from the other side: the walls stand first and the furniture is asked about.
// The rule looks only at walls, so no floors are needed.
TEST_F(BuildingItemsModelTest, FurnitureMustNotStandAcrossAWall) {
    // A 1 x 3 table anchored at (4, 6) covers columns 2..4 of row 6.
    const BuildingCell anchor(4, 6);
    // The table has two inner edges, between columns 2 and 3 and between 3 and 4, and each is
    // tried under both of its addresses. With a single row, Top and Bottom lie on the outline and
    // cannot cut it.
    const struct {
        std::int32_t i;
        CellEdge edge;
        bool allowed;
    } rowCases[] = {
        {2, CellEdge::Right, false}, {2, CellEdge::Left, true}, {3, CellEdge::Left, false}, {3, CellEdge::Right, false},
        {3, CellEdge::Top, true},    {4, CellEdge::Left, false}, {4, CellEdge::Right, true}, {2, CellEdge::Bottom, true},
    };
    for (const auto& c : rowCases) {
        base->ClearItems();
        Place(*base, kWall1, c.i, 6, c.edge);
        EXPECT_EQ(base->IsFurnitureClearOfWalls(&Of(kTable), &anchor), c.allowed) << c.i << " " << game::CellEdgeName(c.edge);
    }
    // A 3 x 3 footprint: a wall strictly inside refuses on any edge; the outer edges are free.
    const BuildingCell shelf(5, 5);
    // The shelf covers 3..5 both ways. Top of (5, 3) parts rows 3 and 4 and is refused, while
    // Right of the same cell lies on the outline and is allowed.
    const struct {
        std::int32_t i, j;
        CellEdge edge;
        bool allowed;
    } squareCases[] = {
        {4, 4, CellEdge::Bottom, false}, {4, 5, CellEdge::Top, true},   {4, 5, CellEdge::Left, false},
        {3, 4, CellEdge::Left, true},    {5, 3, CellEdge::Right, true}, {5, 3, CellEdge::Top, false},
        {6, 4, CellEdge::Left, true},  // the outer edge under its other address, anchored outside
    };
    for (const auto& c : squareCases) {
        base->ClearItems();
        Place(*base, kWall1, c.i, c.j, c.edge);
        EXPECT_EQ(base->IsFurnitureClearOfWalls(&Of(kShelf), &shelf), c.allowed) << BuildingCell(c.i, c.j, c.edge).Key();
    }
    EXPECT_TRUE(base->IsFurnitureClearOfWalls(&Of(kStool), &anchor));
}

TEST_F(BuildingItemsModelTest, OverlapsAndFreeGround) {
    Place(*base, kBigFloor, 3, 3);  // columns and rows 2..3
    // A second 2 x 2 floor at (4, 4) covers 3..4 and shares the cell (3, 3), so it crosses; at (5,
    // 5) it covers 4..5 and shares none.
    const struct {
        std::int32_t id;
        BuildingCell cell;
        bool crossing;
    } cases[] = {
        {kBigFloor, {4, 4}, true}, {kBigFloor, {5, 5}, false}, {kFloor1, {2, 2}, true},
        {kFloor1, {4, 3}, false},  {kStool, {2, 2}, false},    // furniture meets only furniture
    };
    for (const auto& c : cases) EXPECT_EQ(base->IsCrossConstruction(&Of(c.id), &c.cell), c.crossing) << c.cell.Key();

    Place(*base, kStool, 8, 8);
    Place(*base, kWall1, 9, 8, CellEdge::Top);
    // onWall names the Left edge although the wall stands on Top: the free-ground rule asks about
    // the whole cell, not about one edge.
    const BuildingCell onStool(8, 8), onWall(9, 8, CellEdge::Left), empty(10, 10);
    EXPECT_FALSE(base->IsFreeGround(&Of(kBikeFrame), &onStool));
    EXPECT_TRUE(base->IsFreeGround(&Of(kBikeFrame), &onWall)) << "only walls may stand there";
    EXPECT_FALSE(base->IsFreeGround(&Of(kWall1), &onWall)) << "a wall needs the cell empty";
    EXPECT_TRUE(base->IsFreeGround(&Of(kWall1), &empty));
    // This rule also accepts a cell with a floor on it. Walls are still tolerated and furniture
    // still refuses.
    const BuildingCell onFloor(3, 3);
    EXPECT_TRUE(base->IsFreeForGroundOrFloor(&Of(kBikeFrame), &onFloor));
    EXPECT_TRUE(base->IsFreeForGroundOrFloor(&Of(kBikeFrame), &onWall));
    EXPECT_FALSE(base->IsFreeForGroundOrFloor(&Of(kBikeFrame), &onStool));
}

// A missing argument must give a refusal and one logged error. The messages are compared as a
// whole list, so the order of the calls below matters.
TEST_F(BuildingItemsModelTest, MissingArgumentsAreLoggedAndRefused) {
    ExpectError("== null");
    const BuildingCell cell(1, 1);
    EXPECT_FALSE(base->IsEnoughNecessaryConstructions(nullptr, &cell));
    EXPECT_FALSE(base->IsEnoughNecessaryConstructions(&Of(kChest), nullptr));
    // For this rule false means that nothing overlaps, so here a missing blueprint does not read
    // as an obstacle.
    EXPECT_FALSE(base->IsCrossConstruction(nullptr, &cell)) << "not crossing";
    EXPECT_FALSE(base->IsCanBuilConstructionOnCell(&Of(kWall1), nullptr));
    // CanBuildOnCell asks for the supports first and stops at that refusal, so the only message it
    // leaves carries the name of that rule.
    EXPECT_FALSE(base->CanBuildOnCell(nullptr, &cell));
    const std::vector<std::string> expected = {
        "IsEnoughNecessaryConstructions buildBlueprint == null", "IsEnoughNecessaryConstructions cell == null",
        "IsCrossConstruction buildBlueprint == null", "IsCanBuilConstructionOnCell cell == null",
        "IsEnoughNecessaryConstructions buildBlueprint == null"};
    std::vector<std::string> logged;
    for (const auto& entry : log.Errors()) logged.push_back(entry.message);
    EXPECT_EQ(logged, expected);

    // An item that lost its blueprint is logged by the rule and skipped.
    Place(*base, kFloor1, 1, 1).BlueprintName = "Gone";
    EXPECT_FALSE(base->IsFloorUnderFurniture(cell));
    // The piece is still in the model, but without a blueprint the rule cannot tell its kind.
    EXPECT_EQ(log.Errors().back().message, "IsFloorUnderFurniture BuildingInventoryItem == null");
}

// The layout has 4 floors, one wall, one chest, one frame and one bike, 8 items in all. The frame
// and the bike count with the furniture, which makes 3 there.
TEST_F(BuildingItemsModelTest, CountsAndBlueprintLookups) {
    PartsHeard heard(bus);
    Floors(1, 2, 1, 2);
    Place(*base, kWall1, 1, 1, CellEdge::Top);
    Place(*base, kChest, 2, 2);
    Place(*base, kBikeFrame, 5, 5);
    Place(*base, kBike, 6, 5);
    EXPECT_EQ(base->CountItems(), 8);
    EXPECT_EQ(base->CountFloors(), 4);
    EXPECT_EQ(base->CountConstructions(), 1);
    EXPECT_EQ(base->CountItemsOfBlueprint(kFloor1), 4);
    EXPECT_EQ(base->GetFurnitureAndVehicles().size(), 3u);
    EXPECT_TRUE(base->HasFloorAt(2, 1));
    EXPECT_FALSE(base->HasFloorAt(3, 1));
    // The wall stands on Top and the question names Bottom, so the edge plays no part in this
    // lookup.
    EXPECT_TRUE(base->HasConstructionOnCell(BuildingCell(1, 1, CellEdge::Bottom)));
    EXPECT_TRUE(base->IsFloorUnderFurniture(BuildingCell(1, 1))) << "the chest covers columns and rows 1..2";
    EXPECT_FALSE(base->IsFloorUnderFurniture(BuildingCell(3, 1)));
    // The part id is the name of the construction type, so the bike frame is announced as
    // Furniture and only the finished bike as VehicleCompleted.
    EXPECT_EQ(heard.parts, (std::vector<std::string>{"Floorx1", "Floorx1", "Floorx1", "Floorx1", "Constructionx1",
                                                     "Furniturex1", "Furniturex1", "VehicleCompletedx1"}));

    EXPECT_EQ(base->GetCountBuildedBlueprint(Of(kBike)), 2) << "every part with the assembled name";
    // The floor has no assembled name, so only pieces of its own blueprint are counted.
    EXPECT_EQ(base->GetCountBuildedBlueprint(Of(kFloor1)), 4);
    // The way up goes through the shared AssembledName to the higher level, from the frame at
    // level 1 to the bike at level 2.
    EXPECT_EQ(game::BuildingItemsModel::GetAssembledBlueprint(Of(kBikeFrame)), &Of(kBike));
    EXPECT_EQ(game::BuildingItemsModel::GetAssembledBlueprint(Of(kBike)), nullptr) << "no higher level";
    EXPECT_EQ(game::BuildingItemsModel::GetImprovedBlueprint(Of(kWall1)), &Of(kWall2));
    EXPECT_EQ(game::BuildingItemsModel::GetImprovedBlueprint(Of(kWall2)), nullptr);
    EXPECT_EQ(game::BuildingItemsModel::GetImprovedBlueprint(Of(kBike)), nullptr) << "vehicles do not improve";
    EXPECT_EQ(game::BuildingItemsModel::GetBuildingBlueprints().size(), 5u);
    // The argument picks a level, and kFloor0 is the only building blueprint of level 0.
    EXPECT_EQ(game::BuildingItemsModel::GetBuildingBlueprints(0).size(), 1u);
    EXPECT_EQ(game::BuildingItemsModel::GetFurnitureBlueprints().size(), 5u);
}

// kWall2 costs 4 planks and one kWall1. The form with two blueprints asks whether the first can be
// improved into the second and leaves the first out of the price, so 4 planks and no wall are
// enough to improve but not to build.
TEST_F(BuildingItemsModelTest, ResourcesComeFromTheHomeStorage) {
    HomeStorage storage;
    EXPECT_FALSE(base->IsEnoughResources(Of(kWall2))) << "no home storage: nothing is held";
    base->SetHomeStorage(&storage);
    const struct {
        std::uint32_t planks, walls;
        bool enough, improving;
    } cases[] = {{0, 0, false, false}, {3, 1, false, false}, {4, 0, false, true}, {4, 1, true, true}};
    for (const auto& c : cases) {
        storage.counts = {{kPlanks, c.planks}, {kWall1, c.walls}};
        EXPECT_EQ(base->IsEnoughResources(Of(kWall2)), c.enough) << c.planks << " " << c.walls;
        EXPECT_EQ(base->IsEnoughResources(Of(kWall1), Of(kWall2)), c.improving) << "the old wall is not asked for";
    }
    // Neither planks nor the old wall are held now, so only the finished kWall2 can make this
    // true.
    storage.counts = {{kWall2, 1}};
    EXPECT_TRUE(base->IsEnoughResources(Of(kWall2))) << "the result itself is held";
    // The storage is a local that ends with this test while the model lives on in the fixture, so
    // the pointer has to be withdrawn first.
    base->SetHomeStorage(nullptr);
}

// Each change asks for a save, but the requests of one frame are joined: three floors lead to a
// single write, and the store stays untouched until the next frame.
TEST_F(BuildingItemsModelTest, ChangesOfOneFrameSaveOnceInTheNext) {
    const std::string before = game::PrefsStore::GetString("buildingCollection");
    Place(*base, kFloor1, 1, 1);
    Place(*base, kFloor1, 2, 1);
    Place(*base, kFloor1, 3, 1);
    EXPECT_EQ(base->SaveCount(), 0u);
    EXPECT_EQ(game::PrefsStore::GetString("buildingCollection"), before);
    Step();
    EXPECT_EQ(base->SaveCount(), 1u);
    EXPECT_EQ(StoredCount(), 3u);
    base->RemoveItem(base->Items().front().get());
    // Removing null is no change. One real removal and two frames must bring the save count to 2
    // and no further.
    base->RemoveItem(nullptr);
    Step(2);
    EXPECT_EQ(base->SaveCount(), 2u);
    EXPECT_EQ(StoredCount(), 2u);

    // A save queued by a base that is gone does nothing.
    Place(*base, kFloor1, 9, 9);
    // The floor at (9, 9) has a save waiting when the model goes away. The queued work must notice
    // this and leave the two stored items alone.
    base.reset();
    Step();
    EXPECT_EQ(StoredCount(), 2u);
}

// Loading drops a piece whose blueprint name is unknown, but that does not count as a change. The
// stored text stays as it was until a real change writes the shortened list.
TEST_F(BuildingItemsModelTest, ItemsWithoutBlueprintAreDroppedAtLoadAndSavedWithTheNextChange) {
    game::BuildingCollectionStorage saved;
    saved.BuildingItems.push_back(Item(kFloor1, 1, 1));
    saved.BuildingItems.push_back(Item(kFloor1, 2, 1));
    saved.BuildingItems.back()->BlueprintName = "Floor of old";
    saved.Save();
    const std::string text = game::PrefsStore::GetString("buildingCollection");
    // The message gives the blueprint name and then the key; the piece at i = 2, j = 1 is spelled
    // 1_2.
    ExpectError("Missing Floor of old Floor of old_1_2_Left");

    auto loaded = MakeModel();
    EXPECT_EQ(loaded->CountItems(), 1);
    Step();
    EXPECT_EQ(game::PrefsStore::GetString("buildingCollection"), text) << "not written back by itself";
    Place(*loaded, kWall1, 1, 1, CellEdge::Top);
    Step();
    // The floor that was kept and the new wall make two; the dropped floor is no longer written.
    EXPECT_EQ(StoredCount(), 2u);

    // Without a catalogue the items are kept and judged when the section loads.
    saved.Save();
    inventory.Unbind();
    auto early = MakeModel();
    // With no catalogue to ask, an unknown name cannot be told from a known one, so both pieces
    // stay.
    EXPECT_EQ(early->CountItems(), 2);
    // Bound again before Load, so that this time the names can be looked up and the unknown one is
    // dropped.
    inventory.Bind();
    early->Load();
    EXPECT_EQ(early->CountItems(), 1);
}

} // namespace
} // namespace buildingtest
