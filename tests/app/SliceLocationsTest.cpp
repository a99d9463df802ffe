// The slice's three locations beside the forest, each run headless from the
// command line (--scene): the bunker's ground floor, its first floor and the
// supply drop load without a logged error, place the player, roll every crate
// they hold, bring their creatures and harvest nodes, and carry the HUD's way
// back to the map.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/harvest/HarvestNode.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "screens/hud/MapExitButton.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

struct Case {
    const char* scene;
    std::size_t boxes;     // crates, chests and the like placed in the file
    std::size_t creatures; // placed ones and the spawner's
};

TEST(SliceLocations, EachLocationLoadsWithItsCratesCreaturesNodesAndWayOut) {
    const Case cases[] = {{"bunker_01", 4, 5}, {"bunker_01_floor1", 3, 3}, {"SupplyDrop", 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        platform::testing::TemporaryFolder data;
        hollowfield::AppOptions options = apptest::SceneOptions(c.scene);
        options.frames = 90;
        std::size_t filledBoxes = 0, creatures = 0, nodes = 0, exits = 0;
        bool loaded = false;
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      auto* saves = game::LocationSaveManager::Instance();
                      if (platform::SceneManager::GetActiveScene().name != c.scene || !saves || !saves->IsLoaded()) return;
                      loaded = true;
                      filledBoxes = 0;
                      for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
                          if (std::any_of(box->Items().begin(), box->Items().end(), [](const auto& cell) { return bool(cell); }))
                              ++filledBoxes;
                      creatures = platform::FindObjectsOfType<game::EnemyCharacter>(true).size();
                      nodes = platform::FindObjectsOfType<game::HarvestNode>(true).size();
                      exits = platform::FindObjectsOfType<game::hud::MapExitButton>(true).size();
                  }),
                  0);
        ASSERT_TRUE(loaded);
        EXPECT_GE(filledBoxes, c.boxes) << "every crate rolled something";
        EXPECT_GE(creatures, c.creatures);
        EXPECT_GE(nodes, 1u) << "something to harvest";
        EXPECT_EQ(exits, 1u) << "the HUD's way to the map";
        EXPECT_TRUE(log.Contains("Location: player placed at"));
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }
}

}  // namespace
