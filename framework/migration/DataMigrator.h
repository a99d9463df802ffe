#pragma once
// Carries the marked fields of a module's saved data over when the data
// version rises. The version last migrated to is the integer under
// "migrator_version_key" in the preferences store (0 when absent).
//
// Migrate(version) does nothing when that stored version is not lower. Else it
// offers every marked field of every saved-data class of the module, in module
// and field order, to the migrator: a field it can migrate is migrated; one it
// declines is logged ("Cant migrate field: <name>") and skipped. Then the new
// version is stored. A failure raised by the migrator leaves Migrate at once,
// with the version not stored, so the next start tries again.
//
// The module and the migrator must outlive it.

#include <cstdint>

#include "framework/migration/IMigrator.h"
#include "framework/migration/MigrationModule.h"

namespace framework {

class DataMigrator {
public:
    static constexpr const char* kVersionKey = "migrator_version_key";

    DataMigrator(const MigrationModule& targetModule, IMigrator& migrator)
        : module_(targetModule), migrator_(migrator) {}

    void Migrate(std::int32_t version);

private:
    const MigrationModule& module_;
    IMigrator& migrator_;
};

} // namespace framework
