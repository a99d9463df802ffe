#pragma once
// The player's death record, saved by the framework as JSON under its full
// type name. DeathCount and LastRespawnTime keep -1 as "not set yet": the
// first respawn counts as 1 and the first start with a trusted time fills in
// the respawn time, so neither is reported one low or from the reference date.

#include <cstdint>

#include "framework/state/ISerializable.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct PlayerDeathData : framework::ISavedData {
    static constexpr std::int32_t kUnset = -1;
    // The player has died and has not come back yet.
    bool IsStartDie = false;
    // Respawns without drones so far.
    std::int32_t DeathCount = kUnset;
    // Seconds since the game time's reference date at the last respawn without drones.
    std::int32_t LastRespawnTime = kUnset;
};
HF_RECORD(PlayerDeathData, IsStartDie, DeathCount, LastRespawnTime)
HF_TYPE(PlayerDeathData, "Patterns.Scripts.Player.PlayerDeath.PlayerDeathData", HF_BASES(framework::ISavedData),
        .module = "Game")

} // namespace game
