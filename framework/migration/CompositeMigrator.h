#pragma once
// A migrator made of a first migrator and any number of further ones. It keeps
// none of them yet and inherits MigratorBase's failing operations.

#include <initializer_list>

#include "framework/migration/MigratorBase.h"

namespace framework {

class CompositeMigrator : public MigratorBase {
public:
    explicit CompositeMigrator(IMigrator& /*first*/, std::initializer_list<IMigrator*> /*further*/ = {}) {}
};

} // namespace framework
