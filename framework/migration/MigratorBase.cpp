/*
 * Throws from both operations without looking at the data, so DataMigrator's walk already ends at
 * its first CanMigrate call.
 */
#include "framework/migration/MigratorBase.h"

#include "framework/FrameworkErrors.h"
#include "platform/runtime/Errors.h"

namespace framework {

bool MigratorBase::CanMigrate(const IMigrationData& /*data*/) {
    throw platform::NotImplementedError(kNotImplementedMessage);
}

void MigratorBase::Migrate(const IMigrationData& /*data*/) { throw platform::NotImplementedError(kNotImplementedMessage); }

} // namespace framework
