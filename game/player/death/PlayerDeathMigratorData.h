#pragma once
// Whether this save has taken over the death counters an older version kept
// under single preference keys; saved by the framework under its type name.

#include "framework/state/ISerializable.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct PlayerDeathMigratorData : framework::ISavedData {
    bool IsConnectedOldSave = false;
};
HF_RECORD(PlayerDeathMigratorData, IsConnectedOldSave)
HF_TYPE(PlayerDeathMigratorData, "Patterns.Scripts.Player.PlayerDeath.PlayerDeathMigratorData",
        HF_BASES(framework::ISavedData), .module = "Game")

} // namespace game
