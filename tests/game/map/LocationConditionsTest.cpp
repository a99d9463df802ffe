// Location conditions against the game manager's progress: the first failing
// condition decides the window, energy gives None, the raider story maps to its
// quest value, and the player values are read at most once a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/map/locations/LocationConditionsController.h"
#include "tests/game/map/MapWorld.h"

namespace gametest {

// Counts how often the controller reports a change, so the tests can tell a raised event from a
// value that merely reads correctly.
class ChangeCounter : public platform::Object {
    HF_TYPE_BODY(ChangeCounter)
public:
    int changes = 0;
    void OnChanged() { ++changes; }
};
HF_TYPE(ChangeCounter, "Tests.Game.Map.ChangeCounter", HF_BASES(platform::Object))

namespace {

using game::LocationConditionType;
using game::WindowType;

// Runs the controller against a real game manager and a small condition table. Tests change the
// player through the manager and then ask which window a site would open.
class LocationConditionsTest : public MapWorld {
protected:
    LocationConditionsTest() {
        manager = StartGameManager();
        // Sites refer to these rows by their first column, joined with semicolons. The second and
        // third columns are the comparison and its threshold, and the last is the window for a
        // failure.
        model = &MakeConditionModel({
            {"Lvl5", ">=", 5, LocationConditionType::Lvl, WindowType::Lvl},
            {"Glider", ">=", 2, LocationConditionType::Vehicle, WindowType::Vehicle},
            {"Raiders2", "==", 2, LocationConditionType::RaiderQuest, WindowType::RaiderQuest},
            {"Energy10", ">=", 10, LocationConditionType::CurrentEnergy, WindowType::Lvl},
            {"Radio1", ">=", 1, LocationConditionType::RadioLvl, WindowType::RadioLvl},
            {"Odd", "=>", 1, LocationConditionType::Lvl, WindowType::Lvl},
            {"Plot3", ">=", 3, LocationConditionType::PlotQuest, WindowType::NoneClick},
        });
        controller = &platform::GameObject::Create("Conditions").AddComponent<game::LocationConditionsController>();
        controller->InjectModel(model);
        // Added before Initialize, so the change raised during initialisation is counted too and
        // the counter starts a test at 1.
        controller->AddConditionsChanged({&changes, &ChangeCounter::OnChanged});
        controller->Subscribe();
        controller->Initialize();
    }
    // Runs before the members are destroyed, so the counter still exists while the controller lets
    // go of the manager.
    ~LocationConditionsTest() override { controller->Unsubscribe(); }

    // Makes a site that differs from the others only in its conditions. The id comes from the row
    // count, giving Site0, then Site1, so no two sites share one.
    game::LocationEntity& Location(std::string conditions) {
        rows.push_back(Row("Site" + std::to_string(rows.size()), game::LocationType::CommonLocation, "", conditions));
        records.push_back(std::make_unique<game::LocationSaveData>(rows.back().LocationId, ""));
        entities.push_back(std::make_unique<game::LocationEntity>(rows.back(), *records.back(), nullptr));
        return *entities.back();
    }

