// The whole game, headless, from the start scene: a reward gives the player
// two medic's cases at home, and the play script opens both in the loot box
// window; the log shows each item paid with the source "Lootbox".
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "app/GameRun.h"
#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/loot/lootbox/LootboxController.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// Test code and play script share the work: the callback grants the boxes as soon as the home
// scene and its controllers are there, and the script then opens them through the window. The
// callback goes on reading the remaining count each frame, and after the run that count and the
// log's payment lines must agree on two opened boxes.
TEST(LootboxPlay, TheScriptOpensTwoBoxesAndEachItemIsPaidFromTheLootbox) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.play = std::string(HF_TEST_DATA_DIR) + "/loot/OpenTwoBoxes.play";
    bool granted = false;
    // Starts at -1 so that a count that was never read can't be mistaken for an empty stock.
    std::int32_t left = -1;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        auto* root = game::GameBootstrap::Instance();
        // The callback already runs while the game is starting, when the bootstrap object or the
        // home scene may not be there yet; such frames are skipped.
        if (!root || platform::SceneManager::GetActiveScene().name != "HomeLocation") return;
        auto* lootboxes = root->GetControllersManager()->Get<game::LootboxController>();
        if (!lootboxes) return;
        // Without this flag each frame would grant two more boxes and the count could not settle
        // at 0.
        if (!granted) {
            auto* rewards = root->GetControllersManager()->Get<game::RewardsController>();
            // A failed assertion leaves only this callback call, not the run; the flag stays
            // false, so the next frame tries again.
            ASSERT_NE(rewards, nullptr);
            rewards->GrantRewardById(104, "Test");
            rewards->GrantRewardById(104, "Test");
            granted = true;
        }
        // Read after the grant block, so a 0 from before the grant never reaches the final check.
        left = lootboxes->GetModel()->GetLootbox(104).Count;
    });
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(granted);
    EXPECT_EQ(left, 0) << "both boxes opened";
    const auto entries = log.Entries();
    const auto paid = std::count_if(entries.begin(), entries.end(), [](const platform::LogEntry& e) {
        // Both parts must be in the same entry: the first ties the payment to this box, the second
        // to its source, and the item between them is left open because it may vary.
        return e.message.find("[LootboxController] loot box 104 gave ") != std::string::npos &&
               e.message.find("(Lootbox)") != std::string::npos;
    });
    EXPECT_EQ(paid, 2);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
