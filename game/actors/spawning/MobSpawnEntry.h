#pragma once
// One authored spawn of a location: what (MobSpawnData) and where (MobSpawnPoint).

#include "game/actors/spawning/MobSpawnData.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class MobSpawnEntry : public platform::Behaviour {
    HF_TYPE_BODY(MobSpawnEntry)
public:
    MobSpawnData SpawnData;
    MobSpawnPoint SpawnPoint;
};
HF_TYPE(MobSpawnEntry, "Survival.Mobs.MobSpawnEntry", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MobSpawnEntry, SpawnData, SpawnPoint)

} // namespace game
