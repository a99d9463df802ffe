// The location records, the entity that joins them and the map grid: index and
// position maths, position texts, condition splitting, new-record defaults, the
// full grid, and the asset look-ups by name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/map/locations/LocationEntity.h"
#include "game/map/locations/LocationsAssetsCollection.h"
#include "game/map/locations/MapGridData.h"
#include "game/map/locations/NeighboursNamesAssetsCollection.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace gametest {
namespace {

using game::GridCell;
using game::LocationEntity;
using game::LocationSaveData;
using game::LocationsConfig;
using game::MapGridData;

// Checks the map's data types without a scene, from cell arithmetic up to the entity and the
// look-ups of assets by name. The grid turns signed cells around the centre into indices and
// positions, and the position text functions carry such positions in and out of records. An entity
// joins a config row, a save record and an optional view row, and it shares the record with its
// owner, so changes pass both ways. Tests that draw at random install a seeded source before the
// first draw, so their runs repeat.
TEST(MapGridData, IndexAndPositionOfCells) {
    const MapGridData grid(13, 250);
    struct Case {
        GridCell cell;
        std::int32_t index;
        platform::Vector2 position;
    };
    // With 13 cells a side the centre offset is 6 and x is the major axis: index = (x + 6) * 13 +
    // (y + 6). Cell {1, -2} gives 7 * 13 + 4 = 95, and its position is the cell times 250, so
    // {250, -500}.
    const Case cases[] = {{{0, 0}, 84, {0, 0}},
                          {{-6, -6}, 0, {-1500, -1500}},
                          {{6, 6}, 168, {1500, 1500}},
                          {{1, -2}, 95, {250, -500}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(grid.IndexOf(c.cell), c.index);
        EXPECT_EQ(grid.CellAt(c.index), c.cell);
        EXPECT_EQ(grid.CellToPosition(c.cell), c.position);
        EXPECT_EQ(grid.PositionToCell(c.position), c.cell);
    }
    // Positions between cell centres are cut towards zero, neither rounded nor floored: -260 / 250
    // = -1.04 gives -1, and 249 / 250 gives 0.
    EXPECT_EQ(grid.PositionToCell({-260, 260}), (GridCell{-1, 1}));
    EXPECT_EQ(grid.PositionToCell({249, 0}), (GridCell{0, 0}));
    EXPECT_EQ(grid.Cells().size(), 169u);
}

// The counts fill the grid exactly: one cell for home and 167 draws take 168 of the 169 cells,
// which makes the last draw predictable whatever the seed.
TEST(MapGridData, RandomCellsAvoidTakenOnesAndAFullGridGivesNone) {
    platform::RandomSource source(7);
    platform::ScopedRandomSource seeded(source);
    MapGridData grid(13, 250);
    ASSERT_TRUE(grid.Occupy({0, 0}, "HomeLocation"));
    for (int i = 0; i < 167; ++i) {
        const auto cell = grid.TakeRandomCell("Site" + std::to_string(i));
        ASSERT_TRUE(cell);
        ASSERT_NE(*cell, (GridCell{0, 0})) << "a taken cell is never drawn";
    }
    // One cell left: it is the one returned.
    std::int32_t freeIndex = -1;
    // A cell without an occupant is free. Exactly one is left here, so the scan needs no early
    // exit.
    for (const auto& cell : grid.Cells())
        if (!cell.Occupant) freeIndex = cell.Cell;
    ASSERT_GE(freeIndex, 0);
    EXPECT_EQ(grid.TakeRandomCell("Last"), grid.CellAt(freeIndex));
    // A full grid has to answer with no cell instead of searching on for a free one.
    EXPECT_EQ(grid.TakeRandomCell("NoRoom"), std::nullopt);

    // {10, 240} lies in cell {0, 0}, since both values are below 250. As this is now the only free
    // cell, the next draw must return it.
    EXPECT_TRUE(grid.Release({10, 240}));
    EXPECT_EQ(grid.TakeRandomCell("Again"), (GridCell{0, 0})) << "released by a position inside the cell";
    // Cells run from -6 to 6, so 7 is outside, and so is 1750 / 250 = 7 below. Both calls report
    // false and do not throw.
    EXPECT_FALSE(grid.Occupy({7, 0}, "Off"));
    EXPECT_FALSE(grid.Release({1750, 0}));
}

TEST(LocationPosition, TextsReadAndWriteTheInvariantWay) {
    struct Case {
        const char* text;
        std::optional<platform::Vector2> position;
    };
    // The separator is a semicolon and the decimal mark a point in any locale. Further fields are
    // ignored, but a missing or unreadable number rejects the whole text: "12,5;3" does not become
    // 12.
    const Case cases[] = {{"250;-500", platform::Vector2(250, -500)},
                          {"12.5;0.25", platform::Vector2(12.5f, 0.25f)},
                          {"1;2;3", platform::Vector2(1, 2)},
                          {"", std::nullopt},
                          {"250", std::nullopt},
                          {"12,5;3", std::nullopt},
                          {"a;b", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(game::ParseLocationPosition(c.text), c.position) << c.text;
    EXPECT_EQ(game::FormatLocationPosition({250, -500}), "250;-500");
    // Numbers are written in short form, so 0.1f does not come out with its binary rounding
    // digits.
    EXPECT_EQ(game::FormatLocationPosition({0.1f, -1.5f}), "0.1;-1.5");
}

TEST(LocationEntity, JoinsRowRecordAndViewRow) {
    LocationsConfig row;
    row.LocationId = "OldMill";
    row.LocationType = game::LocationType::QuestLocation;
    struct Case {
        const char* conditions;
        std::optional<std::vector<std::string>> ids;
    };
    // An empty text means no conditions at all, not a list with one empty id. Once there is text,
    // empty parts are kept, so "Lvl3;" splits into two entries and a stray separator stays visible
    // to the caller.
    const Case cases[] = {{"", std::nullopt},
                          {"Lvl3", std::vector<std::string>{"Lvl3"}},
                          {"Lvl3;;Moto", std::vector<std::string>{"Lvl3", "", "Moto"}},
                          {"Lvl3;", std::vector<std::string>{"Lvl3", ""}}};
    for (const Case& c : cases) {
        row.Conditions = c.conditions;
        LocationSaveData record("OldMill", "CommonView");
        EXPECT_EQ(LocationEntity(row, record, nullptr).Conditions(), c.ids) << c.conditions;
    }

    // The second argument is the view name, which the entity returns below; the record's own Name
    // stays empty.
    LocationSaveData record("OldMill", "CommonView");
    EXPECT_EQ(record.ExpireTime, 0);
    EXPECT_EQ(record.Cooldown, -1);
    EXPECT_EQ(record.State, game::LocationState::IsNotActive);
    EXPECT_TRUE(record.IsNewSave);
    EXPECT_EQ(record.VisitCount, 0);
    EXPECT_EQ(record.Name, "");
    EXPECT_EQ(record.PositionText, "");

    LocationEntity entity(row, record, nullptr);
    EXPECT_EQ(entity.ViewName(), "CommonView");
    EXPECT_EQ(entity.Position(), platform::Vector2(0, 0));
    // Changed after the entity was built, to show that the position is worked out from the record
    // at each call and not kept from construction.
    record.PositionText = "250;-500";
    EXPECT_EQ(entity.Position(), platform::Vector2(250, -500)) << "the entity reads the shared record";
    record.PositionText = "250";
    EXPECT_EQ(entity.Position(), platform::Vector2(0, 0)) << "a text that does not read is not placed";
    // The other direction: a setter on the entity writes into the record that will be saved.
    entity.SetVisitCount(4);
    EXPECT_EQ(record.VisitCount, 4);

    // Without a view row the entity still returns view parameters, filled with defaults, so
    // callers need no null check.
    EXPECT_EQ(entity.ViewParameters().Indicator, game::IndicatorType::None);
    EXPECT_FALSE(entity.ViewParameters().ShowIfUnavailable);
    EXPECT_TRUE(entity.IsSpawnedKind());
    entity.SetWindowType(game::WindowType::Way);
    EXPECT_FALSE(entity.IsCanWalk()) << "the entity's own setter leaves IsCanWalk to the model";

    game::LocationViewParametersConfig view;
    view.LocationId = "OldMill";
    view.Indicator = game::IndicatorType::Warning;
    view.ShowIfUnavailable = true;
    view.Complexity = 2;
    const LocationEntity withView(row, record, &view);
    EXPECT_EQ(withView.ViewParameters().Indicator, game::IndicatorType::Warning);
    EXPECT_EQ(withView.ViewParameters().LocationId, game::LocationsId("OldMill"));
    EXPECT_EQ(withView.ViewParameters().Complexity, 2);
}

// The window parameter holds one value of varying type. Asking for the vehicle while a number is
// stored gives None, but asking for the number while a string is stored throws, so the window type
// must be known before RequiredValue is called.
TEST(LocationEntity, WindowParameterReadsAsTheAskedType) {
    LocationsConfig row;
    row.LocationId = "SilentFarm";
    LocationSaveData record("SilentFarm", "");
    LocationEntity entity(row, record, nullptr);
    entity.SetWindowParameter(std::int32_t{3});
    EXPECT_EQ(entity.RequiredValue(), 3);
    EXPECT_EQ(entity.RequiredVehicle(), game::TransportType::None);
    entity.SetWindowParameter(std::string("way"));
    EXPECT_THROW(entity.RequiredValue(), std::bad_any_cast);
}

TEST(LocationsAssetsCollection, LooksUpByNameAndBuildsKeys) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    game::LocationsAssetsCollection assets;
    // Look-ups compare the last part of the path, so "HomeView" finds "Map/Views/HomeView".
    assets.locationViews = {"Map/Views/CommonView", "Map/Views/HomeView"};
    assets.loadingScreens = {"Sprites/Loading/Loading_Home", "Sprites/Loading/Loading_Wilds"};
    assets.indicators = {"Map/Indicators/HomeIndicator"};

    EXPECT_EQ(*assets.GetLocationView("HomeView"), "Map/Views/HomeView");
    EXPECT_EQ(assets.GetLocationView(""), nullptr);
    EXPECT_EQ(assets.GetLocationView("Castle"), nullptr);
    EXPECT_EQ(*assets.GetLoadingScreen("Loading_Wilds"), "Sprites/Loading/Loading_Wilds");
    // An unknown loading screen falls back to the first in the list and is logged, whereas an
    // unknown view or indicator gives null.
    EXPECT_EQ(*assets.GetLoadingScreen("Loading_Moon"), "Sprites/Loading/Loading_Home") << "the first picture";
    // The name sought is the enum value's name followed by "Indicator", so Home finds
    // HomeIndicator.
    EXPECT_EQ(*assets.GetIndicator(game::IndicatorType::Home), "Map/Indicators/HomeIndicator");
    EXPECT_EQ(assets.GetIndicator(game::IndicatorType::Die), nullptr);
    EXPECT_TRUE(log.Contains("locationPrefabView not Found Castle"));
    EXPECT_TRUE(log.Contains("Sprite not Found Loading_Moon"));
    EXPECT_TRUE(log.Contains("Indicator not Found Die"));

    // A second path that ends in the same name makes the look-up ambiguous, and it throws instead
    // of taking the first match.
    assets.locationViews.push_back("Other/CommonView");
    EXPECT_THROW(assets.GetLocationView("CommonView"), platform::InvalidOperationError);

    EXPECT_EQ(game::LocationsAssetsCollection::NameKey("OldMill"), "Destinations_Name/OldMill");
    EXPECT_EQ(game::LocationsAssetsCollection::GetEventLabelKey("PlaneCrash"), "Event_Popup/PlaneCrash_Label");
    EXPECT_EQ(game::LocationsAssetsCollection::GetEventDescriptionKey("PlaneCrash"),
              "Event_Popup/PlaneCrash_Description");
}

// The draw leaves out the last entry, so of three names two can appear. With 200 draws from the
// fixed seed, the exact set proves both that each of these turns up and that "Ironjaw" does not.
TEST(NeighboursNamesAssetsCollection, NeverDrawsTheLastEntry) {
    platform::RandomSource source(11);
    platform::ScopedRandomSource seeded(source);
    game::NeighboursNamesAssetsCollection names;
    names.names = {"Ashfall", "Grit", "Ironjaw"};
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(names.GetRandomName());
    EXPECT_EQ(drawn, (std::set<std::string>{"Ashfall", "Grit"}));
}

} // namespace
} // namespace gametest
