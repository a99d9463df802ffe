#pragma once
// A stake pit: whoever walks in is hurt once per entry, the player by Damage
// (10), an enemy by twice that. While the player builds, the pit hurts nobody.

#include <cstdint>
#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Collider;
}

namespace game {

class StakesDamage : public platform::Behaviour {
    HF_TYPE_BODY(StakesDamage)
public:
    std::int32_t Damage = 10;

    // Whether building mode is on; set by the game, which knows the builder.
    static std::function<bool()>& BuildingModeOn();

    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(StakesDamage, "Survival.Hazards.StakesDamage", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(StakesDamage, Damage)

} // namespace game
