#pragma once
// Every patch of the stored data this version of the game knows. Empty for
// now: a later version that changes how stored data must look adds its
// IMigration here.

#include <memory>
#include <vector>

#include "game/core/migration/MigrationData.h"

namespace game {

struct PatchRegistry {
    static std::vector<std::shared_ptr<IMigration>> Patches() { return {}; }
};

} // namespace game
