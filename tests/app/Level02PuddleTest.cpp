// The forest run headless with a script that walks the player across the
// radiation puddle: the log shows the entry change, the changes while inside
// and the exit change, and the game's radiation ends at their sum.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// Plays a scripted walk through the forest and checks the puddle from two sides, the logged stat
// changes and the game's own radiation value. Count finds how many log lines contain a text. The
// number of changes while inside depends on how long the crossing takes, so it is counted from the
// log and then used to work out the final value.
int Count(const std::vector<platform::LogEntry>& entries, std::string_view text) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const platform::LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    }));
}

TEST(Level02Puddle, CrossingThePuddleChangesTheRadiationOnEntryWhileInsideAndOnExit) {
    platform::testing::TemporaryFolder data;
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = std::string(HF_TEST_DATA_DIR) + "/items/Level02RadiationPuddle.play";
    // Starts at a value the sum below cannot give, so a run in which no game manager was found
    // fails.
    float radiation = -1;
    platform::Vector3 playerAt;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        // Kept from the last forest frame, after the walk.
        if (game::GameManager* manager = game::GameManager::Instance()) radiation = manager->Stats().Radiation();
        if (auto* player = game::PlayerMainCharacterController::Instance()) playerAt = player->GetTransform().Position();
    });
    ASSERT_EQ(code, 0);
    const auto entries = log.Entries();
    const int stays = Count(entries, "[AreaStatAffector] RadiationPuddle: Radiation +2 while inside");
    // "now 10" also fixes the starting point: the player enters with no radiation.
    EXPECT_EQ(Count(entries, "[AreaStatAffector] RadiationPuddle: Radiation +10 on entering, now 10"), 1);
    EXPECT_GE(stays, 1) << "the crossing takes longer than one interval";
    EXPECT_EQ(Count(entries, "[AreaStatAffector] RadiationPuddle: Radiation +2 on leaving"), 1)
        << "the player ended at " << playerAt.x << ", " << playerAt.z;
    // Entry gives 10, each change inside 2 and leaving another 2, so three changes inside end at
    // 10 + 6 + 2 = 18.
    EXPECT_FLOAT_EQ(radiation, 10.0f + 2.0f * static_cast<float>(stays) + 2.0f) << "the game's radiation follows the stat";
    // After a failure the puddle's log lines are printed too, to show which change is missing or
    // extra.
    if (HasFailure())
        for (const auto& entry : entries)
            if (entry.message.find("[AreaStatAffector]") != std::string::npos) ADD_FAILURE() << entry.message;
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
