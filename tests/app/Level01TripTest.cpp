// The old mill's trip as tests/data/locations/Level01Trip.play plays it from
// the world map: the run there spends its energy, the crate up the road ends
// up in the bag and empty, the road out leads back to the map, and the run
// home ends in the home base.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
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

game::BoxTrigger* TrailCrate() { return apptest::CrateNamed("L01_TrailCrate"); }

TEST(Level01Trip, TheRunSpendsEnergyTheCrateEndsInTheBagAndTheRoadLeadsBackHome) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::SceneOptions("Locations");
    options.play = std::filesystem::path(HF_TEST_DATA_DIR) / "locations" / "Level01Trip.play";

    // The run's price leaves the energy in one frame; it grows back slowly during the run.
    float energyOnTheMap = -1, energyBefore = -1, biggestDrop = 0, energyInTheForest = -1;
    Counts rolled, bagBefore, bagAfter, crateAfter;
    bool inForest = false, backOnTheMap = false, home = false;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        const std::string scene = platform::SceneManager::GetActiveScene().name;
        game::GameManager* manager = game::GameManager::Instance();
        if (!manager) return;
        const float energy = manager->Energy().Energy();
        if (scene == "Locations" && !inForest) {
            if (energyOnTheMap < 0) energyOnTheMap = energy;
            if (energyBefore >= 0) biggestDrop = std::max(biggestDrop, energyBefore - energy);
            energyBefore = energy;
        }
        if (scene == "Level01") {
            game::BoxTrigger* crate = TrailCrate();
            if (!crate) return;
            if (!inForest) {
                if (Held(*crate).empty()) return;  // not rolled yet
                inForest = true;
                energyInTheForest = energy;
                rolled = Held(*crate);
                bagBefore = Bag(rolled);
            }
            crateAfter = Held(*crate);
            bagAfter = Bag(rolled);
        }
        if (scene == "Locations" && inForest) backOnTheMap = true;
        if (scene == "HomeLocation" && backOnTheMap) home = true;
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(inForest) << "the trip never reached the forest";
    EXPECT_TRUE(backOnTheMap);
    EXPECT_TRUE(home) << "the run home never reached the home base";
    // 901 map units from home to the old mill at 0.02 energy a unit.
    EXPECT_NEAR(biggestDrop, 18.0f, 0.05f);
    EXPECT_LT(energyInTheForest, energyOnTheMap);
    EXPECT_TRUE(crateAfter.empty()) << "take all left something in the crate";
    for (const auto& [id, amount] : rolled) EXPECT_EQ(bagAfter[id], bagBefore[id] + amount) << "item " << id;
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
