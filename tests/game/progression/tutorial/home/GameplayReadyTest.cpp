// The home and the second level each mark in the log, once per start, the
// moment the player can act.

#include <gtest/gtest.h>

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/progression/tutorial/home/GameplayReady.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Boots the game on a new data folder, counts the ready messages in its log at home, then travels
// to the second level and counts again. The counts are exact and run on through the log, one and
// then two, so both a missing and a repeated message fail the test.
std::size_t ReadyLines(const platform::MemoryLogSink& log) {
    std::size_t count = 0;
    for (const auto& entry : log.Entries())
        if (entry.message == game::GameplayReady::kMessage) ++count;
    return count;
}

TEST(GameplayReadyTest, HomeAndSecondLevelLogReadyOncePerStart) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(gametest::ReachHome(game));
    EXPECT_EQ(ReadyLines(game.log), 1u);

    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Level02"));
    ASSERT_TRUE(game.Engine().RunUntil(
        [] {
            // A scene without a save manager counts as loaded; with one, the wait lasts until its
            // save is in.
            auto* saves = game::LocationSaveManager::Instance();
            return platform::SceneManager::GetActiveScene().name == "Level02" && game::LocationSettings::Instance() &&
                   (!saves || saves->IsLoaded());
        },
        300));
    // The extra frames leave time for the message, and for a second one that should not come.
    game.Engine().StepFrames(3);
    EXPECT_EQ(ReadyLines(game.log), 2u);
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
