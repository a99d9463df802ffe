#pragma once
// Carries one piece of saved data over to the current data version.

#include "framework/migration/IMigrationData.h"

namespace framework {

class IMigrator {
public:
    virtual ~IMigrator() = default;
    virtual bool CanMigrate(const IMigrationData& data) = 0;
    virtual void Migrate(const IMigrationData& data) = 0;
};

} // namespace framework
