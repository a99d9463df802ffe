// The whole game, headless, from the start scene on a fresh data folder: the
// play script opens the bag and then taps the map button, which completes the
// first two hints (each step in the log); a second run over the same folder
// shows neither. Then a player's first start in the tutorial bunker, played
// by touches, the stick and keys from the first hint to the hatch home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

int PlayFirstHints(const platform::testing::TemporaryFolder& data, platform::MemoryLogSink& log) {
    platform::ScopedLogSink capture(log, true);
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.play = std::string(HF_TEST_DATA_DIR) + "/tutorial/FirstHints.play";
    return hollowfield::RunGame(options, data.Path(), [] {});
}

TEST(TutorialPlay, TheScriptCompletesTheBagAndMapHintsAndTheNextRunShowsNeither) {
    platform::testing::TemporaryFolder data;
    platform::MemoryLogSink first;
    ASSERT_EQ(PlayFirstHints(data, first), 0);
    for (const char* line : {"[Tutorial] Started open_bag", "[Tutorial] Shown open_bag", "[Tutorial] Completed open_bag",
                             "[Tutorial] Started open_map", "[Tutorial] Shown open_map",
                             "[Tutorial] Completed open_map"})
        EXPECT_TRUE(first.Contains(line)) << line;
    for (const auto& entry : first.Errors()) ADD_FAILURE() << "error logged: " << entry.message;

    platform::MemoryLogSink second;
    ASSERT_EQ(PlayFirstHints(data, second), 0);
    EXPECT_FALSE(second.Contains("[Tutorial] Shown open_bag"));
    EXPECT_FALSE(second.Contains("[Tutorial] Shown open_map"));
    for (const auto& entry : second.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

TEST(TutorialPlay, AFirstStartPlayedInTheBunkerLogsItsStepsInTheGamesOrderUpToTheHome) {
    platform::testing::TemporaryFolder data;
    platform::MemoryLogSink log;
    {
        platform::ScopedLogSink capture(log, true);
        hollowfield::AppOptions options;
        options.headless = true;
        options.contentDir = HF_CONTENT_DIR;
        options.passTutorial = false;
        options.play = std::string(HF_TEST_DATA_DIR) + "/tutorial/BunkerFirstSteps.play";
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [] {}), 0);
    }
    // The hint closes before the short intro ends; the loot window's own
    // steps (take-all, the window closed) come between the chest and the fight.
    // The floor tip to fight (20) comes with the third kill; the locker's
    // looting closed (40) already with the gland's window, the locker's floor
    // tip (35) at the last waypoint, the boss's (41) with its death.
    const std::vector<int> expected = {2,  4,  5,  6,  3,  7,  8,  9,  12, 15, 16, 17, 18, 19, 21, 22, 23,
                                       24, 25, 26, 27, 28, 20, 29, 32, 40, 33, 34, 36, 39, 35, 42, 41, 43};
    std::vector<int> steps;
    const std::string prefix = "[Tutorial] Step ";
    for (const auto& entry : log.Entries())
        if (entry.message.rfind(prefix, 0) == 0) steps.push_back(std::stoi(entry.message.substr(prefix.size())));
    EXPECT_EQ(steps, expected);
    // The walk's two waypoints count the player walking into them, the
    // second once the locker is emptied.
    for (const char* line : {"[Doors] door_1 opened", "[Doors] door_2 opened", "[Doors] door_3 opened",
                             "[Doors] door_4 opened", "[Tutorial] Waypoint 1 reached", "[Tutorial] Waypoint 2 reached",
                             "[LocationExit] bunker_tutorial -> HomeLocation"})
        EXPECT_TRUE(log.Contains(line)) << line;
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
