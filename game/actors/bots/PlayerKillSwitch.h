#pragma once
// A developer's shortcut to the player's death: Kill (bound to a control or an
// animation event) deals its damage to the player as a hit from "Cheat-Death".
// It works in developer runs only; in a player's run it does nothing.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PlayerKillSwitch : public platform::Behaviour {
    HF_TYPE_BODY(PlayerKillSwitch)
public:
    static constexpr const char* kSource = "Cheat-Death";

    std::int32_t damage = 1000;

    // Nothing outside developer runs or without a player.
    void Kill();
};
HF_TYPE(PlayerKillSwitch, "Survival.Characters.PlayerKillSwitch", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PlayerKillSwitch, damage)

} // namespace game
