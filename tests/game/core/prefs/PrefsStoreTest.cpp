/*
 * Checks the key-value store through its static calls, then two users of it: launch version
 * records and the compensation check. The fixture tests run with tables bound and read the
 * platform store beside them, which shows what stays in memory and what reaches storage. The two
 * unbound tests use no fixture and cover the store's behaviour with no tables, or with a second
 * set offered. The last test replaces the tables from a stored snapshot and expects failed loads
 * to change nothing.
 */
#include <gtest/gtest.h>

#include "game/core/state/AppVersionState.h"
#include "game/core/prefs/DataPlayerPrefs.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/core/prefs/SaveToCloudPrefs.h"
#include "platform/runtime/Errors.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

using game::PrefsStore;

class PrefsStoreTest : public PrefsWorld {};

TEST_F(PrefsStoreTest, EmptyTablesAnswerDefaults) {
    EXPECT_EQ(PrefsStore::GetInt("LVL", 1), 1);
    EXPECT_EQ(PrefsStore::GetFloat("HP", 100.0f), 100.0f);
    EXPECT_EQ(PrefsStore::GetString("LocName", "Home"), "Home");
    EXPECT_FALSE(PrefsStore::HasKey("LVL"));
}

TEST_F(PrefsStoreTest, TablesAreIndependentUnderOneKey) {
    PrefsStore::SetInt("k", 5);
    PrefsStore::SetString("k", "five");
    EXPECT_EQ(PrefsStore::GetInt("k"), 5);
    EXPECT_EQ(PrefsStore::GetString("k"), "five");
    // Present in the integer table only: the float getter still gives its default.
    EXPECT_EQ(PrefsStore::GetFloat("k", 2.5f), 2.5f);
    EXPECT_TRUE(PrefsStore::HasKey("k"));

    // One delete clears the name from both the integer and the string table, so the getters below
    // fall back to the -1 and "gone" passed in.
    PrefsStore::DeleteKey("k");
    EXPECT_FALSE(PrefsStore::HasKey("k"));
    EXPECT_EQ(PrefsStore::GetInt("k", -1), -1);
    EXPECT_EQ(PrefsStore::GetString("k", "gone"), "gone");
}

TEST_F(PrefsStoreTest, KeysAreCaseSensitive) {
    PrefsStore::SetInt("Gold", 3);
    EXPECT_FALSE(PrefsStore::HasKey("gold"));
}

TEST_F(PrefsStoreTest, SettersNeverReachThePlatformStore) {
    PrefsStore::SetString("PlayerName", "Ada");
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("PlayerName"));
}

TEST_F(PrefsStoreTest, SaveWithoutHolderWritesNoSnapshotButFlushes) {
    PrefsStore::SetInt("Gold", 7);
    // This write bypasses the tables, so the last check covers a pending change that Save did not
    // make itself.
    platform::PlayerPrefs::SetInt("Direct", 1);
    PrefsStore::Save();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(game::SaveToCloudPrefs::StorageKey()));
    EXPECT_FALSE(engine.Preferences().HasUnsavedChanges());
}

TEST(PrefsStoreUnbound, GettersDefaultAndWritesThrow) {
    // Stops here if tables are still bound, since the defaults and exceptions below describe the
    // unbound state.
    ASSERT_EQ(PrefsStore::Tables(), nullptr);
    EXPECT_EQ(PrefsStore::GetInt("a", 4), 4);
    EXPECT_FALSE(PrefsStore::HasKey("a"));
    EXPECT_THROW(PrefsStore::SetInt("a", 1), platform::InvalidOperationError);
    EXPECT_THROW(PrefsStore::Clear(), platform::InvalidOperationError);
}

TEST(PrefsStoreUnbound, OneSetOfTablesAtATime) {
    game::PrefsTables first;
    game::PrefsTables second;
    // Declared after both tables, so it is destroyed before them.
    PrefsStore::ScopedBinding binding(first);
    EXPECT_THROW(PrefsStore::Bind(&second), platform::InvalidOperationError);
    EXPECT_EQ(PrefsStore::Tables(), &first);
}

} // namespace
} // namespace gametest

