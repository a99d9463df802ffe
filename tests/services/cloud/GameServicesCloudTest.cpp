// The saved-games behaviour over the device stand-in: snapshot names, the
// table of known saves, the status texts, the forced save's sign-in, and the
// adapter's one-call-per-kind locks.

#include <gtest/gtest.h>

#include "platform/codec/Utf8.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/GameServicesCloudRuntime.h"
#include "services/cloud/SnapshotNaming.h"
#include "tests/services/cloud/CloudTestSupport.h"

namespace services::testing {
namespace {

using platform::SavedGameRequestStatus;
using Operation = platform::SavedGamesStandIn::Operation;

std::vector<std::byte> Bytes(const std::string& text) { return platform::Utf8::Encode(text); }

// Counts the calls that begin with the prefix: rfind with position 0 can match nowhere but at the
// start. The calls carry changing details such as ticks after the prefix, so comparing whole
// strings would be awkward.
int Count(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.rfind(prefix, 0) == 0;
    }));
}

// The fallback time for names without usable ticks. It differs from the times written in the case
// names, so a test can tell which of the two was used.
const platform::DateTime kModified(2025, 3, 4, 5, 6, 7, platform::DateTimeKind::Utc);

// Whether the adapter's call reached the client and succeeded.
template <class T>
platform::Task<bool> done(platform::Task<SavedGamesAnswer<T>> task) {
    // Reduces answers of different types to a bool, so that the adapter's calls fit one function
    // signature in the table of the locking test.
    const SavedGamesAnswer<T> answer = co_await task;
    co_return answer.Succeeded();
}

TEST(SnapshotNamingTest, FileNamesReadBackToNameAndTime) {
    struct Case {
        const char* fileName;
        const char* name;
        std::optional<std::int64_t> ticks;  // none: the last-modified time
    };
    // A marker counts when digits alone follow it and a name stands before it, and the last marker
    // is the one that splits: "a_Sep_b_Sep_42" gives the name "a_Sep_b" and 42 ticks, while
    // "_Sep_42" stays whole. Digits too large for a time are still cut from the name, but the time
    // then comes from the last modification.
    const std::vector<Case> cases = {
        {"CloudKey_main_1.4.2_3_Sep_638712345678901234", "CloudKey_main_1.4.2_3", 638712345678901234},
        {"CloudKey_main_1.4.2_3", "CloudKey_main_1.4.2_3", std::nullopt},
        {"CloudKey_Sep_12ab", "CloudKey_Sep_12ab", std::nullopt},
        {"CloudKey_Sep_", "CloudKey_Sep_", std::nullopt},
        {"_Sep_42", "_Sep_42", std::nullopt},
        {"a_Sep_b_Sep_42", "a_Sep_b", 42},
        {"a_Sep_0", "a", 0},
        {"a_Sep_99999999999999999999", "a", std::nullopt},  // past a 64-bit number
        {"a_Sep_3155378976000000000", "a", std::nullopt},   // past the last date
    };
    for (const auto& c : cases) {
        CloudSave save = SnapshotNaming::ToCloudSave({c.fileName, "desc", platform::TimeSpan(), kModified});
        EXPECT_EQ(save.Name, c.name) << c.fileName;
        EXPECT_EQ(save.Time.Ticks(), c.ticks ? *c.ticks : kModified.Ticks()) << c.fileName;
        EXPECT_EQ(save.Description, "desc") << c.fileName;
        EXPECT_FALSE(save.Flag);
        EXPECT_EQ(save.Info, "");
    }
    // The opposite direction: writing a name and time gives the form that the first case above
    // reads back.
    EXPECT_EQ(SnapshotNaming::FileName("N", platform::DateTime(638712345678901234)), "N_Sep_638712345678901234");
}

