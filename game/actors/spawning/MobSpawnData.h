#pragma once
// What one spawner entry places and where: the template's name, whether it
// follows the tiers, whether it comes from the loot-object registry, and the
// box id a spawned container is saved under.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector3.h"

namespace game {

struct MobSpawnData {
    std::int32_t Id = 0;
    // An enemy template's resource path, or a loot-object template's name.
    std::string Name;
    // The enemy template gets the tier suffix and the object a TieredMob.
    bool IsTiered = true;
    // The template is a loot object from LootGeneratorRegistry by its plain
    // name: the tier changes only its loot tables.
    bool FromLootRegistry = false;
};
HF_RECORD(MobSpawnData, Id, Name, IsTiered, FromLootRegistry)

struct MobSpawnPoint {
    platform::Vector3 Position;
    // Euler angles in degrees.
    platform::Vector3 Rotation;
};
HF_RECORD(MobSpawnPoint, Position, Rotation)

} // namespace game
