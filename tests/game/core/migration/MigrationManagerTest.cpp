// The stored-data migration: grouping, the version record, rollback to the
// checkpoint, unreadable records, and the migratable values.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/migration/MigratableValuesStore.h"
#include "game/core/migration/MigrationManager.h"
#include "game/core/migration/PatchGroup.h"
#include "game/core/prefs/PrefsStore.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

using game::MigrationVersion;
using game::PrefsStore;

// Runs small patches through the migration manager and reads the results back from the
// preferences, including the version record it keeps there. The fixture builds a new manager for
// each run, so what passes from one run to the next lies in the preferences and in the shared
// values store. Patches are sorted into groups by version; if one throws, the preferences go back
// to their state before the first group. The last tests turn to the values store alone: what it
// accepts as JSON and how fields follow its changes.
MigrationVersion V(int number) { return static_cast<MigrationVersion>(number); }

// Writes one key (and counts its runs); throws instead when told.
class KeyPatch final : public game::IMigration {
public:
    KeyPatch(int version, std::string key, std::vector<std::string>* order, bool fails = false)
        : version_(version), key_(std::move(key)), order_(order), fails_(fails) {}
    MigrationVersion MinVersion() const override { return V(version_); }
    // The writes come before the throw, so a failing patch leaves changes behind that the rollback
    // has to undo. Raising Gold by one makes the number of patches applied visible in the stored
    // data.
    void Apply() override {
        if (order_) order_->push_back(key_);
        ++runs;
        PrefsStore::SetString(key_, "patched");
        PrefsStore::SetInt("Gold", PrefsStore::GetInt("Gold") + 1);
        if (fails_) throw std::runtime_error("patch " + key_ + " broke");
    }
    // Lives in the patch and not in the preferences, so a rollback does not reset it.
    int runs = 0;

private:
    int version_;
    std::string key_;
    std::vector<std::string>* order_;
    bool fails_;
};

class MigrationManagerTest : public PrefsWorld {
protected:
    void Migrate(std::vector<std::shared_ptr<game::IMigration>> patches) {
        game::MigrationManager(values, std::move(patches)).Migrate();
    }
    static std::string Record() { return PrefsStore::GetString(game::MigrationManager::kSaveKey); }

    game::MigratableValuesStore values;
};

TEST_F(MigrationManagerTest, NothingToRunWritesNothing) {
    Migrate({});
    EXPECT_FALSE(PrefsStore::HasKey(game::MigrationManager::kSaveKey));
    // With the record at version 2, a patch of version 1 is not run. The null table shows that a
    // record without migratable values is still readable.
    PrefsStore::SetString(game::MigrationManager::kSaveKey, R"({"currentVersion":2,"jsonMigratableFieldsTable":null})");
    Migrate({std::make_shared<KeyPatch>(1, "old", nullptr)});
    EXPECT_FALSE(PrefsStore::HasKey("old")) << "patches at or below the record are done";
}

TEST_F(MigrationManagerTest, PatchesRunAsGroupsInVersionThenRegistryOrder) {
    std::vector<std::string> order;
    auto a = std::make_shared<KeyPatch>(2, "a", &order);
    auto b = std::make_shared<KeyPatch>(1, "b", &order);
    auto c = std::make_shared<KeyPatch>(1, "c", &order);
    // The registry order a, b, c has versions 2, 1, 1, which gives the groups {b, c} and {a};
    // within a group the registry order stays.
    game::PatchSequence sequence = game::PatchSequence::For(MigrationVersion::Default, {a, b, c});
    ASSERT_EQ(sequence.Groups().size(), 2u);
    EXPECT_EQ(sequence.Groups()[0].Migrations().size(), 2u);
    EXPECT_EQ(sequence.DestinationVersion(), V(2));
    // Nothing lies above version 2, so there is no group and no destination version.
    EXPECT_EQ(game::PatchSequence::For(V(2), {a, b, c}).DestinationVersion(), std::nullopt);

    Migrate({a, b, c});
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
    // The table is JSON held as text inside the JSON record, hence the quoted braces for an empty
    // values store.
    EXPECT_EQ(Record(), R"({"currentVersion":2,"jsonMigratableFieldsTable":"{}"})");
    // The same patch objects run against the record just written, so a second application would
    // push the sum of their runs above 3.
    Migrate({a, b, c});
    EXPECT_EQ(a->runs + b->runs + c->runs, 3) << "each patch applied once";
}

