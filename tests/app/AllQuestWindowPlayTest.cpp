// The all-quest window in a played run of the shipped game: at home the HUD's
// quest button opens it on the story quests, the Task tab shows the daily
// quests (the daily quest window opens and the quest window hides), the Quest
// tab brings the story quests back, and the close button hides the window.
// The log shows the window's bus events; the analytics SDK's file shows the
// events the HUD and the window sent, in order.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

std::vector<std::string> Lines(const platform::MemoryLogSink& log, const std::string& text) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries())
        if (entry.message.find(text) != std::string::npos) lines.push_back(entry.message);
    return lines;
}

// The names of the analytics events of the run, in order.
std::vector<std::string> SentEvents(const std::filesystem::path& file, const std::vector<std::string>& names) {
    std::ifstream in(file);
    std::vector<std::string> sent;
    for (std::string line; std::getline(in, line);)
        for (const std::string& name : names)
            if (line.find("\"name\":\"" + name + "\"") != std::string::npos) sent.push_back(name);
    return sent;
}

TEST(AllQuestWindowPlay, TheScriptOpensTheTaskTabThenTheQuestTabAndCloses) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::StartOptions();
    options.play = std::string(HF_TEST_DATA_DIR) + "/quests/AllQuestWindow.play";
    ASSERT_EQ(hollowfield::RunGame(options, data.Path()), 0);

    EXPECT_EQ(Lines(log, "[TaskWindow] DailyQuestWindow opened").size(), 1u);
    // Closed once, by the turn back to the Quest tab.
    EXPECT_EQ(Lines(log, "[TaskWindow] DailyQuestWindow closed (screen_closed)").size(), 1u);
    EXPECT_EQ(Lines(log, "[AllQuestWindow] screen_closed Quest").size(), 1u);
    EXPECT_EQ(Lines(log, "[QuestWindow] QuestMenuOpenEvent").size(), 2u) << "opened, then back from the Task tab";

    const std::vector<std::string> ours = {"hud_button_tap", "quest_window_shown", "quest_window_hidden",
                                           "daily_tab_shown", "daily_tab_hidden"};
    EXPECT_EQ(SentEvents(data.Path() / "analytics" / "app-platform.jsonl", ours),
              (std::vector<std::string>{"quest_window_shown", "hud_button_tap", "quest_window_hidden",
                                        "daily_tab_shown", "daily_tab_hidden", "quest_window_shown",
                                        "quest_window_hidden"}));
    EXPECT_EQ(log.Errors().size(), 0u);
}

}  // namespace
