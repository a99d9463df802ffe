// The home's zombie waves keep growing across a kill: two waves (3, then 4
// zombies), a save point, SIGKILL; the game starts again on the same data
// folder and its next zombie wave has 5.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/actors/spawning/waves/ZombieWaveControl.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Checks that the wave size outlives a process that gets no chance to shut down. A child process
// plays the game, starts two waves, requests a save, then reports and waits to be killed; the
// parent starts the game again on the same folder and counts one more wave. The child's zombie
// count travels through a text file beside the data folder.
hollowfield::AppOptions Options(int frames) {
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = frames;
    return options;
}

// The wave control of the home, 20 frames after the home started.
game::ZombieWaveControl* HomeWaves(int& frame) {
    // The counter goes up only at home, because || stops at the scene test; the 20th home frame is
    // the first to get past it. Each run passes its own counter, starting at 0.
    if (platform::SceneManager::GetActiveScene().name != "HomeLocation" || ++frame < 20) return nullptr;
    return game::ZombieWaveControl::Instance();
}

// Runs in the child and does not return: it ends by the kill, or by _exit(3) if the game run
// finishes first.
[[noreturn]] void TwoWavesUntilKilled(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    hollowfield::RunGame(Options(2000), data, [&] {
        game::ZombieWaveControl* waves = HomeWaves(frame);
        if (!waves) return;
        waves->StartZombieWave();
        waves->StartZombieWave();
        game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
        // The temporary stream is closed at the end of this statement, so the number is in the
        // file before the report below invites the kill, which runs no destructors.
        std::ofstream(data.parent_path() / "alive.txt") << waves->AliveZombies();
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    _exit(3);
}

TEST(HomeWaveKill, TheNextZombieWaveAfterAKillIsOneLargerThanTheLastSavedOne) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { TwoWavesUntilKilled(data.Path(), fd); });
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);
    int alive = 0;
    // If the file cannot be opened, alive stays 0 and the check for 7 fails.
    std::ifstream(data.Path().parent_path() / "alive.txt") >> alive;
    EXPECT_EQ(alive, 3 + 4);

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    int next = -1;
    EXPECT_EQ(hollowfield::RunGame(Options(1000), data.Path(),
                                   [&] {
                                       game::ZombieWaveControl* waves = HomeWaves(frame);
                                       // Once next is set, later frames must not start another
                                       // wave while the quit is pending.
                                       if (!waves || next >= 0) return;
                                       waves->StartZombieWave();
                                       next = waves->AliveZombies();
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    EXPECT_EQ(next, 5);
    EXPECT_TRUE(log.Contains("Zombie wave: 5 zombies"));
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
