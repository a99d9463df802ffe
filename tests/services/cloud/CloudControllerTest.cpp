// The start-up synchronisation and the cloud operations, run after run on one
// device: what the controller decides, what ends in the cloud and in the
// stored data, and that every path ends with the sync-finished event.

#include <gtest/gtest.h>

#include "framework/controllers/ModellessController.h"
#include "platform/codec/JsonRecord.h"
#include "services/cloud/ICloudRestoreHandler.h"
#include "platform/engine/Application.h"
#include "platform/runtime/DeviceClock.h"
#include "tests/services/cloud/CloudSyncWorld.h"

HF_JSON_INSTANTIATE(services::testing::ProgressData);
HF_JSON_INSTANTIATE(services::testing::BagData);

namespace services::testing {
namespace {

using State = CloudConnectionState;

// A live copy of the stored progress, as the game keeps its preferences tables:
// it reloads when a restore has written the stored data, or refuses to.
class ProgressCache : public framework::ModellessController, public ICloudRestoreHandler {
    HF_TYPE_BODY(ProgressCache)
public:
    bool OnStoredDataRestored(std::span<const framework::SavedDataType* const> restored) override {
        restoredTypes.clear();
        for (const framework::SavedDataType* type : restored) restoredTypes.emplace_back(type->Type().fullName);
        ++calls;
        if (refuse) return false;
        auto stored = framework::ArchitectureCore::Instance()
                          ->GetStateManager()
                          ->GetSerializer<ProgressData>()
                          ->Deserialize<ProgressData>();
        live = stored ? *stored : ProgressData{};
        return true;
    }