    game::GameManager* manager = nullptr;
    game::LocationsConditionModel* model = nullptr;
    game::LocationConditionsController* controller = nullptr;
    ChangeCounter changes;
    std::vector<game::LocationsConfig> rows;
    std::vector<std::unique_ptr<game::LocationSaveData>> records;
    // Held by pointer, so a reference returned by Location stays valid when a later call makes the
    // vector grow.
    std::vector<std::unique_ptr<game::LocationEntity>> entities;
};

TEST_F(LocationConditionsTest, LevelThenVehicleDecideTheWindowInTheirOrder) {
    ASSERT_NE(manager, nullptr);
    game::LocationEntity& site = Location("Lvl5;Glider");
    struct Case {
        std::int32_t level;
        game::TransportType transport;
        WindowType window;
        std::int32_t value;
    };
    // At level 3 the first condition fails and its threshold 5 is the value, although the glider
    // would pass. At level 5 it holds, so a Moto fails on the vehicle rank and gives 2. When both
    // hold, the window is Way and the value -1.
    const Case cases[] = {{3, game::TransportType::HangGlider, WindowType::Lvl, 5},
                          {5, game::TransportType::None, WindowType::Vehicle, 2},
                          {5, game::TransportType::Moto, WindowType::Vehicle, 2},
                          {5, game::TransportType::HangGlider, WindowType::Way, -1},
                          {6, game::TransportType::CrossCountryVehicle, WindowType::Way, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        manager->Experience().SetLevel(c.level, false);
        manager->Transport().SetTravelTransport(c.transport);
        // Player values are read once per frame, so a new frame is needed before the changed level
        // and transport are certain to be seen.
        Step();
        // The result is stored on the site before its value is asked for, so the type and the
        // value checked below belong to the same decision.
        site.SetWindowType(controller->GetWindowType(site));
        EXPECT_EQ(site.GetWindowType(), c.window);
        EXPECT_EQ(controller->GetWindowValue(site), c.value);
    }
    EXPECT_EQ(controller->GetWindowType(Location("")), WindowType::Way) << "no conditions, always the way";
}

TEST_F(LocationConditionsTest, RaiderStatusGivesTheRaiderQuestValue) {
    struct Case {
        std::int32_t status;
        std::int32_t quest;
    };
    // Both sides of each edge: 19 is still 0 and 20 becomes 1, while 40 gives 2 and 41 drops back
    // to 1. The value does not simply rise with the status.
    const Case cases[] = {{19, 0}, {20, 1}, {40, 2}, {41, 1}, {0, 0}};
    game::LocationEntity& camp = Location("Raiders2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(game::LocationConditionsController::RaiderQuestValue(c.status), c.quest);
        manager->Raiders().SetRaiderStatus(c.status);
        EXPECT_EQ(controller->RaiderQuest(), c.quest) << "the status change is handled at once";
        // The condition compares with "==", so of these statuses only 40 opens the way.
        EXPECT_EQ(controller->GetWindowType(camp), c.quest == 2 ? WindowType::Way : WindowType::RaiderQuest);
    }
}

TEST_F(LocationConditionsTest, AFailedEnergyConditionGivesNoneWhateverItsWindow) {
    // The table gives this condition the Lvl window, so None can only come from the special
    // treatment of energy.
    game::LocationEntity& site = Location("Energy10");
    manager->Energy().SetCurrentEnergy(5);
    EXPECT_EQ(controller->GetWindowType(site), WindowType::None);
    // No frame passes between the two changes, so energy must not be held back by the once-a-frame
    // reading.
    manager->Energy().SetCurrentEnergy(50);
    EXPECT_EQ(controller->GetWindowType(site), WindowType::Way);
}

TEST_F(LocationConditionsTest, PlayerValuesAreReadOncePerFrame) {
    // The plot status reaches the conditions only through the per-frame reading.
    game::LocationEntity& first = Location("Plot3");
    // Level 6 satisfies the first condition, which leaves the plot status to decide this site just
    // as it does the other.
    game::LocationEntity& second = Location("Lvl5;Plot3");
    manager->Experience().SetLevel(6, false);
    manager->Radio().SetPlotStatus(1);
    // Starts a fresh frame, so the next call is the one that reads the values and the count taken
    // here is a clean base.
    Step();
    const std::int32_t before = controller->Readings();
    EXPECT_EQ(controller->GetWindowType(first), WindowType::NoneClick);
    // 4 would satisfy the threshold of 3, but status 1 has already been read in this frame, so the
    // second site fails as well.
    manager->Radio().SetPlotStatus(4);
    EXPECT_EQ(controller->GetWindowType(second), WindowType::NoneClick) << "the value read at the frame's first call holds";
    EXPECT_EQ(controller->Readings(), before + 1);
    Step();
    EXPECT_EQ(controller->GetWindowType(first), WindowType::Way);
    EXPECT_EQ(controller->GetWindowType(second), WindowType::Way);
    // Four calls over two frames cost two readings; a reading per call would have added four.
    EXPECT_EQ(controller->Readings(), before + 2);
}

TEST_F(LocationConditionsTest, HandledChangesTellTheListeners) {
    const int atStart = changes.changes;
    EXPECT_EQ(atStart, 1) << "raised once at initialisation";
    manager->Experience().SetLevel(9, true);
    // No frame is stepped, so the level and the vehicle rank below must be updated by the change
    // events themselves.
    EXPECT_EQ(controller->Level(), 9);
    manager->Transport().SetTravelTransport(game::TransportType::CrossCountryVehicle);
    EXPECT_EQ(controller->VehicleRankValue(), 3);
    // A lower bound, because one change at the manager may be reported more than once.
    EXPECT_GE(changes.changes, atStart + 2);
}

TEST_F(LocationConditionsTest, UnknownConditionsPassWithAWarningAndABadComparerAlwaysPasses) {
    // Announced beforehand, because the error is an intended part of this test.
    ExpectError("GetComparer comparer not found");
    manager->Experience().SetLevel(1, false);
    Step();
    // "Missing" has no row in the table and "Odd" has the unknown comparison "=>". Both messages
    // are expected below, so the check must go on to the second condition after letting the first
    // pass.
    EXPECT_EQ(controller->GetWindowType(Location("Missing;Odd")), WindowType::Way);
    EXPECT_TRUE(log.Contains("Location Condition Not Found Missing", platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("GetComparer comparer not found"));
}

TEST_F(LocationConditionsTest, VisitedLocationsAreListedOnceInTheirFirstOrder) {
    controller->AddVisited("OldMill");
    controller->AddVisited("PineHollow");
    // A repeated visit neither adds a second entry nor moves the first one to the end, so OldMill
    // stays ahead of PineHollow.
    controller->AddVisited("OldMill");
    EXPECT_EQ(model->Data().VisitedLocations, (std::vector<std::string>{"OldMill", "PineHollow"}));
    EXPECT_TRUE(model->IsVisited("PineHollow"));
    EXPECT_FALSE(model->IsVisited("Graveyard"));
}

} // namespace
} // namespace gametest
