// The locations model: records made at the first start, lookups with the home
// fallback, save marks and one save per frame, the checks of the rows when the
// balance is injected and of the saved records when they are read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/balance/BalanceRowType.h"
#include "game/core/GameClock.h"
#include "game/map/locations/LocationRowsCheck.h"
#include "platform/codec/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/map/MapWorld.h"

namespace gametest {
namespace {

using game::LocationState;
using game::LocationType;

// Keeps the order of the entities, so the comparisons below check the order of a list as well as
// its content.
std::vector<std::string> Ids(const std::vector<game::LocationEntity*>& entities) {
    std::vector<std::string> ids;
    for (const auto* entity : entities) ids.push_back(entity->LocationId());
    return ids;
}

class LocationsModelTest : public MapWorld {};

TEST_F(LocationsModelTest, FirstStartMakesOneNewRecordPerRowAndKeepsRecordsOfRemovedRows) {
    // Written to the preferences before the model is made, because the model reads its saved
    // records while it is being set up.
    game::LocationData stored;
    stored.Locations.emplace_back("Gone", "OldView");
    stored.Locations.back().VisitCount = 2;
    platform::PlayerPrefs::SetString("Scripts.Map.MVC.Model.Location.LocationData", platform::Json::Write(stored));

    game::LocationsModel& model = MakeModel();
    // Entities follow the rows and records follow the save: 7 rows give 7 entities, while the 7
    // new records join the stored one to make 8.
    ASSERT_EQ(model.Locations().size(), 7u);
    ASSERT_EQ(model.Data().Locations.size(), 8u);
    // The stored record keeps its place at the front, so the new ones are added behind it.
    EXPECT_EQ(model.Data().Locations.front().LocationId, "Gone") << "a record without a row stays untouched";
    for (const auto& entity : model.Locations()) {
        SCOPED_TRACE(entity->LocationId());
        EXPECT_EQ(entity->ExpireTime(), 0);
        // The two empty values differ: no cooldown is -1, no expiry is 0.
        EXPECT_EQ(entity->Cooldown(), -1);
        EXPECT_EQ(entity->State(), LocationState::IsNotActive);
        EXPECT_TRUE(entity->IsNewSave());
        EXPECT_EQ(entity->ViewName(), "CommonView");
        // Compares addresses, not content. A change made through the entity is therefore seen by
        // the model and goes into its next save, with no copy to keep in step.
        EXPECT_EQ(&entity->Record(), &model.GetData(entity->LocationId())) << "the entity shares the saved record";
    }
    EXPECT_EQ(Ids(model.FloorLocations()), (std::vector<std::string>{"BunkerFloor1", "BunkerFloor2"}));
    EXPECT_EQ(Ids(model.ResourcesLocations()), (std::vector<std::string>{"TimberYard"}));
    EXPECT_TRUE(model.EventLocations().empty());
    EXPECT_EQ(counter.saves, 0) << "new records wait for the first change";
}

TEST_F(LocationsModelTest, SettersMarkTheModelAndOneSaveServesTheFrame) {
    game::LocationsModel& model = MakeModel();
    // Five changes follow without a frame between them. They just mark the model, and the one Step
    // after them writes a single save.
    model.SetPosition("OldMill", {250, -500});
    model.SetName("OldMill", "Destinations_Name/OldMill");
    model.SetExpireTime("OldMill", 42);
    model.SetState("OldMill", LocationState::IsActive);
    model.SetEventLocation(game::LocationsId("PineHollow"));
    EXPECT_TRUE(model.IsChanged());
    Step();
    EXPECT_EQ(counter.saves, 1);
    // The position is kept as text with a semicolon between x and y, and the entity reads the same
    // text back as a vector.
    EXPECT_EQ(model.GetData("OldMill").PositionText, "250;-500");
    EXPECT_EQ(model.GetLocation("OldMill")->Position(), platform::Vector2(250, -500));
    EXPECT_EQ(model.EventLocation(), std::optional<std::string>("PineHollow"));

    // The state is already active, so this call changes nothing and must not mark the model. The
    // three calls after it set values that are not part of the saved record.
    model.SetState("OldMill", LocationState::IsActive);
    model.SetCanEnter("OldMill", true);
    model.SetRunValue("OldMill", 12);
    model.SetWindowType(*model.GetLocation("OldMill"), game::WindowType::Way);
    Step();
    EXPECT_EQ(counter.saves, 1) << "an unchanged state and run-time values cause no save";
    // Whether a site can be walked to follows its window type: true for Way and false again for
    // Lvl.
    EXPECT_TRUE(model.GetLocation("OldMill")->IsCanWalk());
    model.SetWindowType(*model.GetLocation("OldMill"), game::WindowType::Lvl);
    EXPECT_FALSE(model.GetLocation("OldMill")->IsCanWalk());

    struct Case {
        bool value;
        std::int32_t visitsAfter;
    };
    // Marks the model without a Step, so the first case below saves this change together with its
    // own and still counts one save.
    model.SetNewSave("OldMill", false);
    model.GetLocation("OldMill")->SetVisitCount(3);
    // The first true resets the 3 visits to 0. The second true changes nothing and false leaves
    // the count at 0, yet each of the three calls costs one save.
    const Case cases[] = {{true, 0}, {true, 0}, {false, 0}};
    for (const Case& c : cases) {
        const int before = counter.saves;
        model.SetNewSave("OldMill", c.value);
        Step();
        EXPECT_EQ(model.GetData("OldMill").VisitCount, c.visitsAfter);
        EXPECT_EQ(counter.saves, before + 1) << "SetNewSave marks even without a change";
    }
    // Sets the count again to show the other half of the rule: clearing the mark keeps the visits,
    // and only setting it resets them.
    model.GetLocation("OldMill")->SetVisitCount(3);
    model.SetNewSave("OldMill", false);
    EXPECT_EQ(model.GetData("OldMill").VisitCount, 3);

    // Reads the stored text itself, so the check covers what a later start would load and not just
    // the model in memory.
    const std::string saved = platform::PlayerPrefs::GetString("Scripts.Map.MVC.Model.Location.LocationData");
    EXPECT_NE(saved.find("\"PositionText\":\"250;-500\""), std::string::npos) << saved;
}

TEST_F(LocationsModelTest, CooldownCountsFromNowAndNotificationsListIds) {
    game::LocationsModel& model = MakeModel();
    model.StartCooldown("OldMill");
    // The row's cooldown is 60 seconds, which makes 600,000,000 ticks. The exact comparison needs
    // a clock that stands still between the two readings.
    EXPECT_EQ(model.GetData("OldMill").Cooldown, game::GameClock::NowTicksStatic() + 60 * 10'000'000LL);
    model.ClearCooldown("OldMill");
    EXPECT_EQ(model.GetData("OldMill").Cooldown, -1);
    // GetData throws for an unknown id, while GetLocation falls back to the home location; callers
    // of the two must handle a missing id differently.
    EXPECT_THROW(model.GetData("Nowhere"), platform::InvalidOperationError);

    const auto& mill = *model.GetLocation("OldMill");
    // Two notifications and one withdrawal leave a single id: the repeat adds no second entry, and
    // passing false does not take the first one out.
    model.SetNotified(mill, true);
    model.SetNotified(mill, true);
    model.SetNotified(mill, false);
    EXPECT_EQ(model.Notifications().LocationIds, (std::vector<std::string>{"OldMill"}));
}

TEST_F(LocationsModelTest, UnknownIdsGiveTheHomeLocationAndSaySo) {
    game::LocationsModel& model = MakeModel();
    // All three are announced ahead of the lookups that log them; the log is then checked after
    // each lookup to see which one wrote what.
    ExpectError("Can't find Nowhere");
    ExpectError("Sequence contains no matching element");
    ExpectError("GetLocationEntity  Nowhere not Found");
    EXPECT_EQ(model.GetLocation("Nowhere")->LocationId(), "HomeLocation");
    EXPECT_TRUE(log.Contains("Can't find Nowhere"));
    EXPECT_EQ(model.GetLocationEntity("Nowhere")->LocationId(), "HomeLocation");
    EXPECT_TRUE(log.Contains("GetLocationEntity  Nowhere not Found"));
    EXPECT_EQ(model.GetLocationEntity("OldMill")->LocationId(), "OldMill");

    // The buffer starts with an entry of its own to show that the children are appended and the
    // old content stays. A caller that reuses a buffer has to clear it first.
    std::vector<game::LocationEntity*> buffer{model.GetLocation("OldMill")};
    EXPECT_EQ(Ids(model.GetChildren("Bunker", buffer)),
              (std::vector<std::string>{"OldMill", "BunkerFloor1", "BunkerFloor2"}));
    // A configured position gives a grid cell, here column 2 and row -3. A row without one gives
    // no value, which is not the same as cell 0;0.
    EXPECT_EQ(model.GetConfigCell("OldMill"), (game::GridCell{2, -3}));
    EXPECT_EQ(model.GetConfigCell("Bunker"), std::nullopt);
}

TEST_F(LocationsModelTest, WithoutAHomeLocationTheFallbackIsNone) {
    ExpectError("Can't find Nowhere");
    ExpectError("Sequence contains no matching element");
    ExpectError("GetLocationEntity  Nowhere not Found");
    // The table holds a single row and no home, so the fallback has nothing to return. Both
    // lookups then give null, which callers must be ready for.
    game::LocationsModel& model = MakeModel({Row("OldMill")});
    EXPECT_EQ(model.GetLocation("Nowhere"), nullptr);
    EXPECT_EQ(model.GetLocationEntity("Nowhere"), nullptr);
}

TEST_F(LocationsModelTest, SavedRecordsThatRepeatAnIdOrDoNotReadKeepTheFirstAndCountAsNotPlaced) {
    game::LocationData stored;
    // The two records of the mill differ in their visits, 5 and 9, so the count shows later which
    // one survived.
    stored.Locations.emplace_back("OldMill", "CommonView");
    stored.Locations.back().VisitCount = 5;
    // One number without a semicolon is no position.
    stored.Locations.back().PositionText = "500";
    stored.Locations.emplace_back("OldMill", "CommonView");
    stored.Locations.back().VisitCount = 9;
    // A sound record beside the faulty ones: its position must come through unchanged.
    stored.Locations.emplace_back("PineHollow", "CommonView");
    stored.Locations.back().PositionText = "-250;750";
    platform::PlayerPrefs::SetString("Scripts.Map.MVC.Model.Location.LocationData", platform::Json::Write(stored));
    ExpectError("holds a second record of OldMill");
    ExpectError("the position '500' of OldMill does not read");

    game::LocationsModel& model = MakeModel();
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Contains("Scripts.Map.MVC.Model.Location.LocationData")) << "the log names the saved key";
    EXPECT_EQ(model.GetLocation("OldMill")->VisitCount(), 5) << "the first record is kept";
    // The unreadable text is cleared, so the site counts as not placed, while the rest of its
    // record, such as the 5 visits, is kept.
    EXPECT_EQ(model.GetLocation("OldMill")->PositionText(), "");
    EXPECT_EQ(model.GetLocation("PineHollow")->Position(), platform::Vector2(-250, 750));
    // Three stored records lose the repeated one, and the 5 rows without a record get new ones: 2
    // and 5 make 7.
    EXPECT_EQ(model.Data().Locations.size(), 7u);
    EXPECT_FALSE(model.IsChanged()) << "the repaired records were saved in the first frame";
    game::LocationData saved;
    // Reads the save back and compares it whole, which shows that the repair reached the
    // preferences and will not be needed again at the next start.
    platform::Json::ReadInto(platform::PlayerPrefs::GetString("Scripts.Map.MVC.Model.Location.LocationData"), saved);
    EXPECT_EQ(saved.Locations, model.Data().Locations);
}

TEST_F(LocationsModelTest, RowsAreCheckedWhenInjectedAndEachFaultIsLoggedOnce) {
    using game::LocationConditionType;
    using game::WindowType;
    struct Case {
        const char* expected;
    };
    // Row numbers count from 0 and follow the order in which the rows are built below, so moving a
    // row means changing its text here. The list has 5 faults in the locations table, 2 in the
    // view table and 4 in the conditions.
    const Case expected[] = {
        {"Table LocationsConfig, row 2, field LocationId: 'OldMill' repeats row 1; the first row is kept"},
        {"Table LocationsConfig, row 3, field LocationId: is empty"},
        {"Table LocationsConfig, row 4, field LocationType: 9 is no location type"},
        {"Table LocationsConfig, row 5, field Position: '7;0' is no cell of the grid"},
        {"Table LocationsConfig, row 6, field Position: 'north' is no cell of the grid"},
        {"Table LocationViewParametersConfig, row 1, field LocationId: 'OldMill' repeats row 0"},
        {"Table LocationViewParametersConfig, row 2, field Indicator: 12 is no indicator type"},
        {"Table LocationsConditionConfig, row 1, field ConditionType: 4 is no condition a location can have"},
        {"Table LocationsConditionConfig, row 2, field ConditionType: 20 is no condition"},
        {"Table LocationsConditionConfig, row 3, field ConditionId: 'Lvl3' repeats row 0"},
        {"Table LocationsConditionConfig, row 4, field Window: 8 is no window type"},
    };
    // The checks run while the two models are made, so every text has to be announced before that.
    for (const Case& c : expected) ExpectError(c.expected);

    auto rows = SmallTable();
    // Keeps home as row 0 and the mill as row 1; the rows pushed after them become rows 2 to 6.
    rows.resize(2);
    auto second = Row("OldMill");
    // The tier marks the second mill row, so a tier of 0 at the end proves that the first row was
    // used.
    second.LocationTier = 9;
    rows.push_back(second);
    rows.push_back(Row(""));
    rows.push_back(Row("Weird", static_cast<LocationType>(9)));
    rows.push_back(Row("FarAway", LocationType::CommonLocation, "7;0"));
    rows.push_back(Row("Nameless", LocationType::CommonLocation, "north"));
    game::LocationViewParametersConfig view;
    view.LocationId = "OldMill";
    // Complexity serves the same purpose for the view rows: 1 in the kept one, 3 in the repeat.
    view.Complexity = 1;
    auto repeated = view;
    repeated.Complexity = 3;
    auto badIndicator = view;
    badIndicator.LocationId = "HomeLocation";
    badIndicator.Indicator = static_cast<game::IndicatorType>(12);
    game::LocationsModel& model = MakeModel(rows, {view, repeated, badIndicator});

    // Operator and value are the same in each condition, so the rows differ just in the fields
    // under test.
    const auto condition = [](const char* id, LocationConditionType type, WindowType window = WindowType::Lvl) {
        return game::LocationsConditionConfig{id, ">=", 3, type, window};
    };
    // Row 0 is the one sound condition. The wave type exists in the enum but is not allowed for a
    // location, which is a different fault from 20, a number the enum lacks.
    game::LocationsConditionModel& conditions = MakeConditionModel(
        {condition("Lvl3", LocationConditionType::Lvl), condition("Wave", LocationConditionType::ZombieWave),
         condition("Odd", static_cast<LocationConditionType>(20)), condition("Lvl3", LocationConditionType::Vehicle),
         condition("Bad", LocationConditionType::Lvl, static_cast<WindowType>(8))});

    // Together with the loop below this is an exact match: each expected text was logged, and
    // nothing else was.
    EXPECT_EQ(log.Errors().size(), std::size(expected)) << "one error per fault";
    for (const Case& c : expected) EXPECT_TRUE(log.Contains(c.expected)) << c.expected;
    // How a row fares depends on the fault. An empty id, a repeated id or an unknown type drops
    // it, while a bad position keeps the site and lets it take a random cell.
    EXPECT_EQ(Ids(model.CommonLocations()), (std::vector<std::string>{"HomeLocation", "OldMill", "FarAway", "Nameless"}));
    EXPECT_EQ(model.GetLocation("OldMill")->Config().LocationTier, 0) << "the first of two rows is kept";
    EXPECT_EQ(model.GetLocation("OldMill")->ViewParameters().Complexity, 1);
    // Here just the faulty field is replaced: the indicator falls back to None and home still has
    // its view.
    EXPECT_EQ(model.GetLocation("HomeLocation")->ViewParameters().Indicator, game::IndicatorType::None);
    EXPECT_EQ(model.GetConfigCell("FarAway"), std::nullopt) << "an off-grid cell becomes a random one";
    // Unlike the location rows with a bad position, a condition with any fault is dropped whole,
    // so 1 of 5 is left.
    ASSERT_EQ(conditions.Rows().size(), 1u);
    EXPECT_EQ(conditions.Rows().front().ConditionType, LocationConditionType::Lvl);
}

TEST_F(LocationsModelTest, MutatedTableGivesOneClearErrorPerFaultAndTheMapStillBuilds) {
    // A wrong type, a missing id, an enum by a name it lacks, an enum number it lacks.
    const std::string text = R"([
      {"LocationId": "HomeLocation", "Position": "0;0", "LocationType": "CommonLocation"},
      {"LocationId": "OldMill", "LocationTier": "high", "LocationType": 0},
      {"Position": "1;1", "LocationType": 0},
      {"LocationId": "Camp", "LocationType": "Campsite"},
      {"LocationId": "Tower", "LocationType": 17},
      {"LocationId": "Yard", "LocationType": 3, "MinTimeDestroy": 1.5}
    ])";
    platform::JsonReadReport report;
    auto table = framework::RowTypeOf<game::LocationsConfig>().Parse(text, report);
    // The first stage reports values that do not fit their field: a word for a number, an unknown
    // enum name, a fraction for an integer. A missing id and the enum number 17 pass it and are
    // left to the model's check.
    ASSERT_EQ(report.errors.size(), 3u);
    EXPECT_EQ(report.errors[0].path, "[1].LocationTier");
    EXPECT_EQ(report.errors[1].path, "[3].LocationType");
    EXPECT_EQ(report.errors[2].path, "[5].MinTimeDestroy");

    // The numbers match the places in the text, because rows with a parse error stay in the table
    // and do not shift those after them.
    ExpectError("row 2, field LocationId: is empty");
    ExpectError("row 4, field LocationType: 17 is no location type");
    // Parsing returns the table by its base type, so the cast is needed to reach the typed rows.
    // Moving them out leaves the table without them.
    auto rows = std::move(static_cast<framework::TypedBalanceTable<game::LocationsConfig>&>(*table).rows);
    game::LocationsModel& model = MakeModel(std::move(rows));
    // The three parse errors went into the report and not into the log, so the log holds just the
    // two from the model.
    EXPECT_EQ(log.Errors().size(), 2u);
    // The mill and the camp survive their parse errors with the failed field left at its default;
    // for the camp that makes it a common location. The rows without an id and with type 17 are
    // gone.
    EXPECT_EQ(Ids(model.CommonLocations()), (std::vector<std::string>{"HomeLocation", "OldMill", "Camp"}));
    EXPECT_EQ(Ids(model.ResourcesLocations()), (std::vector<std::string>{"Yard"}));
}

} // namespace
} // namespace gametest
