// The forest run headless from the command line with the shipped script: the
// HUD's auto button starts and stops auto collect, the player walks off and
// stands still until the walkers strike it down, the death popup opens, and its
// drone button revives the player where they fell. The log shows the two
// auto-play records, the time survived and the revival.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "app/GameRun.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

int Count(const std::vector<platform::LogEntry>& entries, std::string_view text) {
    // Counts entries that contain the text, so a message holding it twice still adds one.
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const platform::LogEntry& e) {
        return e.message.find(text) != std::string::npos;
    }));
}

TEST(Level02AutoDeath, TheAutoButtonRunsAutoCollectAndADroneRevivesTheFallenPlayer) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = std::string(HF_TEST_DATA_DIR) + "/player/Level02AutoAndDrone.play";
    // These flags only ever go from false to true: the callback sees one frame at a time, and the
    // checks after the run need to know what happened in any of them.
    bool autoSeen = false, autoEnded = false, deadSeen = false, aliveAfter = false;
    // The -1 marks a count that was never taken, so it fails the check for at least one drone.
    int dronesAtDeath = -1, dronesAfter = -1, frames = 0;
    bool musicWhileDead = false;
    float musicAtPopup = -1, musicAfter = -1;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        // Counted ahead of the early returns, so frames outside Level02 count towards the limit
        // checked below as well.
        ++frames;
        if (platform::SceneManager::GetActiveScene().name != "Level02") return;
        game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
        game::GameManager* manager = game::GameManager::Instance();
        if (!player || !manager) return;
        const bool running = player->IsAutoCollectEnabled();
        if (running) autoSeen = true;
        // A stop only counts after a start has been seen; otherwise the frames before the first
        // button press would already pass as the end of auto collect.
        if (autoSeen && !running) autoEnded = true;
        const bool dead = player->Movement() && player->Movement()->IsDead();
        // Only the first dead frame records the drones, before the revival can spend one. With 3
        // drones here, the count after it has to be 2.
        if (dead && !deadSeen) {
            deadSeen = true;
            dronesAtDeath = manager->Currency().ReanimatorsCount();
        }
        if (deadSeen && !dead) aliveAfter = true;
        // Overwritten on every frame after the revival, so the value compared is the one from the
        // last such frame.
        if (aliveAfter) dronesAfter = manager->Currency().ReanimatorsCount();
        // The music goes quiet while the death screen shows and comes back with the player.
        if (const auto* hud = game::LocationSceneController::Instance(); hud && hud->MusicSource()) {
            if (dead) {
                musicWhileDead = true;
                // Each dead frame replaces the last reading, so the check sees the volume at the
                // end of the death screen and leaves room for the music to fade.
                musicAtPopup = hud->MusicSource()->volume;
            }
            if (aliveAfter) musicAfter = hud->MusicSource()->volume;
        }
    });
    EXPECT_EQ(code, 0) << "the script ran to its end";
    EXPECT_LT(frames, 3000) << "the walkers kill the idle player within a short run";
    EXPECT_TRUE(autoSeen) << "the first press started auto collect";
    EXPECT_TRUE(autoEnded) << "the second press stopped it";
    // Fatal, since the drone and music readings below mean nothing if the player never died.
    ASSERT_TRUE(deadSeen) << "the walkers killed the player";
    EXPECT_TRUE(aliveAfter) << "the drone brought the player back";
    ASSERT_GE(dronesAtDeath, 1) << "a new game has drones";
    EXPECT_EQ(dronesAfter, dronesAtDeath - 1) << "the revival spent one";
    ASSERT_TRUE(musicWhileDead) << "the forest has its music source";
    EXPECT_FLOAT_EQ(musicAtPopup, 0.0f) << "silent under the death screen";
    EXPECT_FLOAT_EQ(musicAfter, 1.0f);

    const auto entries = log.Entries();
    EXPECT_EQ(Count(entries, "[Hud] Auto button: start"), 1);
    EXPECT_EQ(Count(entries, "[Hud] Auto button: stop"), 1);
    // The start record has an empty reason, which leaves two spaces before Duration.
    EXPECT_EQ(Count(entries, "PlayerAutoPlayEvent State: Start Reason:  Duration: "), 1);
    // The text stops before the last digit of the seconds, so 0:00:03 matches while 0:00:12 does
    // not.
    EXPECT_EQ(Count(entries, "PlayerAutoPlayEvent State: FINISH Reason: Player Duration: 0:00:0"), 1)
        << "about three seconds of auto collect";
    EXPECT_EQ(Count(entries, "PlayerSurviveTime SurviveTime: "), 1);
    // The blows that felled the player were the walkers'.
    const auto death = std::find_if(entries.begin(), entries.end(), [](const platform::LogEntry& e) {
        return e.message.find("PlayerSurviveTime SurviveTime: ") != std::string::npos;
    });
    // Only entries logged before the survival record are counted, so strikes after the revival
    // cannot help reach five.
    EXPECT_GE(Count({entries.begin(), death}, "Enemy: Walker strikes the player"), 5);
    EXPECT_EQ(Count(entries, "[DeathPopup] Shown after "), 1);
    EXPECT_EQ(Count(entries, "[ReanimationDrone] Flying to the player"), 1);
    EXPECT_EQ(Count(entries, "PlayerReviveEvent With: UsingDrones"), 1);
    // Paired with the check above, this shows that the single revival was the one paid for with a
    // drone.
    EXPECT_EQ(Count(entries, "PlayerReviveEvent With: WithoutDrones"), 0);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
