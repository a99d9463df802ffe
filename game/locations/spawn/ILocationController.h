#pragma once
// What the location's spawners have in common: their spawn groups, one list
// per difficulty, and an integer value that scenes set and no game code reads.

#include <cstdint>
#include <vector>

#include "game/locations/scripts/SceneRecords.h"

namespace game {

class ILocationController {
public:
    virtual ~ILocationController() = default;
    virtual std::vector<SpawnSettingsDifficulty>& SpawnGroups() = 0;
    virtual std::int32_t Value() const = 0;
    virtual void SetValue(std::int32_t value) = 0;
};

} // namespace game