    bool refuse = false;
    int calls = 0;
    ProgressData live;
    std::vector<std::string> restoredTypes;
};
HF_TYPE(ProgressCache, "Tests.Cloud.ProgressCache", HF_BASES(framework::ModellessController), .module = "Tests")

class CloudControllerTest : public CloudSyncWorld {
protected:
    // A first run that uploads level 1 to an empty cloud at kStartMs.
    void UploadFirstState() {
        StoreProgress({1, "cloud"});
        BeginRun();
        ASSERT_TRUE(Synced());
        ASSERT_EQ(model->State(), State::Connected);
        ASSERT_EQ(CloudNames().size(), 1u);
        EndRun();
    }
    platform::DateTime Start() const { return TimeConversions::FromUnixMs(kStartMs); }
};

TEST_F(CloudControllerTest, FirstRunUploadsTheLocalStateAndConnects) {
    StoreProgress({1, "first"});
    StoreBag({{4, 5}});
    BeginRun();
    ASSERT_TRUE(Synced());
    EXPECT_EQ(model->State(), State::Connected);
    const auto names = CloudNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "CloudKey_main_0.1.0_1");
    ASSERT_TRUE(controller->LoadedSnapshot.has_value());
    EXPECT_EQ(controller->LoadedSnapshot->Key, "main");
    EXPECT_EQ(counter.finished, 1);
    // Written on pause (and quit) by the game; here straight away.
    model->Persist();
    EXPECT_EQ(platform::PlayerPrefs::GetInt(CloudModel::kStateKey), 1);
}

// Model state × fetch × the newest snapshot against LastChangeTime.
TEST_F(CloudControllerTest, TheStartUpDecisionTable) {
    enum class Cloud { Fails, Empty, Older, Equal, Newer };
    enum class Expect { Nothing, Upload, Load };
    struct Case {
        const char* name;
        State stored;
        Cloud cloud;
        Expect expect;
        State after;
    };
    const Case cases[] = {
        {"not connected, fetch fails", State::NotConnected, Cloud::Fails, Expect::Nothing, State::NotConnected},
        {"not connected, empty cloud", State::NotConnected, Cloud::Empty, Expect::Upload, State::Connected},
        {"not connected, snapshots", State::NotConnected, Cloud::Newer, Expect::Nothing, State::NotConnected},
        {"connected, fetch fails", State::Connected, Cloud::Fails, Expect::Nothing, State::NotConnected},
        {"connected, empty cloud", State::Connected, Cloud::Empty, Expect::Upload, State::Connected},
        {"connected, snapshot older", State::Connected, Cloud::Older, Expect::Upload, State::Connected},
        {"connected, snapshot equal", State::Connected, Cloud::Equal, Expect::Load, State::Connected},
        {"connected, snapshot newer", State::Connected, Cloud::Newer, Expect::Load, State::Connected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savedGames = nullptr;  // a fresh cloud
        platform::PlayerPrefs::DeleteAll();
        const bool seeded = c.cloud != Cloud::Empty && c.cloud != Cloud::Fails;
        if (seeded) UploadFirstState();
        const std::size_t before = seeded ? 1u : 0u;

        StoreProgress({2, "local"});
        platform::DateTime changed = Start();
        if (c.cloud == Cloud::Older) changed = Start().AddMinutes(1);
        if (c.cloud == Cloud::Newer) changed = Start().AddMinutes(-1);
        StoreModel(c.stored, changed);
        nowMs = kStartMs + 120'000;
        if (c.cloud == Cloud::Fails) {
            ResetStandIns();
            savedGames->SetStatus(platform::SavedGamesStandIn::Operation::Fetch,
                                  platform::SavedGameRequestStatus::InternalError);
        }
        const int finishedBefore = counter.finished;
        BeginRun();
        ASSERT_TRUE(Synced());
        EXPECT_GE(counter.finished, finishedBefore + 1);
        EXPECT_EQ(model->State(), c.after);
        savedGames->SetStatus(platform::SavedGamesStandIn::Operation::Fetch, platform::SavedGameRequestStatus::Success);
        const std::size_t now = CloudNames().size();
        EXPECT_EQ(now, before + (c.expect == Expect::Upload ? 1u : 0u));
        EXPECT_EQ(StoredProgress().level, c.expect == Expect::Load ? 1 : 2);
        EXPECT_EQ(controller->LoadedSnapshot.has_value(), c.expect != Expect::Nothing);
        EndRun();
        nowMs = kStartMs;
    }
}

TEST_F(CloudControllerTest, SnapshotNamesAreReadByTheirParts) {
    struct Case {
        const char* name;
        bool parsed;
        const char* key;
        const char* appVersion;
        int dataVersion;
    };
    const Case cases[] = {
        {"Backup-CloudKey_main_1.2_3_Sep_637000000000000000", true, "main", "1.2", 3},
        {"CloudKey_main_1.4.2_0", true, "main", "1.4.2", 0},
        {"CloudKey__1.2_3", true, "", "1.2", 3},
        {"CloudKey_main_1.2", false, "", "", 0},
        {"main_1.2_3", false, "", "", 0},
        {"CloudKey_main_1.2_x", false, "", "", 0},
        {"CloudKey_main_1.2_", false, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloudSave save;
        save.Name = c.name;
        GameSnapshot snapshot;
        ASSERT_EQ(CloudController::TryParseSnapshot(save, snapshot), c.parsed);
        EXPECT_EQ(snapshot.Key, c.key);
        EXPECT_EQ(snapshot.AppVersion, c.appVersion);
        EXPECT_EQ(snapshot.DataVersion, c.dataVersion);
        EXPECT_EQ(snapshot.Save.Name, c.parsed ? c.name : "");
    }
}

TEST_F(CloudControllerTest, TheLatestSnapshotIsTheNewestAndTheFirstOfEqualTimes) {
    BeginRun(false);
    auto snapshot = [](const char* id, std::int64_t ticks) {
        GameSnapshot s;
        s.Save.Id = id;
        s.Save.Time = platform::DateTime(ticks);
        return s;
    };
    EXPECT_FALSE(controller->GetLatestSnapshot().has_value());
    controller->AppSnapshots = {snapshot("a", 10), snapshot("b", 30), snapshot("c", 30), snapshot("d", 20)};
    GameSnapshot latest;
    ASSERT_TRUE(controller->TryGetLatestSnapshot(latest));
    EXPECT_EQ(latest.Save.Id, "b");
}

TEST_F(CloudControllerTest, CloudKeysCarryTheLargestSerializerVersionAndTheLoadedKey) {
    platform::AppInfo info = platform::Application::info();
    info.version = "1.4.2";
    platform::Application::SetInfo(info);
    versions = {};
    BeginRun(false);
    EXPECT_EQ(saver->MakeCloudKey("main"), "CloudKey_main_1.4.2_0");
    versions = {3, 1};
    BeginRun(false);
    EXPECT_EQ(controller->CurrentVersion(), 3);
    EXPECT_EQ(saver->MakeCloudKey("main"), "CloudKey_main_1.4.2_3");

    // A snapshot of another key was loaded: saves keep that key.
    StartServices();
    ASSERT_TRUE(Synced());
    controller->LoadedSnapshot->Key = "other";
    ASSERT_TRUE(Await(controller->SaveAsync(true)));
    EXPECT_EQ(controller->LoadedSnapshot->Save.Name, "CloudKey_other_1.4.2_3");
}

TEST_F(CloudControllerTest, AKeyWithASeparatorIsRefusedAndTheStartStillFinishes) {
    key = "my_game";
    ExpectError("must be non-empty and hold no '_'");
    BeginRun();
    ASSERT_TRUE(Until([&] { return counter.finished > 0; }));
    EXPECT_FALSE(controller->SettingsValid());
    EXPECT_TRUE(CloudNames().empty());
    EXPECT_EQ(model->State(), State::NotConnected);
}

// The cloud types as the scene stores them, each a type reference: a saved
// data type goes to the cloud, a name that is none is logged by its name and
// left out, and a bare name (the older form) fails the read naming its field.
TEST_F(CloudControllerTest, TheCloudTypesAreReadAsTypeReferencesAndABadOneIsNamed) {
    StoreProgress({2, "named"});
    StoreBag({{4, 5}});
    configure = [](CloudController& c) {
        platform::Json::ReadInto(std::string_view(R"({"CloudTypes": [{"$type": "Tests.Cloud.ProgressData, Tests"},
                                                                    {"$type": "Tests.Cloud.Gone, Tests"}]})"),
                                 c);
    };
    ExpectError("Failed handle Tests.Cloud.Gone, Tests: not a saved data type");
    BeginRun();
    ASSERT_TRUE(Synced());
    ASSERT_EQ(controller->CloudTypes.size(), 2u);
    EXPECT_EQ(controller->CloudTypes[0].StoredName(), "Tests.Cloud.ProgressData, Tests");
    std::vector<std::string> sent;
    for (const auto& [name, bytes] : controller->SubSnapshots) sent.push_back(name);
    EXPECT_EQ(sent, std::vector<std::string>{"Progress"}) << "only the type that resolved";
    EXPECT_EQ(model->State(), State::Connected);

    try {
        platform::Json::ReadInto(std::string_view(R"({"CloudTypes": ["Tests.Cloud.ProgressData"]})"), *controller);
        ADD_FAILURE() << "a bare name was read";
    } catch (const platform::JsonFieldError& error) {
        EXPECT_EQ(error.path(), "CloudTypes[0]");
        EXPECT_NE(error.detail().find("expected {\"$type\": \"Full.Name, Module\"} or null"), std::string::npos)
            << error.detail();
    }
}

// Sign-in that fails or is missing, or a cloud that never gets ready, end the
// fetch; the start-up still finishes.
TEST_F(CloudControllerTest, TheWaitsEndWhenSignInIsFailedMissingOrTooSlow) {
    withAuthentication = false;
    BeginRun();
    ASSERT_TRUE(Synced());
    EXPECT_EQ(counter.finished, 1);
    EXPECT_TRUE(CloudNames().empty());
}

TEST_F(CloudControllerTest, AFetchWaitingForSignInEndsAtTheWaitLimit) {
    waitLimit = 0.5f;
    BeginRun(false);  // sign-in never starts
    std::vector<GameSnapshot> found;
    const Result result = Await(controller->FetchApplicationSaves(found, platform::CancellationToken::None()));
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.Error, "Cant auth while loading");
    EXPECT_TRUE(found.empty());
}