TEST(SnapshotNamingTest, TheIdCarriesThePlayedTimeAsText) {
    struct Case {
        platform::TimeSpan played;
        const char* id;
    };
    // The id is "GP", the file name and the played time, joined without a separator. In
    // "GPsave_Sep_100:00:00" the 1 ends the file name "save_Sep_1" and "00:00:00" is the time.
    // Days and fractions of a second appear when they are not zero, as in "1.02:03:04.5000000".
    const std::vector<Case> cases = {
        {platform::TimeSpan(), "GPsave_Sep_100:00:00"},
        {platform::TimeSpan(0, 2, 3, 4, 0), "GPsave_Sep_102:03:04"},
        {platform::TimeSpan(1, 2, 3, 4, 500), "GPsave_Sep_11.02:03:04.5000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SnapshotNaming::Id({"save_Sep_1", "", c.played, kModified}), c.id);
}

TEST(SnapshotNamingTest, StatusTextsNameTheOperation) {
    EXPECT_EQ(SnapshotNaming::StatusText(SavedGameRequestStatus::TimeoutError, "CommitUpdate"), "CommitUpdate time out error");
    EXPECT_EQ(SnapshotNaming::StatusText(SavedGameRequestStatus::InternalError, "CommitUpdate"), "Cloud service CommitUpdate error");
    // The one error text here that leaves out the operation's name.
    EXPECT_EQ(SnapshotNaming::StatusText(SavedGameRequestStatus::AuthenticationError, "CommitUpdate"), "Authentication was failed");
    EXPECT_EQ(SnapshotNaming::StatusText(SavedGameRequestStatus::BadInputError, "CommitUpdate"), "CommitUpdate invalid request error");
    EXPECT_EQ(SnapshotNaming::StatusText(SavedGameRequestStatus::Success, "CommitUpdate"), "");
}

class GameServicesCloudTest : public CloudTest {};

TEST_F(GameServicesCloudTest, ASaveIsANewSnapshotThatTheNextFetchReadsBack) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Cloud().State(), ServiceState::Success);
    ASSERT_TRUE(SignIn().IsAuthenticated());  // the automatic sign-in at start

    // The start time as ticks, 639342144000000000, which the snapshot's file name must end with.
    const platform::DateTime first = TimeConversions::FromUnixMs(kStartMs);
    auto saved = Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("{\"gold\":5}"), false));
    ASSERT_TRUE(saved.IsSuccess) << saved.Error;
    // Opening the snapshot is the first client call, so the time is already fixed in the name
    // before any data is written.
    EXPECT_EQ(savedGames->Calls()[0], "Open CloudKey_main_Sep_" + std::to_string(first.Ticks()));
    SetNow(kStartMs + 60'000);
    ASSERT_TRUE(Await(Cloud().Save("CloudKey_main", CloudSaveData::FromBytes(Bytes("second")), false)).IsSuccess);

    std::vector<CloudSave> saves;
    ASSERT_TRUE(Await(Cloud().Fetch(saves)).IsSuccess);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].Name, "CloudKey_main");
    EXPECT_EQ(saves[0].Time.Ticks(), first.Ticks());
    // A minute later on the clock is 60,000 ms at 10,000 ticks each, so the second time lies
    // 600,000,000 ticks after the first.
    EXPECT_EQ(saves[1].Time.Ticks(), first.Ticks() + 60'000 * platform::TimeSpan::TicksPerMillisecond);
    EXPECT_NE(saves[0].Id, saves[1].Id);
    // The save handed back by Save equals the one rebuilt by Fetch, so a caller may keep either.
    EXPECT_EQ(saves[0], saved.Data);

    auto loaded = Await(Cloud().Load(saves[0]));
    ASSERT_TRUE(loaded.IsSuccess);
    EXPECT_EQ(loaded.Data.GetString(), std::optional<std::string>("{\"gold\":5}"));
    // The data went in as a string, but a snapshot holds bytes, so it comes back typed as bytes
    // and GetString decodes it.
    EXPECT_EQ(loaded.Data.Type, CloudSaveDataType::Bytes);
    ASSERT_TRUE(Await(Cloud().Delete(saves[0])).IsSuccess);
    EXPECT_EQ(Count(savedGames->Calls(), "Delete CloudKey_main_Sep_"), 1);
}

