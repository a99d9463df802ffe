// The forest location run headless from the command line with the shipped
// script: the log shows the placement, the interactables, the ready event and
// each use, and five presses of E fell the pine by the spawn point.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/GameRun.h"
#include "game/items/InventoryManager.h"
#include "game/locations/harvest/HarvestNode.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// The item id whose count in the bag is compared before and after the felling.
constexpr std::uint32_t kWood = 21;

// Counts the entries that contain the text anywhere in the message; an entry holding it twice
// still counts once.
int Count(const std::vector<platform::LogEntry>& entries, std::string_view text) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const platform::LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    }));
}

TEST(Level02Use, FivePressesOfEFellThePineByTheSpawnPoint) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = std::string(HF_TEST_DATA_DIR) + "/locations/Level02FellThePine.play";
    // Keeps the strike count of the first frame in which the pine is seen spent, while the plain
    // count below goes on being updated. Together they tell a pine felled by the fifth strike from
    // one felled early and struck again.
    std::optional<std::int32_t> strikesWhenSpent;
    std::int32_t strikes = 0;
    std::optional<std::uint32_t> woodBefore;
    std::uint32_t wood = 0;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        for (game::PineTreeObject* pine : platform::FindObjectsOfType<game::PineTreeObject>(true)) {
            const platform::Vector3 at = pine->GetTransform().Position();
            // Picks the one pine by its place, x near 0 and z near 1.5, each within 0.1. One at
            // (0.05, 1.45) is taken, one at (0.3, 1.5) is not, so moving the tree in the scene
            // means changing these numbers.
            if (std::abs(at.x) > 0.1f || std::abs(at.z - 1.5f) > 0.1f) continue;
            strikes = pine->InteractCount();
            if (pine->Spent() && !strikesWhenSpent) strikesWhenSpent = strikes;
        }
        if (game::InventoryManager* inventory = game::InventoryManager::Current()) {
            wood = inventory->GetItemCount(kWood, false);
            // The first reading in the scene is the baseline, so wood the player already carries
            // does not count as a gain.
            if (!woodBefore) woodBefore = wood;
        }
    });
    ASSERT_EQ(code, 0);
    EXPECT_EQ(strikes, 5) << "one strike a press";
    // Comparing optionals makes a pine that was never spent fail here as an empty value.
    EXPECT_EQ(strikesWhenSpent, std::optional<std::int32_t>(5)) << "the fifth strike fells it";
    ASSERT_TRUE(woodBefore.has_value());
    // A lower bound: with 3 wood at first, 5 or more passes.
    EXPECT_GE(wood, *woodBefore + 2) << "the pine's two logs reached the bag";

    const auto entries = log.Entries();
    EXPECT_EQ(Count(entries, "Location: player placed at"), 1);
    // The sum is 52 + 3 + 2 + 1 + 1 + 1 + 4 + 2 + 1 = 67. The number is part of the searched text,
    // so adding or removing an interactable in the forest fails this line until the total is
    // brought up to date.
    EXPECT_EQ(Count(entries, "Location: 67 interactables"), 1)
        << "the forest's 52, its three loot piles, the zone spawner's two crates, the rig, the generator, the glider, the herbs in its four glass tanks, its two neighbour walls, its workbench";
    EXPECT_EQ(Count(entries, "LocationSceneReadyEvent published"), 1);
    EXPECT_EQ(Count(entries, "Use PineTree: count"), 5);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