// A snapshot that cannot be read: the start still finishes, nothing changes.
TEST_F(CloudControllerTest, AnUnreadableNewestSnapshotEndsTheSyncAndKeepsTheLocalState) {
    UploadFirstState();
    BeginRun();
    ASSERT_TRUE(Synced());
    nowMs = kStartMs + 60'000;
    const std::string garbage = "not a payload";
    auto written = manager->Get<CloudService>()->Save(
        "CloudKey_main_0.1.0_1",
        CloudSaveData::FromBytes(std::vector<std::byte>(reinterpret_cast<const std::byte*>(garbage.data()),
                                                        reinterpret_cast<const std::byte*>(garbage.data()) +
                                                            garbage.size())),
        true);
    ASSERT_TRUE(Await(written).IsSuccess);
    EndRun();

    StoreProgress({2, "local"});
    StoreModel(State::Connected, Start());
    const int finished = counter.finished;
    BeginRun();
    ASSERT_TRUE(Synced());
    EXPECT_EQ(counter.finished, finished + 1);
    EXPECT_EQ(StoredProgress().level, 2);
    EXPECT_FALSE(controller->LoadedSnapshot.has_value());
    log.Clear();
}

// A cloud that never answers holds the start back by the wait limit at most,
// and its late answer restores nothing under the running game.
TEST_F(CloudControllerTest, ACloudThatDoesNotAnswerEndsTheSyncAtTheWaitLimit) {
    UploadFirstState();
    StoreProgress({2, "local"});
    StoreModel(State::Connected, Start().AddMinutes(-1));  // the cloud is newer
    waitLimit = 0.5f;
    const int finished = counter.finished;
    savedGames->Hold();
    BeginRun();
    ASSERT_TRUE(Until([&] { return counter.finished > finished; }));
    EXPECT_FALSE(controller->StartupSync().IsCompleted());
    savedGames->Release();
    ASSERT_TRUE(Until([&] { return controller->StartupSync().IsCompleted() && savedGames->Pending() == 0; }));
    EXPECT_EQ(StoredProgress().level, 2);
    EXPECT_FALSE(controller->LoadedSnapshot.has_value());
    EXPECT_TRUE(log.Contains("outlived its wait limit", platform::LogLevel::Warning));
}