// The newest snapshot is the one a start restores. When the clock is set back
// between two saves (the trusted time answering again, say), the later save
// must still be named the newer one, or a restore brings the earlier back.
TEST_F(GameServicesCloudTest, ASaveAfterTheClockWasSetBackIsStillTheNewest) {
    ASSERT_TRUE(Start());
    // The first save is made with the clock a minute ahead, so the next two read an earlier time
    // than the one already used.
    SetNow(kStartMs + 60'000);
    ASSERT_TRUE(Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("first"), false)).IsSuccess);
    SetNow(kStartMs);  // back a minute
    ASSERT_TRUE(Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("second"), false)).IsSuccess);
    SetNow(kStartMs);  // and again the same time
    ASSERT_TRUE(Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("third"), false)).IsSuccess);

    std::vector<CloudSave> saves;
    ASSERT_TRUE(Await(Cloud().Fetch(saves)).IsSuccess);
    ASSERT_EQ(saves.size(), 3u);
    // Sorts by the times read from the snapshots, as a search for the newest would compare them.
    // The clock read +60 s, 0 and 0 for the three saves, so plain clock times would put the first
    // save last and leave the other two tied.
    std::sort(saves.begin(), saves.end(), [](const CloudSave& a, const CloudSave& b) { return a.Time < b.Time; });
    // The contents show the true order of saving, which the times alone could not.
    const std::vector<std::string> byTime = {*Await(Cloud().Load(saves[0])).Data.GetString(),
                                             *Await(Cloud().Load(saves[1])).Data.GetString(),
                                             *Await(Cloud().Load(saves[2])).Data.GetString()};
    EXPECT_EQ(byTime, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(GameServicesCloudTest, FailedRequestsAnswerWithTheirOperationsText) {
    struct Case {
        const char* name;
        Operation failing;
        SavedGameRequestStatus status;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"fetch times out", Operation::Fetch, SavedGameRequestStatus::TimeoutError, "FetchAllSavedGames time out error"},
        {"load: open times out", Operation::Open, SavedGameRequestStatus::TimeoutError,
         "OpenWithAutomaticConflictResolution time out error"},
        {"load: read times out", Operation::Read, SavedGameRequestStatus::TimeoutError, "ReadBinaryData time out error"},
        {"save: commit fails inside", Operation::Commit, SavedGameRequestStatus::InternalError,
         "Cloud service CommitUpdate error"},
        {"save: open is refused", Operation::Open, SavedGameRequestStatus::AuthenticationError, "Authentication was failed"},
        {"save: commit is bad input", Operation::Commit, SavedGameRequestStatus::BadInputError,
         "CommitUpdate invalid request error"},
    };
    ASSERT_TRUE(Start());
    // Load answers "Missing save" for a save that no fetch has seen, so one is written and fetched
    // before any failure is scripted.
    ASSERT_TRUE(Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("x"), false)).IsSuccess);
    std::vector<CloudSave> saves;
    ASSERT_TRUE(Await(Cloud().Fetch(saves)).IsSuccess);
    for (const auto& c : cases) {
        savedGames->SetStatus(c.failing, c.status);
        std::string error;
        // The failing operation alone does not tell which request to make, since both a load and a
        // save open a snapshot; for those the start of the case's name decides.
        if (c.failing == Operation::Fetch) {
            std::vector<CloudSave> kept = saves;
            error = Await(Cloud().Fetch(kept)).Error;
            // A failed fetch must leave the caller's list as it was, so the list goes in filled
            // and is compared afterwards.
            EXPECT_EQ(kept, saves) << c.name;
        } else if (std::string(c.name).rfind("load", 0) == 0) {
            error = Await(Cloud().Load(saves[0])).Error;
        } else {
            error = Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("y"), false)).Error;
        }
        EXPECT_EQ(error, c.error) << c.name;
        // Back to success, so that the next case fails at its own step. A leftover failure of
        // Open, for example, would stop a save before its commit.
        savedGames->SetStatus(c.failing, SavedGameRequestStatus::Success);
    }
}

