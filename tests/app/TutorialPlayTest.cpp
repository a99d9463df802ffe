// The whole game, headless, from the start scene on a fresh data folder: the
// play script opens the bag and then taps the map button, which completes the
// first two hints (each step in the log); a second run over the same folder
// shows neither.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

int PlayFirstHints(const platform::testing::TemporaryFolder& data, platform::MemoryLogSink& log) {
    platform::ScopedLogSink capture(log, true);
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.play = HF_TEST_DATA_DIR "/tutorial/FirstHints.play";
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

} // namespace