TEST_F(CloudControllerTest, ACorruptEntryRestoresNothing) {
    BeginRun(false);
    StoreProgress({2, "local"});
    StoreBag({{1}});
    SubSnapshotTable table;
    CompressedJsonCloudSerializer serializer(1);
    ProgressData cloudProgress{9, "cloud"};
    table["Progress"] = serializer.Serialize(cloudProgress);
    const std::string broken = "{\"items\": \"not a list\"}";
    table["Bag"] = std::vector<std::byte>(reinterpret_cast<const std::byte*>(broken.data()),
                                          reinterpret_cast<const std::byte*>(broken.data()) + broken.size());
    table["Unknown"] = serializer.Serialize(cloudProgress);
    EXPECT_FALSE(controller->ApplySnapshot(table, 1));
    EXPECT_EQ(StoredProgress().level, 2);
    EXPECT_EQ(StoredBag().items, std::vector<int>{1});

    table.erase("Bag");
    EXPECT_TRUE(controller->ApplySnapshot(table, 1));
    EXPECT_EQ(StoredProgress(), cloudProgress);
    EXPECT_EQ(StoredBag().items, std::vector<int>{1});  // not in the snapshot: kept
    log.Clear();
}

TEST_F(CloudControllerTest, LoadLastAnswersTheLoadAndDisconnectAllowsALaterRestore) {
    UploadFirstState();
    StoreProgress({2, "local"});
    StoreModel(State::NotConnected, Start());
    BeginRun();
    ASSERT_TRUE(Synced());
    ASSERT_EQ(controller->AppSnapshots.size(), 1u);
    EXPECT_EQ(StoredProgress().level, 2);  // not connected: the local state stays

    // A load that fails: false, and the player stays not connected.
    savedGames->SetStatus(platform::SavedGamesStandIn::Operation::Open, platform::SavedGameRequestStatus::InternalError);
    int finished = counter.finished;
    EXPECT_FALSE(Await(controller->LoadLast()));
    EXPECT_EQ(model->State(), State::NotConnected);
    EXPECT_EQ(counter.finished, finished + 1);
    savedGames->SetStatus(platform::SavedGamesStandIn::Operation::Open, platform::SavedGameRequestStatus::Success);

    EXPECT_TRUE(Await(controller->LoadLast()));
    EXPECT_EQ(model->State(), State::Connected);
    EXPECT_EQ(StoredProgress().level, 1);
    EXPECT_FALSE(Await(controller->LoadLast()));  // one load a run...

    finished = counter.finished;
    Await(controller->Disconnect());
    EXPECT_EQ(model->State(), State::NotConnected);
    EXPECT_FALSE(controller->LoadedSnapshot.has_value());
    EXPECT_EQ(counter.finished, finished + 1);
    // ...until a disconnect: the next restore is not refused as "already loaded".
}