TEST_F(GameServicesCloudTest, AForcedSaveWhileSignedOutPromptsOnceAndADeclineWritesNothing) {
    platform::GameServicesPlatform::Script().automaticSignIn = platform::SignInStatus::Canceled;
    platform::GameServicesPlatform::Script().interactiveSignIn = platform::SignInStatus::Canceled;
    ASSERT_TRUE(Start());
    ASSERT_FALSE(SignIn().IsAuthenticated());

    // The last argument forces the save: while signed out it first asks the player to sign in, and
    // a refusal ends it before the saved-games client is touched.
    auto forced = Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("x"), true));
    EXPECT_EQ(forced.Error, "User decline");
    EXPECT_EQ(platform::GameServicesPlatform::Calls(),
              (std::vector<std::string>{"Activate", "Authenticate", "ManuallyAuthenticate"}));
    EXPECT_TRUE(savedGames->Calls().empty());

    // Unforced, the save goes straight on and finds no saved-games client.
    auto unforced = Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("x"), false));
    EXPECT_EQ(unforced.Error, "Not Authenticate");
    // Still the three calls from before, so the unforced save neither showed a screen nor tried
    // another sign-in.
    EXPECT_EQ(platform::GameServicesPlatform::Calls().size(), 3u);

    // Accepting the prompt signs in and writes.
    platform::GameServicesPlatform::Script().interactiveSignIn = platform::SignInStatus::Success;
    EXPECT_TRUE(Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("x"), true)).IsSuccess);
    // One commit in the whole test, made by the accepted save.
    EXPECT_EQ(Count(savedGames->Calls(), "Commit "), 1);
}

TEST_F(GameServicesCloudTest, LoadAndDeleteOfAnUnseenSaveAnswerMissingSaveWithoutACall) {
    ASSERT_TRUE(Start());
    CloudSave unseen;
    unseen.Name = "CloudKey_main";
    // An id of the proper form, so the answer comes from the save being unknown and not from a
    // malformed id.
    unseen.Id = "GPCloudKey_main_Sep_100:00:00";
    EXPECT_EQ(Await(Cloud().Load(unseen)).Error, "Missing save");
    EXPECT_EQ(Await(Cloud().Delete(unseen)).Error, "Missing save");
    EXPECT_TRUE(savedGames->Calls().empty());

    // Disconnect forgets what a fetch has seen.
    ASSERT_TRUE(Await(Cloud().Save("CloudKey_main", CloudSaveData::FromString("x"), false)).IsSuccess);
    std::vector<CloudSave> saves;
    ASSERT_TRUE(Await(Cloud().Fetch(saves)).IsSuccess);
    Cloud().Disconnect();
    // The same save was in the fetched list a moment ago, so the error shows that the table was
    // emptied. After a disconnect a caller has to fetch again before loading.
    EXPECT_EQ(Await(Cloud().Load(saves[0])).Error, "Missing save");
}

// Unreachable game services come back as failed results, so that callers'
// result paths (and the callback forms) run.
TEST_F(GameServicesCloudTest, UnreachableGameServicesAreFailedResults) {
    struct Case {
        const char* name;
        bool activated;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"not activated", false, "Not Activate"},
        {"activated, nobody signed in", true, "Not Authenticate"},
    };
    for (const auto& c : cases) {
        // The manager must go before Start replaces the collection, because it was given a plain
        // pointer to it.
        manager.reset();
        ResetDeviceStandIns();
        platform::GameServicesPlatform::SetSavedGames(savedGames);
        if (!c.activated) {
            // With the ping scripted to fail, activation is skipped and logs this error, so the
            // error is announced beforehand as expected.
            ExpectError("No internet, skip activation");
            platform::PingScript::SetDefault({0, -1, false});
        }
        platform::GameServicesPlatform::Script().automaticSignIn = platform::SignInStatus::Canceled;
        ASSERT_TRUE(Start()) << c.name;
        // The cloud service itself starts well in both cases; the trouble shows up in the
        // requests.
        EXPECT_EQ(Cloud().State(), ServiceState::Success) << c.name;

        std::vector<CloudSave> list;
        // Empty until the callback runs, which keeps "not answered yet" apart from a failed answer
        // in the wait below.
        std::optional<ValueResult<bool>> fetched;
        Cloud().FetchSaves(list, [&](const ValueResult<bool>& r) { fetched = r; });
        std::optional<ValueResult<CloudSave>> saved;
        Cloud().SaveData("CloudKey_main", CloudSaveData::FromString("x"), false,
                         [&](const ValueResult<CloudSave>& r) { saved = r; });
        ASSERT_TRUE(FramesUntil([&] { return fetched && saved; })) << c.name;
        EXPECT_FALSE(fetched->IsSuccess) << c.name;
        EXPECT_EQ(fetched->Error, c.error) << c.name;
        EXPECT_EQ(saved->Error, c.error) << c.name;
        EXPECT_TRUE(savedGames->Calls().empty()) << c.name;
    }
}

