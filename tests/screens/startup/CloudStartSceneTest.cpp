// The shipped start scene with the shipped services: the first run uploads
// the local state and connects, the first gameplay scene follows the sync's
// end, and a pause commits the connection and the change time to the
// preferences store (so a run killed while paused keeps both).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/CloudEvents.h"
#include "platform/prefs/SqlitePreferences.h"
#include "services/core/ServicesManager.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "screens/startup/CloudInitialSceneLoader.h"

namespace ui {
namespace {

TEST(CloudStartScene, TheFirstSceneWaitsForTheSyncAndAPauseCommitsTheConnection) {
    // The saved games sit inside the data folder: a cloud of this test's own.
    platform::testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "data");
    gametest::BootedGame run(folder.Path() / "data");
    ASSERT_TRUE(run.StartUp());
    ASSERT_TRUE(run.Engine().RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 300));

    auto* cloud = platform::FindObjectOfType<services::CloudController>();
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->Model()->State(), services::CloudConnectionState::Connected);
    ASSERT_TRUE(cloud->LoadedSnapshot.has_value());
    EXPECT_EQ(cloud->LoadedSnapshot->Key, "main");
    // One exchange, the start-up upload, whose end let the scene load.
    EXPECT_EQ(cloud->FinishedCount(), 1u);
    auto* loader = platform::FindObjectOfType<CloudInitialSceneLoader>(true);
    EXPECT_EQ(loader, nullptr);  // went with the start scene

    run.Engine().SetPaused(true);
    run.Engine().Step();
    EXPECT_FALSE(run.Engine().Preferences().HasUnsavedChanges());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(services::CloudModel::kStateKey), 1);
    EXPECT_NE(platform::PlayerPrefs::GetString(services::CloudModel::kTimeKey), "");
    run.Engine().Quit();
}

// In the child: the first run connects, pauses (a save point), writes down the
// change time it holds beside the data folder and waits for the kill.
[[noreturn]] void ConnectPauseAndWait(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    gametest::BootedGame run(dataDir);  // never closed: the kill ends it
    if (run.StartUp() && run.Engine().RunUntil(
                             [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 300)) {
        auto* cloud = platform::FindObjectOfType<services::CloudController>();
        if (cloud && cloud->Model()->State() == services::CloudConnectionState::Connected) {
            run.Engine().SetPaused(true);
            run.Engine().Step();
            std::ofstream(dataDir.parent_path() / "time.txt")
                << platform::PlayerPrefs::GetString(services::CloudModel::kTimeKey);
            report = 'C';
        }
    }
    gametest::ReportAndAwaitKill(reportFd, report);
}

TEST(CloudStartScene, ARunKilledAfterAPauseKeepsTheConnectionAndTheChangeTime) {
    platform::testing::TemporaryFolder folder;
    const auto dataDir = folder.Path() / "data";
    std::filesystem::create_directories(dataDir);
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { ConnectPauseAndWait(dataDir, fd); });
    ASSERT_TRUE(child.killed);
    ASSERT_EQ(child.report, 'C') << "the child connected and paused";

    std::stringstream written;
    written << std::ifstream(folder.Path() / "time.txt").rdbuf();
    ASSERT_NE(written.str(), "");
    auto store = platform::SqlitePreferences::OpenInFolder(dataDir);
    EXPECT_EQ(store->GetInt(std::string(services::CloudModel::kStateKey)), 1);
    EXPECT_EQ(store->GetString(std::string(services::CloudModel::kTimeKey)), written.str());
}

} // namespace
} // namespace ui
