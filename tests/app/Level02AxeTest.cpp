// The forest location run headless with the shipped script: the player takes
// up the stone axe beside the spawn point and fells the pine that needs it;
// the log shows each strike's wear and the axe's durability falling.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "app/GameRun.h"
#include "game/locations/harvest/HarvestNode.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

TEST(Level02Axe, TheAxeFellsThePineBehindTheSpawnPointAndWearsWithEachStrike) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = std::string(HF_TEST_DATA_DIR) + "/locations/Level02FellThePineWithTheAxe.play";
    bool felled = false;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        for (game::PineTreeObject* pine : platform::FindObjectsOfType<game::PineTreeObject>(true)) {
            const platform::Vector3 at = pine->GetTransform().Position();
            if (std::abs(at.x + 2.5f) < 0.1f && std::abs(at.z + 2.5f) < 0.1f && pine->Spent()) felled = true;
        }
    });
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(felled) << "the pine that needs an axe fell";

    const std::regex strike(R"(Strike PineTree: StoneAxe wear 1, durability (\d+)%)");
    std::vector<int> durability;
    for (const auto& entry : log.Entries()) {
        std::smatch match;
        if (std::regex_search(entry.message, match, strike)) durability.push_back(std::stoi(match[1]));
    }
    ASSERT_EQ(durability.size(), 5u) << "one line a strike";
    EXPECT_TRUE(std::is_sorted(durability.rbegin(), durability.rend())) << "the durability only falls";
    EXPECT_LT(durability.back(), 100);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
