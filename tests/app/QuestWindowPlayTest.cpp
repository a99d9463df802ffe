// The quest window in a played run of the shipped game: the HUD's quest
// button opens it, each tab is opened, it closes and opens again (every opening
// is announced), and the wood quest is skipped for its price and handed in.

#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

int Count(const platform::MemoryLogSink& log, const std::string& text) {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST(QuestWindowPlay, TheScriptOpensEachTabSkipsAndHandsIn) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::StartOptions();
    options.developer = true;  // the gold comes from the developer canvas
    options.play = std::string(HF_TEST_DATA_DIR) + "/quests/QuestWindow.play";
    ASSERT_EQ(hollowfield::RunGame(options, data.Path()), 0);
    EXPECT_EQ(Count(log, "[QuestWindow] QuestMenuOpenEvent"), 2);
    for (const char* tab : {"tab of kind 3", "tab of kind 2", "tab of kind 1"})
        EXPECT_EQ(Count(log, std::string("[QuestWindow] ") + tab), 1) << tab;
    EXPECT_EQ(Count(log, "[QuestWindow] quest 2 skipped for 5 gold"), 1);
    EXPECT_EQ(Count(log, "[QuestManager] Quest 2 collected"), 1);
    EXPECT_EQ(log.Errors().size(), 0u);
}

}  // namespace
