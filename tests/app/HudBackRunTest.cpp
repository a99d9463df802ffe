// A headless run of the shipped game played from a script file: at home the
// bag opens, Back closes it, Back again shows the exit dialog and Exit saves
// and quits before the script ends.
#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

TEST(HudBackRun, BackClosesTheBagThenTheExitDialogSavesAndQuits) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    options.play = std::filesystem::path(HF_TEST_DATA_DIR) / "hud" / "BackToExit.jsonl";
    ASSERT_EQ(hollowfield::RunGame(options, data.Path()), 0);
    for (const char* line : {"[BackPress] Closing InventoryWindow (priority 1)", "[ExitPopup] Exit dialog shown",
                             "[ExitPopup] Exit: the game quits"})
        EXPECT_TRUE(log.Contains(line)) << line;
    auto prefs = platform::SqlitePreferences::OpenInFolder(data.Path());
    EXPECT_FALSE(prefs->GetString("DataPlayerPrefs", "").empty()) << "the quit saved the game";
}

}  // namespace
