#pragma once
// The base of the framework's migrators. No migration is written yet: both
// operations fail with platform::NotImplementedError, and derived migrators
// cannot change that.

#include "framework/migration/IMigrator.h"

namespace framework {

class MigratorBase : public IMigrator {
public:
    bool CanMigrate(const IMigrationData& data) final;
    void Migrate(const IMigrationData& data) final;

protected:
    MigratorBase() = default;
};

} // namespace framework