// At most one call of each kind is in the client at a time, and a call that
// fails releases its kind for the next.
TEST_F(GameServicesCloudTest, EachKindOfCallRunsOneAtATime) {
    ASSERT_TRUE(Start());
    // A runtime of the test's own, called without the service above it, so that its locks can be
    // watched directly.
    auto runtime = std::make_shared<GameServicesCloudRuntime>();
    const platform::SnapshotMetadata meta{"CloudKey_main_Sep_1", "", platform::TimeSpan(), kModified};
    using Starter = std::function<platform::Task<bool>()>;
    struct Case {
        const char* prefix;
        Starter start;
        std::function<bool()> busy;
    };
    const std::vector<Case> cases = {
        {"Fetch", [&] { return done(runtime->FetchAllSavedGames(platform::SavedGameDataSource::ReadCacheOrNetwork)); },
         [&] { return runtime->FetchBusy(); }},
        {"Open", [&] {
             return done(runtime->OpenWithAutomaticConflictResolution(meta.FileName, platform::SavedGameDataSource::ReadCacheOrNetwork,
                                                                      platform::ConflictResolutionStrategy::UseManual));
         }, [&] { return runtime->OpenBusy(); }},
        {"Read", [&] { return done(runtime->ReadBinaryData(meta)); }, [&] { return runtime->ReadBusy(); }},
        {"Commit", [&] { return done(runtime->CommitUpdate(meta, {}, Bytes("abc"))); },
         [&] { return runtime->CommitBusy(); }},
    };
    for (const auto& c : cases) {
        // Holding the answers keeps the first call inside the client, so the second has to wait at
        // the lock.
        savedGames->Hold();
        auto first = c.start();
        auto second = c.start();
        // A few frames give the second call time to reach the client if the lock did not stop it.
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(Count(savedGames->Calls(), c.prefix), 1) << c.prefix;
        EXPECT_TRUE(c.busy()) << c.prefix;
        savedGames->Release();
        ASSERT_TRUE(FramesUntil([&] { return first.IsCompleted() && second.IsCompleted(); })) << c.prefix;
        // The total for this kind: the held call and the one that waited, which went on once the
        // first had released the lock.
        EXPECT_EQ(Count(savedGames->Calls(), c.prefix), 2) << c.prefix;
        EXPECT_FALSE(c.busy()) << c.prefix;
    }
    // A different kind goes on while one is held.
    savedGames->Hold();
    auto fetch = runtime->FetchAllSavedGames(platform::SavedGameDataSource::ReadCacheOrNetwork);
    auto read = runtime->ReadBinaryData(meta);
    for (int i = 0; i < 3; ++i) Frame();
    // Both calls are in the client together, so the locks are separate for each kind and not one
    // for the whole adapter.
    EXPECT_EQ(savedGames->Pending(), 2);
    savedGames->Release();
    ASSERT_TRUE(FramesUntil([&] { return fetch.IsCompleted() && read.IsCompleted(); }));

    // Failing calls, whether by status or for want of a client, release their locks.
    for (const auto& c : cases) {
        // Chooses the operation from the prefix, with Commit as the remaining case. The statuses
        // are not set back, as each kind is only expected to fail from here on.
        savedGames->SetStatus(c.prefix == std::string("Fetch") ? Operation::Fetch
                              : c.prefix == std::string("Open") ? Operation::Open
                              : c.prefix == std::string("Read") ? Operation::Read
                                                                : Operation::Commit,
                              SavedGameRequestStatus::InternalError);
        EXPECT_FALSE(Await(c.start())) << c.prefix;
        // The failed call has ended by now, so a lock it had kept would still show as busy and
        // would block later calls of its kind.
        EXPECT_FALSE(c.busy()) << c.prefix;
    }
    platform::GameServicesPlatform::Reset();  // no platform instance: "Not Activate"
    for (const auto& c : cases) {
        // Here the call fails before it reaches a client, a different way out from the failed
        // status above, and the lock must be released on this one too.
        EXPECT_FALSE(Await(c.start())) << c.prefix;
        EXPECT_FALSE(c.busy()) << c.prefix;
    }
}

} // namespace
} // namespace services::testing
