// A phone may end the game at any moment after it went to the background. A
// child process runs the boot scene, goes through a save point and is killed
// with SIGKILL; the parent opens the same data folder and finds that save.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "game/GameTypes.h"
#include "game/core/prefs/DataPlayerPrefs.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "platform/codec/Json.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "screens/ScreenTypes.h"
#include "tests/SourcePaths.h"

namespace gametest {
namespace {

// In the child: start the game, change state, hit a save point, change more,
// then report and wait for the kill. Never returns.
[[noreturn]] void ChildBody(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    {
        platform::EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        options.dataDir = dataDir;
        options.persistentPreferences = true;
        platform::Engine engine(std::move(options));
        game::screens::RegisterScreens();
        game::RegisterGameComponents();
        platform::SceneManager::LoadScene(0);
        // Past the save controller's first frame, in which it does not save.
        engine.StepFrames(5);
        game::PrefsStore::SetInt("Gold", 42);
        game::PrefsStore::SetString("quest_manager_state", R"({"quests":[1]})");
        engine.SetFocus(false);  // going to the background: a save point
        engine.SetPaused(true);
        game::PrefsStore::SetInt("Gold", 43);  // after the save point: may be lost
        report = 'R';
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(SavePointKill, SaveSurvivesSigkillRightAfterTheSavePoint) {
    platform::testing::TemporaryFolder data;
    const KilledChild child = RunChildAndKill([&](int reportFd) { ChildBody(data.Path(), reportFd); });
    ASSERT_EQ(child.report, 'R') << "the child did not reach the save point";
    ASSERT_TRUE(child.killed);

    auto store = platform::SqlitePreferences::OpenInFolder(data.Path());
    const std::string text = store->GetString(game::SaveToCloudPrefs::StorageKey());
    ASSERT_FALSE(text.empty());
    game::DataPlayerPrefs saved;
    platform::Json::ReadInto(text, saved);
    std::optional<int> gold;
    for (const auto& entry : saved.listInt)
        if (entry.Key == "Gold") gold = entry.Value;
    EXPECT_EQ(gold, 42);
    // The game manager's date marker is saved beside it.
    std::optional<std::string> quests;
    for (const auto& entry : saved.listSting)
        if (entry.Key == "quest_manager_state") quests = entry.Value;
    EXPECT_EQ(quests, R"({"quests":[1]})");
}

} // namespace
} // namespace gametest
