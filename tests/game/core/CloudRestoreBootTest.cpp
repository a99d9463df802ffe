// Two devices of one player share the saved games. When the start-up sync on a
// connected device restores a newer cloud snapshot, the live state the start
// scene had already loaded (the preferences tables, the state managers) is
// the restored one: the next save point writes it, and a run killed with
// SIGKILL after that save point keeps it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "game/core/GameCore.h"
#include "game/core/prefs/DataPlayerPrefs.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "game/core/state/StateManagersRegistry.h"
#include "platform/codec/Json.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/SqlitePreferences.h"
#include "services/cloud/CloudController.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

constexpr const char* kProbe = "CloudRestoreProbe";

bool ReachHome(BootedGame& run) {
    return run.StartUp() && run.Engine().RunUntil(
                                [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 300);
}

template <class T>
T Await(BootedGame& run, platform::Task<T> task) {
    EXPECT_TRUE(run.Engine().RunUntil([&] { return task.IsCompleted(); }, 300));
    return task.Result();
}

// The probe in the snapshot a data folder's store holds.
std::optional<int> StoredProbe(const std::filesystem::path& dataDir) {
    auto store = platform::SqlitePreferences::OpenInFolder(dataDir);
    const std::string text = store->GetString(game::SaveToCloudPrefs::StorageKey());
    if (text.empty()) return std::nullopt;
    game::DataPlayerPrefs saved;
    platform::Json::ReadInto(text, saved);
    for (const auto& entry : saved.listInt)
        if (entry.Key == kProbe) return entry.Value;
    return std::nullopt;
}

// In the child: device A starts, restores B's snapshot, hits a save point and
// reports the probe it read live (as a digit), then waits for the kill.
[[noreturn]] void RestoreAndSave(const std::filesystem::path& dataDir, int reportFd) {
    char report = 'E';
    BootedGame run(dataDir);  // never closed: the kill ends it
    if (ReachHome(run)) {
        auto* cloud = platform::FindObjectOfType<services::CloudController>();
        // Restored, not uploaded: the sync loaded the newest snapshot, which is B's.
        if (cloud && cloud->LoadedSnapshot && !cloud->AppSnapshots.empty() &&
            cloud->LoadedSnapshot->Save.Id == cloud->GetLatestSnapshot()->Save.Id)
            report = static_cast<char>('0' + game::PrefsStore::GetInt(kProbe));
        run.Engine().SetPaused(true);  // a save point
        run.Engine().Step();
    }
    gametest::ReportAndAwaitKill(reportFd, report);
}

TEST(CloudRestoreBoot, ARestoredSnapshotIsTheLiveStateAndSurvivesAKillAfterTheSavePoint) {
    // Side by side, the two data folders share one saved-games folder.
    platform::testing::TemporaryFolder folder;
    const auto deviceA = folder.Path() / "a";
    const auto deviceB = folder.Path() / "b";
    std::filesystem::create_directories(deviceA);
    std::filesystem::create_directories(deviceB);

    {  // A's first run uploads its state and connects; then it changes the probe.
        BootedGame run(deviceA);
        ASSERT_TRUE(ReachHome(run));
        auto* cloud = platform::FindObjectOfType<services::CloudController>();
        ASSERT_NE(cloud, nullptr);
        game::PrefsStore::SetInt(kProbe, 3);
        game::PrefsStore::Save();
        ASSERT_TRUE(Await(run, cloud->SaveAsync(true)));
        run.Engine().SetPaused(true);
        run.Engine().Step();
        run.Engine().Quit();
    }
    // A's change time is kept to the whole second, rounded up: B's snapshot
    // comes at least a second later, as it would between two devices.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    {  // B restores A's snapshot on request, changes the probe and saves to the cloud.
        BootedGame run(deviceB);
        ASSERT_TRUE(ReachHome(run));
        auto* cloud = platform::FindObjectOfType<services::CloudController>();
        ASSERT_NE(cloud, nullptr);
        const game::StateManagersRegistry* managersBefore = game::GameCore::Instance()->CoreManager();
        ASSERT_TRUE(Await(run, cloud->LoadLast()));
        EXPECT_EQ(game::PrefsStore::GetInt(kProbe), 3) << "the restore reaches the live tables";
        EXPECT_NE(game::GameCore::Instance()->CoreManager(), managersBefore) << "the state managers are rebuilt";
        game::PrefsStore::SetInt(kProbe, 7);
        game::PrefsStore::Save();
        ASSERT_TRUE(Await(run, cloud->SaveAsync(true)));
        run.Engine().Quit();
        ExpectNoErrors(run.log);
    }
    // A again, connected and older than the cloud: the start-up sync restores 7.
    const KilledChild child = RunChildAndKill([&](int reportFd) { RestoreAndSave(deviceA, reportFd); });
    ASSERT_TRUE(child.killed);
    EXPECT_EQ(child.report, '7') << "the start scene's live state after the restore";
    EXPECT_EQ(StoredProbe(deviceA), 7) << "the save point wrote the restored state";
    {  // And the next run of A keeps it.
        BootedGame run(deviceA);
        ASSERT_TRUE(ReachHome(run));
        EXPECT_EQ(game::PrefsStore::GetInt(kProbe), 7);
        run.Engine().Quit();
    }
}

} // namespace
} // namespace gametest
