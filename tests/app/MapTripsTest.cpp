// The far locations as a player reaches them from the world map: the level
// and the vehicle a location's row asks for are granted at the start (as the
// developer cheat and a built vehicle do), the run there spends its energy or
// the glide its fuel, the crate by the arrival point ends up in the bag and
// empty, the road out leads back to the map, and the run home (all but the
// farthest) ends in the home base. Each script is in tests/data/locations/.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/CrateCounts.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

using apptest::Bag;
using apptest::Counts;
using apptest::Held;

struct Trip {
    const char* name;
    const char* scene;
    int level;          // the least level the location's row asks for
    const char* crate;  // the crate the script empties
    game::TransportType vehicle = game::TransportType::None;
    // Whether the script runs home again after the trip (the farthest trip
    // ends on the map, to keep its run short).
    bool home = true;
};

std::ostream& operator<<(std::ostream& out, const Trip& trip) { return out << trip.name; }

class MapTrips : public ::testing::TestWithParam<Trip> {};

TEST_P(MapTrips, TheWayThereIsPaidTheCrateEndsInTheBagAndTheRoadLeadsBack) {
    const Trip& trip = GetParam();
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::SceneOptions("Locations");
    options.play = std::filesystem::path(HF_TEST_DATA_DIR) / "locations" / (std::string(trip.scene) + "FromTheMap.play");

    float energyBefore = -1, energyAtTheStart = -1, energyThere = -1, biggestDrop = 0;
    Counts rolled, bagBefore, bagAfter, crateAfter;
    bool levelled = false, there = false, backOnTheMap = false, home = false;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        const std::string scene = platform::SceneManager::GetActiveScene().name;
        game::GameManager* manager = game::GameManager::Instance();
        if (!manager) return;
        if (!levelled) {
            manager->Experience().SetLevel(trip.level, true);
            if (trip.vehicle != game::TransportType::None) {
                game::GameManagerTransportController& transport = manager->Transport();
                transport.SelectTravelTransport(trip.vehicle, "Test vehicle");
                transport.AddFuel(trip.vehicle, transport.GetFuelCapacity(trip.vehicle));
            }
            levelled = true;
        }
        // What the way there pays: energy on foot, the vehicle's fuel in it.
        const float energy = trip.vehicle == game::TransportType::None ? manager->Energy().Energy()
                                                                        : manager->Transport().GetFuel(trip.vehicle);
        if (scene == "Locations" && !there) {
            if (energyAtTheStart < 0) energyAtTheStart = energy;
            if (energyBefore >= 0) biggestDrop = std::max(biggestDrop, energyBefore - energy);
            energyBefore = energy;
        }
        if (scene == trip.scene) {
            game::BoxTrigger* crate = apptest::CrateNamed(trip.crate);
            if (!crate) return;
            if (!there) {
                if (Held(*crate).empty()) return;  // not rolled yet
                there = true;
                energyThere = energy;
                rolled = Held(*crate);
                bagBefore = Bag(rolled);
            }
            crateAfter = Held(*crate);
            bagAfter = Bag(rolled);
        }
        if (scene == "Locations" && there) backOnTheMap = true;
        if (scene == "HomeLocation" && backOnTheMap) home = true;
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(there) << "the trip never reached " << trip.scene;
    EXPECT_TRUE(backOnTheMap);
    EXPECT_EQ(home, trip.home) << "the run home never reached the home base";
    // The way's price leaves in one frame.
    EXPECT_GT(biggestDrop, 1.0f);
    EXPECT_LT(energyThere, energyAtTheStart);
    EXPECT_TRUE(crateAfter.empty()) << "take all left something in the crate";
    for (const auto& [id, amount] : rolled) EXPECT_EQ(bagAfter[id], bagBefore[id] + amount) << "item " << id;
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    // A failed trip shows the game's log: where the script lost its way.
    if (::testing::Test::HasFailure())
        for (const auto& entry : log.Entries()) std::cerr << "game: " << entry.message << "\n";
}

INSTANTIATE_TEST_SUITE_P(FarLocations, MapTrips,
                         ::testing::Values(Trip{"TheDepot", "TentTown", 8, "TentTown_Crate_1", game::TransportType::None, false},
                                           Trip{"ScrapHeap", "Level03", 3, "L03_RubbleCrate"},
                                           Trip{"AbandonedLaboratory", "AbandonedLaboratory", 12, "Laboratory_Crate_1",
                                                game::TransportType::HangGlider},
                                           Trip{"LuckyJoe", "NeighbourBase", 5, "Neighbour_Crate_1"},
                                           // By the upper floor's stairs.
                                           Trip{"BunkerLowerFloor", "bunker_01_floor2", 12, "Floor2_Crate_1"}),
                         [](const ::testing::TestParamInfo<Trip>& row) { return std::string(row.param.name); });

}  // namespace
