// The whole game, headless, from the start scene on a fresh data folder: the
// play script opens the mailbox from the home HUD and takes every starter
// gift; the log shows each unit reaching the bag with the source "Mailbox".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/GameRun.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

TEST(MailPlay, TheScriptTakesEveryStarterGiftUnitByUnitFromTheMailbox) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.play = std::string(HF_TEST_DATA_DIR) + "/loot/TakeAllMail.play";
    ASSERT_EQ(hollowfield::RunGame(options, data.Path()), 0);
    std::map<std::string, int> units;
    for (const auto& entry : log.Entries())
        for (const char* item : {"canned_beans", "water_bottle", "bandage", "axe"})
            if (entry.message == std::string("[MailController] 1 \"") + item + "\" reached the bag (Mailbox)")
                ++units[item];
    EXPECT_EQ(units, (std::map<std::string, int>{{"axe", 1}, {"bandage", 3}, {"canned_beans", 3}, {"water_bottle", 2}}));
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