TEST_F(MigrationManagerTest, AFailureInTheSecondGroupRestoresEveryValueAndKeepsTheVersion) {
    PrefsStore::SetInt("Gold", 10);
    PrefsStore::SetString("name", "kept");
    ExpectError("Failed to migrate from patch version '0' :: patch late broke");
    // The first group finishes before the second one fails. Both patches raise Gold, so without
    // the rollback it would read 12; the logged version is the starting one, 0, not that of the
    // failing group.
    Migrate({std::make_shared<KeyPatch>(1, "early", nullptr), std::make_shared<KeyPatch>(2, "late", nullptr, true)});
    EXPECT_EQ(PrefsStore::GetInt("Gold"), 10);
    EXPECT_FALSE(PrefsStore::HasKey("early")) << "the first group's change is rolled back";
    EXPECT_FALSE(PrefsStore::HasKey("late"));
    EXPECT_EQ(PrefsStore::GetString("name"), "kept");
    EXPECT_EQ(Record(), R"({"currentVersion":0,"jsonMigratableFieldsTable":"{}"})") << "written back unchanged";
}

TEST_F(MigrationManagerTest, AnUnreadableRecordIsLoggedAndReadAsAbsent) {
    PrefsStore::SetString(game::MigrationManager::kSaveKey, "not json at all");
    ExpectError("The record under 'MigrationManager_Data' cannot be read");
    // Reading the broken record as absent means starting from version 0, so the version 1 patch
    // runs and its result replaces the broken text.
    Migrate({std::make_shared<KeyPatch>(1, "early", nullptr)});
    EXPECT_EQ(PrefsStore::GetString("early"), "patched");
    EXPECT_EQ(Record(), R"({"currentVersion":1,"jsonMigratableFieldsTable":"{}"})");
}

// Property: whatever patch fails, every preference equals the checkpoint;
// a clean run ends at the last group's version with each patch applied once.
TEST_F(MigrationManagerTest, RandomFailuresRollBackToTheCheckpoint) {
    // A fixed seed makes each run draw the same rounds, so a failure can be repeated; the trace
    // gives the round.
    std::mt19937 random(20270101);
    ExpectError("Failed to migrate");
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Also removes the version record of the round before, which would otherwise let patches
        // at or below it be skipped.
        PrefsStore::Clear();
        for (int key = 0; key < 20; ++key) PrefsStore::SetInt("k" + std::to_string(key), static_cast<int>(random() % 100));
        PrefsStore::SetInt("Gold", 5);
        // A copy rather than a reference, because the live tables change during the migration and
        // the checkpoint must not.
        const game::PrefsTables before = *PrefsStore::Tables();
        const int count = 1 + static_cast<int>(random() % 6);
        // Draws from 0 to count inclusive. With three patches, 0 to 2 name the one that throws and
        // 3 matches no index, which makes a clean round.
        const int failing = static_cast<int>(random() % (count + 1));  // count: none fails
        std::vector<std::shared_ptr<game::IMigration>> patches;
        std::vector<std::shared_ptr<KeyPatch>> typed;
        int last = 0;
        for (int i = 0; i < count; ++i) {
            const int version = 1 + static_cast<int>(random() % 4);
            last = std::max(last, version);
            // Only k0 to k19 exist beforehand, so k20 to k29 are new keys while the rest meet a
            // stored number. Two patches may also draw the same key.
            typed.push_back(std::make_shared<KeyPatch>(version, "k" + std::to_string(random() % 30), nullptr, i == failing));
            patches.push_back(typed.back());
        }
        Migrate(patches);
        if (failing < count) {
            EXPECT_EQ(PrefsStore::Tables()->Ints(), before.Ints());
            EXPECT_EQ(PrefsStore::Tables()->Floats(), before.Floats());
            for (const auto& [key, value] : before.Strings()) EXPECT_EQ(PrefsStore::GetString(key), value) << key;
            // The record is itself a stored text that a failed run writes, so it is checked apart
            // from the values of the checkpoint.
            EXPECT_NE(Record().find(R"("currentVersion":0)"), std::string::npos);
        } else {
            EXPECT_NE(Record().find("\"currentVersion\":" + std::to_string(last)), std::string::npos);
            for (const auto& patch : typed) EXPECT_EQ(patch->runs, 1);
            // Each patch adds one to the starting 5, so four patches leave 9.
            EXPECT_EQ(PrefsStore::GetInt("Gold"), 5 + count);
        }
    }
}

