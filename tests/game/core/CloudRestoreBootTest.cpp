// Two devices of one player share the saved games. When the start-up sync on a
// connected device restores a newer cloud snapshot, the live state the start
// scene had already loaded (the preferences tables, the state managers) is
// the restored one: the next save point writes it, and a run killed with
// SIGKILL after that save point keeps it. And a save point after the start-up
// upload is newer than that upload at the next start, on the trusted clock.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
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
#include "platform/runtime/DeviceClock.h"
#include "services/cloud/CloudController.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/game/SharedCloud.h"
#include "tests/game/WallPacedFrames.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/SourcePaths.h"

namespace gametest {
namespace {

constexpr const char* kProbe = "CloudRestoreProbe";

// The home is running once the start-up has ended, the cloud's start-up sync
// with it, and the home location has said it is ready.
bool ReachSyncedHome(BootedGame& run) {
    const auto ready = [&run] {
        for (const auto& entry : run.log.Entries())
            if (entry.message == "Location: LocationSceneReadyEvent published") return true;
        return false;
    };
    return run.StartUp() && run.Engine().RunUntil(
                                [&] {
                                    auto* root = game::GameBootstrap::Instance();
                                    auto* cloud = platform::FindObjectOfType<services::CloudController>();
                                    return platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
                                           root && root->StartupDone() && cloud && cloud->FinishedCount() > 0 &&
                                           cloud->StartupSync().IsCompleted() && ready();
                                },
                                300);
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
    if (ReachSyncedHome(run)) {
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
    // The devices' dates are set, not waited for.
    platform::ScopedDeviceClock clock(platform::TimeSpan(0),
                                      platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc));
    // The two data folders share one saved-games folder.
    platform::testing::TemporaryFolder folder;
    const gametest::SharedCloud cloudOfBoth(folder.Path());
    const auto deviceA = folder.Path() / "a";
    const auto deviceB = folder.Path() / "b";
    std::filesystem::create_directories(deviceA);
    std::filesystem::create_directories(deviceB);

    {  // A's first run uploads its state and connects; then it changes the probe.
        BootedGame run(deviceA);
        ASSERT_TRUE(ReachSyncedHome(run));
        auto* cloud = platform::FindObjectOfType<services::CloudController>();
        ASSERT_NE(cloud, nullptr);
        game::PrefsStore::SetInt(kProbe, 3);
        game::PrefsStore::Save();
        ASSERT_TRUE(Await(run, cloud->SaveAsync(true)));
        run.Engine().SetPaused(true);
        run.Engine().Step();
        run.Engine().Quit();
    }
    // A's change time is kept to the whole second, rounded up, and a run's
    // trusted time moves on with its frames, ahead of the wall clock: B's
    // snapshot comes an hour later, as it would between two devices.
    platform::DeviceClock::Advance(platform::TimeSpan::FromHours(1));
    {  // B restores A's snapshot on request, changes the probe and saves to the cloud.
        BootedGame run(deviceB);
        ASSERT_TRUE(ReachSyncedHome(run));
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
    // A again a while later, connected and older than the cloud: the start-up
    // sync restores 7. The state A's start rewrites unchanged is no change of A's.
    platform::DeviceClock::Advance(platform::TimeSpan::FromHours(1));
    const KilledChild child = RunChildAndKill([&](int reportFd) { RestoreAndSave(deviceA, reportFd); });
    ASSERT_TRUE(child.killed);
    EXPECT_EQ(child.report, '7') << "the start scene's live state after the restore";
    EXPECT_EQ(StoredProbe(deviceA), 7) << "the save point wrote the restored state";
    {  // And the next run of A keeps it.
        BootedGame run(deviceA);
        ASSERT_TRUE(ReachSyncedHome(run));
        EXPECT_EQ(game::PrefsStore::GetInt(kProbe), 7);
        run.Engine().Quit();
    }
}

// The shipped service settings, the cloud on, with the trusted time asked from
// the test's endpoint, which answers the device's time at the test's start plus
// ten seconds and the seconds given.
void ServeTrustedTime(services::testing::ScriptedEndpoint& endpoint, const std::filesystem::path& folder,
                      std::time_t testStart, int secondsAfterStart) {
    endpoint.Start();
    const std::time_t at = testStart + 10 + secondsAfterStart;  // ahead of the device clock, as a server may be
    std::tm utc{};
    gmtime_r(&at, &utc);
    char text[64];
    std::strftime(text, sizeof text, "\"%Y-%m-%dT%H:%M:%S.0000000Z\"", &utc);
    endpoint.Answer(200, text);

    std::ifstream in(std::filesystem::path(HF_CONTENT_DIR) / "settings" / "services.json");
    std::stringstream read;
    read << in.rdbuf();
    std::string settings = read.str();
    // The trusted behaviour asks through the internet check, which the shipped file leaves off.
    const std::string internetOff = "\"IsEnabled\": false,\n      \"ServiceTypeName\": \"Services.Internet.InternetService";
    if (const std::size_t found = settings.find(internetOff); found != std::string::npos)
        settings.replace(found, std::string("\"IsEnabled\": false").size(), "\"IsEnabled\": true");
    const std::string local = "\"Behaviour\": \"Local\"";
    if (const std::size_t found = settings.find(local); found != std::string::npos)
        settings.replace(found, local.size(), "\"Behaviour\": \"Standard\"");
    const std::string shippedUrl = "http://localhost:7101/api/datetime";
    for (std::size_t found; (found = settings.find(shippedUrl)) != std::string::npos;)
        settings.replace(found, shippedUrl.size(), endpoint.Url());
    const std::filesystem::path file = folder / "services.trusted-time.json";
    std::ofstream(file) << settings;
    game::GameBootstrap::SetServiceSettingsOverride(file.string());
}

// Frames paced by the wall clock (the endpoint answers on its own thread) until
// the home location runs and the cloud's start-up sync has ended; up to 4000 frames.
services::CloudController* HomeAfterSync(BootedGame& run) {
    services::CloudController* cloud = nullptr;
    const bool synced = gametest::WallPacedUntil(run.Engine(), [&] {
        auto* root = game::GameBootstrap::Instance();
        cloud = platform::FindObjectOfType<services::CloudController>();
        return root && root->StartupDone() && platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
               cloud && cloud->FinishedCount() > 0 && cloud->StartupSync().IsCompleted();
    });
    return synced ? cloud : nullptr;
}

// In the child: a first run on trusted time uploads its state at start-up;
// then the probe changes, a save point stores it, and the kill comes.
[[noreturn]] void UploadThenSave(const std::filesystem::path& dataDir, std::time_t testStart, int reportFd) {
    char report = 'E';
    {
        services::testing::ScriptedEndpoint endpoint{"/api/datetime"};
        ServeTrustedTime(endpoint, dataDir.parent_path(), testStart, 0);
        BootedGame run(dataDir);  // never closed: the kill ends it
        services::CloudController* cloud = HomeAfterSync(run);
        report = cloud ? 'U' : 'B';
        if (cloud && cloud->LoadedSnapshot && cloud->AppSnapshots.size() == 1) {
            run.Engine().StepFrames(30);
            game::PrefsStore::SetInt(kProbe, 5);
            run.Engine().SetFocus(false);  // going to the background: a save point
            run.Engine().SetPaused(true);
            report = 'R';
        }
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(CloudRestoreBoot, ASavePointAfterTheStartUpUploadSurvivesAKillAndALaterStart) {
    platform::testing::TemporaryFolder data;
    const std::time_t start = std::time(nullptr);
    const KilledChild child = RunChildAndKill([&](int reportFd) { UploadThenSave(data.Path(), start, reportFd); });
    // B: no home location or no sync; U: the start-up sync uploaded nothing.
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);
    ASSERT_EQ(StoredProbe(data.Path()), 5);

    // A minute later by the trusted clock, the cloud holding only the start-up snapshot.
    struct Endpoint {
        services::testing::ScriptedEndpoint served{"/api/datetime"};
        ~Endpoint() {
            game::GameBootstrap::SetServiceSettingsOverride(std::nullopt);
            served.Stop();
        }
    } endpoint;
    ServeTrustedTime(endpoint.served, data.Path().parent_path(), start, 60);
    {
        BootedGame run(data.Path());
        services::CloudController* cloud = HomeAfterSync(run);
        ASSERT_NE(cloud, nullptr);
        EXPECT_EQ(game::PrefsStore::GetInt(kProbe), 5) << "the start-up snapshot must not replace the later save";
        EXPECT_EQ(cloud->AppSnapshots.size(), 2u) << "the save is uploaded";
        run.Engine().Quit();
    }
    EXPECT_EQ(StoredProbe(data.Path()), 5);
}

// Writes a text into a data folder's store while no run has it open: under a
// key of the game's preference tables, or of the store itself.
void Damage(const std::filesystem::path& dataDir, const std::string& key, const std::string& text, bool inTables) {
    auto store = platform::SqlitePreferences::OpenInFolder(dataDir);
    if (inTables) {
        game::DataPlayerPrefs saved;
        platform::Json::ReadInto(store->GetString(game::SaveToCloudPrefs::StorageKey()), saved);
        bool found = false;
        for (auto& entry : saved.listSting) {
            if (entry.Key != key) continue;
            entry.Value = text;
            found = true;
        }
        ASSERT_TRUE(found) << key;
        store->SetString(game::SaveToCloudPrefs::StorageKey(), platform::Json::Write(saved));
    } else {
        store->SetString(key, text);
    }
    ASSERT_TRUE(store->Save());
}

// A start that could not read a saved value runs on defaults in its place. Its
// start-up sync once uploaded them (pushing the last good snapshot towards
// deletion), and a change time that did not read let an older snapshot replace
// the local state. Such a start now leaves the cloud and the local state as
// they are, and says so.
TEST(CloudRestoreBoot, AStartThatKeptUnreadableDataAsideNeitherUploadsNorRestores) {
    platform::ScopedDeviceClock clock(platform::TimeSpan(0),
                                      platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc));
    const struct {
        const char* name;
        const char* key;
        const char* damaged;
        bool inTables;
    } cases[] = {
        {"an empty quest state", "quest_manager_state", "{}", true},
        {"a change time that is no time", "TimeCloudConnect", "yesterday", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TemporaryFolder data;  // its own saved-games folder too
        std::size_t snapshots = 0;
        {  // Uploads with the probe at 3 and connects; then 5 is saved locally only.
            BootedGame run(data.Path());
            ASSERT_TRUE(ReachSyncedHome(run));
            auto* cloud = platform::FindObjectOfType<services::CloudController>();
            ASSERT_NE(cloud, nullptr);
            game::PrefsStore::SetInt(kProbe, 3);
            game::PrefsStore::Save();
            ASSERT_TRUE(Await(run, cloud->SaveAsync(true)));
            snapshots = cloud->AppSnapshots.size();
            platform::DeviceClock::Advance(platform::TimeSpan::FromMinutes(1));
            game::PrefsStore::SetInt(kProbe, 5);
            game::PrefsStore::Save();
            run.Engine().SetPaused(true);
            run.Engine().Step();
            run.Engine().Quit();
        }
        Damage(data.Path(), c.key, c.damaged, c.inTables);
        platform::DeviceClock::Advance(platform::TimeSpan::FromHours(1));
        {
            BootedGame run(data.Path());
            ASSERT_TRUE(ReachSyncedHome(run));
            auto* cloud = platform::FindObjectOfType<services::CloudController>();
            ASSERT_NE(cloud, nullptr);
            EXPECT_TRUE(run.log.Contains("the start-up sync neither uploads nor restores"));
            EXPECT_EQ(cloud->AppSnapshots.size(), snapshots) << "nothing uploaded";
            EXPECT_FALSE(cloud->LoadedSnapshot.has_value()) << "nothing restored";
            EXPECT_EQ(game::PrefsStore::GetInt(kProbe), 5);
            EXPECT_TRUE(run.log.Contains(std::string(c.key) + "_Unreadable"));
            run.Engine().Quit();
        }
    }
}

} // namespace
} // namespace gametest