// A save that throws at any step still ends with the sync-finished event and
// answers false.
TEST_F(CloudControllerTest, EverySaveEndsWithTheSyncFinishedEvent) {
    BeginRun();
    ASSERT_TRUE(Synced());
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool saved;
    };
    const Case cases[] = {
        {"written", [] {}, true},
        {"commit fails",
         [&] {
             savedGames->SetStatus(platform::SavedGamesStandIn::Operation::Commit,
                                   platform::SavedGameRequestStatus::InternalError);
         },
         false},
        {"a stored object cannot be read",
         [&] { platform::PlayerPrefs::SetString("Tests.Cloud.ProgressData", "{\"level\": \"high\"}"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const int finished = counter.finished;
        EXPECT_EQ(Await(controller->SaveAsync(false)), c.saved);
        EXPECT_EQ(counter.finished, finished + 1);
    }
    log.Clear();
}

// The writer: a save a minute of real time while connected (at time scale 0
// too), none while not connected; each successful save keeps the key's newest
// two snapshots.
TEST_F(CloudControllerTest, TheWriterSavesEveryMinuteWhileConnectedAndKeepsTwo) {
    BeginRun();
    ASSERT_TRUE(Synced());
    ASSERT_EQ(CloudNames().size(), 1u);
    engine.GetTime().SetTimeScale(0.0f);
    for (int minute = 1; minute <= 3; ++minute) {
        nowMs = kStartMs + minute * 60'000;
        Step(59 * 30);  // 59 s of real time: not yet
        EXPECT_EQ(saver->Cloud()->AppSnapshots.size(), std::min<std::size_t>(minute, 2));
        const int finished = counter.finished;
        Step(31);
        ASSERT_TRUE(Until([&] { return counter.finished > finished && savedGames->Pending() == 0; }));
        Step(2);
    }
    const auto names = CloudNames();
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(controller->AppSnapshots.size(), 2u);

    model->SetState(State::NotConnected);
    const int finished = counter.finished;
    Step(61 * 30);
    EXPECT_EQ(counter.finished, finished);
    // A direct save still writes and connects.
    EXPECT_TRUE(Await(controller->SaveAsync(true)));
    EXPECT_EQ(model->State(), State::Connected);
    Until([&] { return savedGames->Pending() == 0; });
    EXPECT_EQ(CloudNames().size(), 2u);
}

TEST_F(CloudControllerTest, ChangesOfStoredDataMoveTheLastChangeTime) {
    BeginRun();
    ASSERT_TRUE(Synced());
    nowMs = kStartMs + 3'600'000;
    Until([&] { return TimeService::NowMs() == nowMs; });
    framework::StateManager& states = *framework::ArchitectureCore::Instance()->GetStateManager();
    ProgressData data{4, "x"};
    states.OnSerialized.Invoke(&data, framework::DataTypeOf<ProgressData>());
    EXPECT_EQ(model->LastChangeTime(), TimeConversions::FromUnixMs(nowMs));
    EXPECT_EQ(platform::PlayerPrefs::GetString(CloudModel::kTimeKey), TimeConversions::FromUnixMs(nowMs).ToString("G"));
}

// The game's start rewrites state it has just loaded. Such a save changes
// nothing, so it must not make the device newer than the cloud: a later start
// would upload this older state over a newer snapshot instead of restoring it.
TEST_F(CloudControllerTest, OnlyASaveThatChangesTheStoredDataMovesTheLastChangeTime) {
    StoreProgress({3, "loaded"});
    BeginRun();
    ASSERT_TRUE(Synced());
    const platform::DateTime before = model->LastChangeTime();
    nowMs = kStartMs + 3'600'000;
    Until([&] { return TimeService::NowMs() == nowMs; });
    framework::StateManager& states = *framework::ArchitectureCore::Instance()->GetStateManager();

    ProgressData same = StoredProgress();
    states.OnSerialized.Invoke(&same, framework::DataTypeOf<ProgressData>());
    EXPECT_EQ(model->LastChangeTime(), before) << "a rewrite of the stored data";

    ProgressData changed{4, "loaded"};
    states.OnSerialized.Invoke(&changed, framework::DataTypeOf<ProgressData>());
    EXPECT_EQ(model->LastChangeTime(), TimeConversions::FromUnixMs(nowMs)) << "a change";

    // Back to what the cloud held is still a change of what is stored now.
    nowMs += 5'000;
    Until([&] { return TimeService::NowMs() == nowMs; });
    states.OnSerialized.Invoke(&same, framework::DataTypeOf<ProgressData>());
    EXPECT_EQ(model->LastChangeTime(), TimeConversions::FromUnixMs(nowMs)) << "a change back";
}

TEST_F(CloudControllerTest, FetchingIntoAListFillsItAndAnswersNothing) {
    UploadFirstState();
    BeginRun();
    ASSERT_TRUE(Synced());
    std::vector<GameSnapshot> fetched;
    platform::Task<void> fetch = controller->FetchSaves(fetched);
    ASSERT_TRUE(Until([&] { return fetch.IsCompleted(); }));
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched.front().Key, controller->Key);
}

// The stored change time holds whole seconds: a change made after an upload
// within the same second must still read back as the newer, or the next start
// restores the upload over it.
TEST_F(CloudControllerTest, AChangeWithinTheSecondAfterAnUploadIsKeptAtTheNextStart) {
    nowMs = kStartMs + 200;
    UploadFirstState();  // the cloud holds level 1, taken at .200
    BeginRun();
    ASSERT_TRUE(Synced());
    nowMs = kStartMs + 700;
    Until([&] { return TimeService::NowMs() == nowMs; });
    StoreProgress({2, "after the upload"});
    ProgressData data{2, "after the upload"};
    framework::ArchitectureCore::Instance()->GetStateManager()->OnSerialized.Invoke(
        &data, framework::DataTypeOf<ProgressData>());
    EXPECT_EQ(platform::PlayerPrefs::GetString(CloudModel::kTimeKey),
              TimeConversions::FromUnixMs(kStartMs + 1000).ToString("G"));
    EndRun();

    BeginRun();
    ASSERT_TRUE(Synced());
    EXPECT_EQ(StoredProgress().level, 2) << "the local change is the newer";
}

// The run uploads level 1 at start-up, a save point then stores level 2 and the
// run is killed (the pause wrote the model; nothing saves at quit). The clock
// behind the save's time is not always the one behind the snapshot's: the
// device clock stands in until the trusted time answers, and each run's
// trusted time starts from its own answer. Whatever it reads, the next start
// keeps the save and uploads it.
TEST_F(CloudControllerTest, ASavePointAfterTheUploadIsKeptAtTheNextStartWhateverTheClockReads) {
    struct Case {
        const char* name;
        std::int64_t saveAfterUploadMs;  // the clock at the save point, from the snapshot's time
        bool writtenBeforeNextSync;      // the next start writes on a device clock 10 s before the snapshot
    };
    const Case cases[] = {
        {"a save point 3 s after the upload", 3'000, false},
        {"a save point on a clock 5 s behind the upload", -5'000, false},
        {"a save point 3 s after, then a write at the next start before its trusted time", 3'000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savedGames = nullptr;  // a fresh cloud
        platform::PlayerPrefs::DeleteAll();
        nowMs = kStartMs + 200;
        StoreProgress({1, "uploaded"});
        BeginRun();
        ASSERT_TRUE(Synced());
        ASSERT_TRUE(controller->LoadedSnapshot.has_value());
        const platform::DateTime uploaded = controller->LoadedSnapshot->Save.Time;

        nowMs = TimeConversions::ToUnixMs(uploaded) + c.saveAfterUploadMs;
        ASSERT_TRUE(Until([&] { return TimeService::NowMs() == nowMs; }));
        ProgressData saved{2, "save point"};
        StoreProgress(saved);
        framework::StateManager& states = *framework::ArchitectureCore::Instance()->GetStateManager();
        states.OnSerialized.Invoke(&saved, framework::DataTypeOf<ProgressData>());
        model->Persist();
        EndRun();

        nowMs = TimeConversions::ToUnixMs(uploaded) + 60'000;
        BeginRun(false);
        if (c.writtenBeforeNextSync) {
            const platform::ScopedDeviceClock device(platform::TimeSpan(), uploaded.AddSeconds(-10));
            states.OnSerialized.Invoke(&saved, framework::DataTypeOf<ProgressData>());
        }
        StartServices();
        ASSERT_TRUE(Synced());
        EXPECT_EQ(StoredProgress(), saved) << "the snapshot must not replace the later save";
        ASSERT_TRUE(controller->LoadedSnapshot.has_value());
        EXPECT_GT(controller->LoadedSnapshot->Save.Time, uploaded) << "the save is uploaded";
        EXPECT_EQ(CloudNames().size(), 2u);
        EndRun();
    }
    nowMs = kStartMs;
}

} // namespace
} // namespace services::testing

namespace services::testing {
namespace {

// A connected second device whose cloud is newer: the restore reaches the live
// state; a live state that cannot take it leaves the stored data as it was.
TEST_F(CloudControllerTest, ARestoreReachesTheLiveStateOrChangesNothing) {
    UploadFirstState();  // the cloud holds level 1
    ProgressCache cache;
    Controllers().Register(cache);
    struct Case {
        const char* name;
        bool refuse;
        int stored;
        int calls;  // the refused restore is put back and reloaded again
    };
    for (const Case& c : {Case{"refused", true, 2, 2}, Case{"reloaded", false, 1, 1}}) {
        SCOPED_TRACE(c.name);
        StoreProgress({2, "local"});
        StoreModel(State::Connected, Start().AddMinutes(-1));
        cache.refuse = c.refuse;
        cache.calls = 0;
        cache.live = ProgressData{2, "local"};
        const int finished = counter.finished;
        BeginRun();
        ASSERT_TRUE(Synced());
        EXPECT_EQ(StoredProgress().level, c.stored);
        EXPECT_EQ(cache.live.level, c.stored);
        EXPECT_EQ(cache.calls, c.calls);
        EXPECT_EQ(cache.restoredTypes, (std::vector<std::string>{"Tests.Cloud.BagData", "Tests.Cloud.ProgressData"}));
        EXPECT_EQ(controller->LoadedSnapshot.has_value(), !c.refuse);
        EXPECT_EQ(counter.finished, finished + 1);
        EXPECT_EQ(log.Contains("could not be loaded", platform::LogLevel::Error), c.refuse);
        log.Clear();
        EndRun();
    }
    Controllers().Remove(cache);
}

} // namespace
} // namespace services::testing
