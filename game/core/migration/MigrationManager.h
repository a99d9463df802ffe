#pragma once
// Brings the stored data up to this version of the game before any state
// manager reads it: the game core runs it once per start, in its injection,
// before the registry of state managers is made.
//
// Migrate reads the version the data was last migrated to from
// "MigrationManager_Data", applies every newer patch group in version order
// and records the last group's version. Nothing is written when nothing ran
// (the patch list of this version is empty, so a normal start writes nothing).
// The run is checked against a checkpoint of the whole PrefsStore: a patch that
// throws is logged, every table is restored to the checkpoint and the record
// is written back unchanged, so the same patches are tried at the next start.
// A record that is not readable JSON is logged and read as absent.

#include <memory>
#include <vector>

#include "game/core/migration/MigrationData.h"

namespace game {

class MigratableValuesStore;

class MigrationManager {
public:
    static constexpr const char* kSaveKey = "MigrationManager_Data";
    static constexpr const char* kTag = "[MigrationManager] ";

    // The patches default to the game's own (PatchRegistry).
    explicit MigrationManager(MigratableValuesStore& values);
    MigrationManager(MigratableValuesStore& values, std::vector<std::shared_ptr<IMigration>> patches);

    void Migrate();

private:
    MigrationData LoadRecord() const;
    void WriteRecord(MigrationData record) const;

    MigratableValuesStore& values_;
    std::vector<std::shared_ptr<IMigration>> patches_;
};

} // namespace game
