// Small scripts as shipped: the bunker's spore jack rests and moves by turns,
// the forest's cheat menu never shows, and the raiders' yard drops the grass
// painted on its terrain for layout.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/locations/scripts/CheetCondition.h"
#include "game/locations/scripts/JackController.h"
#include "game/locations/scripts/LoadTerrain.h"
#include "game/locations/scripts/TerrainGrass.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Terrain.h"
#include "platform/engine/Time.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"

namespace smallscriptstest {
namespace {

using doorstest::Shipped;

// The change times are recorded frame by frame instead of being read at fixed moments, so the
// checks do not depend on how much of the first wait was already spent while the scene started.
TEST(SmallScriptsTest, TheSporeJackWaitsTwoSecondsThenMovesAndRestsByTurns) {
    doorstest::DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    auto* jack = Shipped<game::JackController>("SporeJack");
    ASSERT_NE(jack, nullptr);
    auto* animator = jack->GetComponent<platform::Animator>();
    ASSERT_NE(animator, nullptr);
    const int move = platform::Animator::StringToHash("move");
    const int explosion = platform::Animator::StringToHash("explosion");
    ASSERT_FALSE(animator->GetBool(move)) << "at rest until the first wait is over";
    // Set by hand once, so the first change has something to clear. The later changes then show
    // that it stays cleared.
    animator->SetBool(explosion, true);
    // Over seven seconds "move" turns on, off, on, each step clearing "explosion".
    std::vector<bool> states;
    std::vector<double> changes;
    bool last = false;
    const double start = platform::Time::timeAsDouble();
    while (platform::Time::timeAsDouble() - start < 7) {
        bunker.Engine().StepFrames(1);
        if (animator->GetBool(move) != last) {
            last = !last;
            states.push_back(last);
            changes.push_back(platform::Time::timeAsDouble());
            EXPECT_FALSE(animator->GetBool(explosion));
        }
    }
    // Stops the test before the indexing below can run past the end. With steps of two seconds the
    // changes fall by about 2, 4 and 6 seconds, so the seven-second window holds three.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], true);
    EXPECT_EQ(states[1], false);
    EXPECT_EQ(states[2], true);
    // Starts at 1 because only the gaps between changes are compared with the step. A change is
    // seen at the end of a frame, and the tolerance takes up that rounding.
    for (std::size_t i = 1; i < changes.size(); ++i)
        EXPECT_NEAR(changes[i] - changes[i - 1], game::JackController::kStepSeconds, 0.05);
    gametest::ExpectNoErrors(bunker.Log());
}

TEST(SmallScriptsTest, TheForestsCheatMenuSwitchesItselfOffWheneverItIsShown) {
    doorstest::DoorScene forest("Level02");
    ASSERT_TRUE(forest.Started());
    auto* cheat = Shipped<game::CheetCondition>("CheatMenu");
    ASSERT_NE(cheat, nullptr);
    EXPECT_FALSE(cheat->GetGameObject().ActiveSelf());
    // No frame is stepped before the next check, so the menu has to switch itself off inside this
    // very call.
    cheat->GetGameObject().SetActive(true);
    EXPECT_FALSE(cheat->GetGameObject().ActiveSelf()) << "shown by hand, it goes again at once";
    gametest::ExpectNoErrors(forest.Log());
}

// Counts the cells of detail layer 0 with any grass.
int GrassCells(const platform::Terrain& terrain) {
    const platform::TerrainData& data = terrain.terrainData;
    // Layer 0 must exist before it is read. A terrain with no layers therefore also counts as 0,
    // which is why the test below checks the layer's size separately.
    if (data.detailLayerCount() == 0) return 0;
    int dense = 0;
    // Reads the whole square layer from its corner. Cells are counted, not densities summed: 0, 3,
    // 1 gives 2.
    for (int density : data.GetDetailLayer(0, 0, data.detailResolution, data.detailResolution, 0))
        dense += density > 0;
    return dense;
}

TEST(SmallScriptsTest, TheRaidersYardClearsItsLayoutGrassOnItsFirstFrame) {
    gametest::RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    auto* loader = platform::FindObjectOfType<game::LoadTerrain>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->Placed(), nullptr);
    auto* yard = loader->Placed()->GetComponent<platform::Terrain>();
    ASSERT_NE(yard, nullptr);
    ASSERT_NE(yard->GetComponent<game::TerrainGrass>(), nullptr);
    EXPECT_EQ(yard->terrainData.detailResolution, 8);
    // Entering the house has already run the yard's first frame, so the grass is gone by now.
    EXPECT_EQ(GrassCells(*yard), 0);

    // A fresh copy of the bundle's terrain still has its grass until its first frame.
    platform::AssetBundle* bundle = game::GameManager::Instance()->SceneControllerSection()->AssetBundleTerrain();
    ASSERT_NE(bundle, nullptr);
    const platform::Prefab* prefab = bundle->LoadAsset<platform::Prefab>("RaidersHouseTerrain");
    ASSERT_NE(prefab, nullptr);
    platform::GameObject* copy = platform::Instantiate(*prefab);
    ASSERT_NE(copy, nullptr);
    auto* terrain = copy->GetComponent<platform::Terrain>();
    ASSERT_NE(terrain, nullptr);
    // Proves that the bundle's terrain really carries grass. Without this, the zero counts would
    // also hold for a terrain that never had any.
    EXPECT_GT(GrassCells(*terrain), 0);
    visit.Engine().StepFrames(1);
    EXPECT_EQ(GrassCells(*terrain), 0);
    // 64 is the full 8 by 8 layer, and at(0) throws if the layer itself is gone.
    EXPECT_EQ(terrain->terrainData.detailLayers.at(0).size(), 64u) << "cleared, not removed";
    EXPECT_EQ(visit.Logged(), std::vector<std::string>{});
}

} // namespace
} // namespace smallscriptstest
