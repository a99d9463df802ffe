// The version-gated data migration: which marked fields reach the migrator and
// in which order, when the new version is stored, and what a declining or
// failing migrator leaves behind in the preferences store.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "framework/migration/CompositeMigrator.h"
#include "framework/migration/DataMigrator.h"
#include "framework/migration/StorageMigrator.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace frameworktest {
namespace {

using framework::DataMigrator;
using framework::MigrationModule;

// Two marked fields in one class let the cases decline or fail one of them and see what becomes of
// the next.
struct QuestSave : framework::ISavedData {
    int questVersion = 0;
    int questCount = 0;
};
HF_TYPE(QuestSave, "Tests.Framework.QuestSave", HF_BASES(framework::ISavedData))

struct MailSave : framework::ISavedData {
    int mailVersion = 0;
};
HF_TYPE(MailSave, "Tests.Framework.MailSave", HF_BASES(framework::ISavedData))

struct AbstractSave : framework::ISavedData {
    virtual ~AbstractSave() = default;
    // The pure virtual method makes the class impossible to create, so the migration passes over
    // it although GameModule marks it.
    virtual void Write() = 0;
};
HF_TYPE(AbstractSave, "Tests.Framework.AbstractSave", HF_BASES(framework::ISavedData))

// A class that is not saved data.
struct Options {
    // Marked in GameModule, but outside the ISavedData hierarchy, so its key must not reach the
    // migrator.
    int version = 0;
};
HF_TYPE(Options, "Tests.Framework.Options", HF_NO_BASES)

enum class SaveSlot { First };
HF_TYPE(SaveSlot, "Tests.Framework.SaveSlot", HF_NO_BASES)

// Writes "can <key>@<version>" and "migrate <key>"; declines and fails the keys it is told.
class RecordingMigrator : public framework::IMigrator {
public:
    std::set<std::string> declined;
    std::string failing;
    std::vector<std::string> calls;

    // The call is recorded before the answer is given, so a declined key shows up in calls too.
    // Migrate does the same before it throws.
    bool CanMigrate(const framework::IMigrationData& data) override {
        calls.push_back("can " + data.Key() + "@" + std::to_string(data.Version()));
        return !declined.contains(data.Key());
    }
    void Migrate(const framework::IMigrationData& data) override {
        calls.push_back("migrate " + data.Key());
        if (data.Key() == failing) throw platform::InvalidOperationError("cannot migrate " + data.Key());
    }
};

// A mark is a field name followed by the key and version the migrator gets to see: for
// questVersion these are "quests" and 2. Options, AbstractSave and SaveSlot are there to be
// skipped, which leaves quests, questCount and mail, in the order in which they are added.
MigrationModule GameModule() {
    MigrationModule module("Game");
    module.Add<Options>({{"version", {"options", 1}}})
        .Add<QuestSave>({{"questVersion", {"quests", 2}}, {"questCount", {"questCount", 3}}})
        .Add<AbstractSave>({{"abstract", {"abstract", 1}}})
        .Add<SaveSlot>({{"slot", {"slot", 1}}})
        .Add<MailSave>({{"mailVersion", {"mail", 2}}});
    return module;
}

// Saved data without marks: the migrator gets no call, yet the raised version is stored.
MigrationModule UnmarkedModule() {
    MigrationModule module("Game");
    module.Add<QuestSave>().Add<MailSave>();
    return module;
}

class DataMigratorTest : public ::testing::Test {
protected:
    // The store and the log are declared before the two guards, so they exist when the guards are
    // built and outlive them. DataMigrator is handed no store; the binding makes it work on this
    // one through PlayerPrefs.
    DataMigratorTest() : binding_(store), captureLog_(log, true) {}

