// Event sites: one spawner per map, one roll per map load, the chance by the
// player's energy, and what a spawn does.
#include <gtest/gtest.h>

#include "game/core/manager/GameManagerEnergyController.h"
#include "game/map/locations/EventLocationController.h"
#include "tests/game/map/MapSceneWorld.h"

namespace gametest {
namespace {

using game::LocationType;

// Opens a map with two event sites appended after the small table, so the spawner has a known
// first choice and a second site to fall back on.
class EventLocationsTest : public MapSceneWorld {
protected:
    void SetUp() override {
        MapRows rows;
        rows.locations = SmallTable();
        game::LocationsConfig crash = Row("PlaneCrash", LocationType::EventLocation);
        // 90 seconds of lifetime; at 10,000,000 ticks a second this is the 900,000,000 ticks added
        // to the expected expiry below. It must be set before the row is copied into the table.
        crash.MinTimeDestroy = 90;
        rows.locations.push_back(crash);
        rows.locations.push_back(Row("CarAccident", LocationType::EventLocation));
        OpenMap(std::move(rows));
    }
    game::EventLocationController& Spawner() {
        auto all = Core().GetControllersManager()->GetAll<game::EventLocationController>();
        EXPECT_EQ(all.size(), 1u);
        return *all.front();
    }
};

TEST_F(EventLocationsTest, OneSpawnerPerMapRollsOncePerMapLoad) {
    game::EventLocationController& spawner = Spawner();
    EXPECT_EQ(locations->EventLocations(), &spawner);
    manager->Energy().SetCurrentEnergy(40);
    // The map may have rolled already while it opened, so the test compares against this count and
    // not against zero.
    const int before = spawner.Rolls();
    Bus().Publish(game::SceneLoaded("Locations", "Locations"));
    EXPECT_EQ(spawner.Rolls(), before + 1);
    Bus().Publish(game::SceneLoaded("Level01", "Level01"));
    EXPECT_EQ(spawner.Rolls(), before + 1) << "other scenes roll nothing";
    // At 40 energy the roll always passes: the first available site is spawned with its lifetime.
    EXPECT_EQ(locationsModel->EventLocation(), std::optional<std::string>("PlaneCrash"));
    EXPECT_EQ(Location("PlaneCrash").State(), game::LocationState::IsActive);
    EXPECT_EQ(Location("PlaneCrash").ExpireTime(), SetTime::Ticks() + 90 * 10'000'000LL);
    // This second map load passes its roll too, but PlaneCrash is still active, so CarAccident
    // must stay inactive.
    Bus().Publish(game::SceneLoaded("Locations", "Locations"));
    EXPECT_EQ(Location("CarAccident").State(), game::LocationState::IsNotActive) << "one event site at a time";

    // Retired, it waits for its cooldown.
    locations->ExpireLocation(Location("PlaneCrash"));
    EXPECT_FALSE(locationsModel->EventLocation().has_value());
    const auto available = spawner.GetAvailableLocations();
    ASSERT_FALSE(available.empty());
    EXPECT_EQ(available.front()->LocationId(), "CarAccident");
}

TEST_F(EventLocationsTest, TheChanceIsAboutAThirdAtFullEnergyAndCertainAt40) {
    struct Case {
        float energy;
        int low;
        int high;
    };
    game::EventLocationController& spawner = Spawner();
    // Out of 1000 rolls, 255 to 345 passes is a band of 45 either side of 300, which leaves room
    // for chance. At 40 energy a single failed roll breaks the case.
    for (const Case c : {Case{200, 255, 345}, Case{40, 1000, 1000}}) {
        SCOPED_TRACE(c.energy);
        manager->Energy().SetCurrentEnergy(c.energy);
        // Set again for each case, so the second case does not depend on the draws the first one
        // used up.
        spawner.SetRandom(77);
        int passed = 0;
        for (int i = 0; i < 1000; ++i) passed += spawner.RollChance() ? 1 : 0;
        EXPECT_GE(passed, c.low);
        EXPECT_LE(passed, c.high);
    }
}

} // namespace
} // namespace gametest