class SceneField final : public game::MigratableField {
public:
    SceneField() : MigratableField(game::MigratableKey::ForestScene) {}
    void OnValueChanged(const std::optional<game::MigratableScalar>& value) override { seen.push_back(*value); }
    std::vector<game::MigratableScalar> seen;
};

TEST_F(MigrationManagerTest, MigratableValuesLoadKeepOrRefuse) {
    struct Case {
        std::optional<std::string> json;
        bool loaded;
        int errors;
    };
    // An absent or empty text loads without an error, whereas the JSON word null is refused. One
    // unknown key is enough to refuse the whole text.
    const std::vector<Case> cases = {
        {std::nullopt, true, 0},
        {"", true, 0},
        {R"({"ForestScene":3,"MineScene":"deep"})", true, 0},
        {"not json", false, 2},
        {"null", false, 1},
        {R"({"Unknown":1})", false, 2},
    };
    ExpectError("storedMap can not be null or empty.");
    ExpectError("Can not deserialize migratableValuesMap");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.value_or("<absent>"));
        game::MigratableValuesStore store;
        // Gives the store something to lose, so a refused load can be shown to leave the earlier
        // map in place.
        store.SetValue(game::MigratableKey::MineScene, std::int64_t{7});
        const std::size_t errorsBefore = log.Errors().size();
        EXPECT_EQ(store.Load(c.json), c.loaded);
        EXPECT_EQ(log.Errors().size() - errorsBefore, static_cast<std::size_t>(c.errors));
        if (!c.loaded) {
            EXPECT_EQ(store.ToJson(), R"({"MineScene":7})") << "the previous map stays";
        }
    }
}

TEST_F(MigrationManagerTest, FieldsTakeTheirValueAndHearLaterChanges) {
    // Fields are built from a key alone and find their store through this static pointer, so it
    // must be set before the first one is made.
    game::MigratableValuesStore::SetCurrent(&values);
    EXPECT_THROW(game::MigratableValue<std::int64_t>(game::MigratableKey::ForestScene), game::MigrationError);
    values.SetValue(game::MigratableKey::ForestScene, std::int64_t{3});
    game::MigratableValue<std::int64_t> level(game::MigratableKey::ForestScene);
    EXPECT_EQ(level.Value(), 3);
    // Catching by hand, unlike EXPECT_THROW, gives access to the message; the failure line is
    // reached if the constructor lets the wrong type through.
    try {
        game::MigratableValue<std::string> wrong(game::MigratableKey::ForestScene);
        ADD_FAILURE() << "a number is no text";
    } catch (const game::MigrationError& error) {
        EXPECT_STREQ(error.what(),
                     "Value of type 'Int64' for the key 'ForestScene' can not be converted to 'String'.");
    }
    values.SetValue(game::MigratableKey::ForestScene, std::int64_t{4});
    EXPECT_EQ(level.Value(), 4);
    {
        // The field is destroyed at the end of this block while the store lives on, so the store
        // must have let go of it before the next SetValue.
        auto gone = std::make_unique<SceneField>();
        values.Provide(*gone, game::MigratableKey::ForestScene);
    }
    values.SetValue(game::MigratableKey::ForestScene, std::int64_t{5});  // the dropped field is not reached
    EXPECT_EQ(level.Value(), 5);
    EXPECT_EQ(values.ToJson(), R"({"ForestScene":5})");
    // The store is a member of the fixture and dies with it, so the static pointer must not keep
    // its address.
    game::MigratableValuesStore::SetCurrent(nullptr);
}

} // namespace
} // namespace gametest