    platform::MemoryPreferences store;
    platform::MemoryLogSink log;

private:
    platform::PlayerPrefs::ScopedBinding binding_;
    platform::ScopedLogSink captureLog_;
};

TEST_F(DataMigratorTest, MigratesTheMarkedFieldsOnceTheVersionRises) {
    using Calls = std::vector<std::string>;
    // The two kinds of call alternate, as a field is migrated before the next one is asked about.
    const std::vector<std::string> allFields{"can quests@2",     "migrate quests", "can questCount@3",
                                             "migrate questCount", "can mail@2",     "migrate mail"};
    struct Case {
        const char* what;
        std::optional<int> stored;  // saved before the migration
        int version;
        MigrationModule module;
        std::set<std::string> declined;
        std::string failing;
        Calls calls;
        std::optional<int> storedAfter;  // none: the key stays absent
        std::vector<std::string> errors;
        bool throws = false;
    };
    // An absent version counts as 0: a target of 0 then does nothing, while 2 is a rise and gets
    // stored. A declined field is logged as an error and left out, and the version still rises to
    // 4. An exception keeps the old version, here 1.
    const Case cases[] = {
        {"an equal stored version", 3, 3, GameModule(), {}, "", {}, 3, {}},
        {"a higher stored version", 5, 3, GameModule(), {}, "", {}, 5, {}},
        {"nothing stored and version 0", std::nullopt, 0, GameModule(), {}, "", {}, std::nullopt, {}},
        {"no marked fields", std::nullopt, 2, UnmarkedModule(), {}, "", {}, 2, {}},
        {"only concrete saved-data classes, in module and field order", 1, 4, GameModule(), {}, "", allFields, 4, {}},
        {"a declined field",
         std::nullopt,
         4,
         GameModule(),
         {"questCount"},
         "",
         {"can quests@2", "migrate quests", "can questCount@3", "can mail@2", "migrate mail"},
         4,
         {"Cant migrate field: questCount"}},
        {"a failing migrator", 1, 4, GameModule(), {}, "quests", {"can quests@2", "migrate quests"}, 1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        if (c.stored) store.SetInt(DataMigrator::kVersionKey, *c.stored);
        // Saved here so that HasUnsavedChanges, asked below, speaks of the migration alone and not
        // of this preparation.
        store.Save();
        log.Clear();
        RecordingMigrator migrator;
        migrator.declined = c.declined;
        migrator.failing = c.failing;
        DataMigrator dataMigrator(c.module, migrator);

        if (c.throws) {
            // The exception passes through to the caller, and the fields after the failing one are
            // not asked about.
            EXPECT_THROW(dataMigrator.Migrate(c.version), platform::InvalidOperationError);
        } else {
            dataMigrator.Migrate(c.version);
        }

        EXPECT_EQ(migrator.calls, c.calls);
        if (c.storedAfter) {
            // No case expects -1, so a missing key cannot pass for a match.
            EXPECT_EQ(store.GetInt(DataMigrator::kVersionKey, -1), *c.storedAfter);
        } else {
            EXPECT_FALSE(store.HasKey(DataMigrator::kVersionKey));
        }
        // Where the version should stay as it was, the store must not be touched at all, not even
        // with the same value. This includes the failing case, where 1 stays 1.
        if (!c.storedAfter || c.storedAfter == c.stored) {
            EXPECT_FALSE(store.HasUnsavedChanges()) << "nothing is written";
        }
        std::vector<std::string> errors;
        for (const auto& entry : log.Errors()) errors.push_back(entry.message);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST_F(DataMigratorTest, TheFrameworksMigratorsAreNotImplemented) {
    framework::PreferencesStorage storage;
    framework::SimpleStorageMigrator simple(storage);
    framework::StoragePathMigrator path(storage, "saves");
    framework::CompositeMigrator composite(simple, {&path});
    const MigrationModule module = GameModule();
    // Carries the key and version of the mark on questVersion, the first one DataMigrator comes to
    // in this module.
    const framework::MigrationAttribute attribute("quests", 2);
    for (framework::IMigrator* migrator : std::vector<framework::IMigrator*>{&simple, &path, &composite}) {
        EXPECT_THROW(migrator->CanMigrate(attribute), platform::NotImplementedError);
        EXPECT_THROW(migrator->Migrate(attribute), platform::NotImplementedError);
        // With nothing stored, 2 is a rise, so the first marked field is reached and the exception
        // leaves before the version is written.
        EXPECT_THROW(DataMigrator(module, *migrator).Migrate(2), platform::NotImplementedError);
        // The next round depends on this as well: with 2 stored, Migrate(2) would return without
        // calling its migrator.
        EXPECT_FALSE(store.HasKey(DataMigrator::kVersionKey)) << "the version is not stored";
    }
}

}  // namespace
}  // namespace frameworktest