namespace gametest {
namespace {

class AppVersionTest : public PrefsWorld {};

TEST_F(AppVersionTest, LaunchesAreRecordedAndReadBack) {
    using game::AppVersionState;
    EXPECT_FALSE(AppVersionState::CurrentVersion());
    // After two different launches 0.1.420 is both first and previous. If the repeated 0.1.421
    // were recorded as a new launch, previous would become 0.1.421.
    AppVersionState::RecordLaunch("0.1.420", true);
    AppVersionState::RecordLaunch("0.1.421", false);
    AppVersionState::RecordLaunch("0.1.421", false);  // the same version again changes nothing
    EXPECT_EQ(AppVersionState::FirstLaunchVersion(), "0.1.420");
    EXPECT_EQ(AppVersionState::PreviousVersion(), "0.1.420");
    EXPECT_EQ(AppVersionState::CurrentVersion(), "0.1.421");
    // Versions an older build left in the platform store are still found.
    game::PrefsStore::Clear();
    // The tables were just emptied, so this value can be found in the platform store alone.
    platform::PlayerPrefs::SetString(AppVersionState::kFirstLaunchKey, "0.1.100");
    EXPECT_EQ(AppVersionState::FirstLaunchVersion(), "0.1.100");
}

TEST_F(AppVersionTest, CompensationIsDueOncePerVersionForReturningPlayers) {
    using game::CompensationCheck;
    // This call must leave no issued mark for 0.3, or the first matching call below would already
    // be refused.
    EXPECT_FALSE(CompensationCheck::IsDue("0.2", "0.3"));
    game::PrefsStore::SetInt("ItsMyFirstTime", 0);
    // Asking has a side effect: the call that answers true also uses up the version, so the same
    // question then gets false.
    EXPECT_TRUE(CompensationCheck::IsDue("0.3", "0.3"));
    EXPECT_FALSE(CompensationCheck::IsDue("0.3", "0.3"));
    // A new player is marked as served without receiving it.
    game::PrefsStore::Clear();
    EXPECT_FALSE(CompensationCheck::IsDue("0.3", "0.3"));
    EXPECT_TRUE(game::PrefsStore::HasKey("compensation_issued_0.3"));
}

} // namespace
} // namespace gametest

namespace gametest {
namespace {

// After a cloud restore the tables follow the stored snapshot even though it
// was loaded this run already; a stored text they cannot take whole leaves them
// as they were (the restore is then put back).
TEST_F(PrefsStoreTest, ReloadingTakesTheStoredSnapshotWholeOrLeavesTheTables) {
    const std::string key = game::SaveToCloudPrefs::StorageKey();
    struct Case {
        const char* name;
        std::string stored;
        bool reloaded;
        int gold;
    };
    const Case cases[] = {
        {"nothing stored", "", false, 5},
        {"not JSON", "{oops", false, 5},
        {"an unreadable row", R"({"listInt": [{"Key": "Gold", "Value": "x"}]})", false, 5},
        {"a restored snapshot", R"({"listInt": [{"Key": "Gold", "Value": 9}]})", true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tables.Clear();
        PrefsStore::SetInt("Gold", 5);
        PrefsStore::SetString("Local", "kept unless restored");
        // The reload has to go ahead in spite of this mark, otherwise the last case would keep 5
        // instead of reading 9.
        tables.MarkSnapshotLoaded();
        platform::PlayerPrefs::SetString(key, c.stored);
        EXPECT_EQ(game::SaveToCloudPrefs::ReloadStoredSnapshot(), c.reloaded);
        EXPECT_EQ(PrefsStore::GetInt("Gold"), c.gold);
        // The snapshot has no "Local" row, so its disappearance shows that the tables are
        // replaced, not merged.
        EXPECT_EQ(PrefsStore::HasKey("Local"), !c.reloaded);
        EXPECT_EQ(log.Errors().empty(), c.reloaded);
        // The three failing cases log errors; left in place, they would fail the last case, which
        // expects none.
        log.Clear();
    }
}

} // namespace
} // namespace gametest
