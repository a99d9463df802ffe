#pragma once
// An electric trap on a door: firing it sparks and shocks a player standing
// within its reach, then it stays spent until its delay has passed. Firing a
// spent trap does nothing.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class DoorTrap : public platform::Behaviour {
    HF_TYPE_BODY(DoorTrap)
public:
    // Scene settings.
    std::int32_t damage = 5;
    // Metres from the trap.
    float reach = 2.5f;
    // Seconds until it can fire again.
    float delay = 3.0f;
    platform::WeakRef<platform::ParticleSystem> sparks;

    bool Armed() const { return armed_; }
    void Fire();

private:
    void Rearm() { armed_ = true; }
    bool armed_ = true;
};
HF_TYPE(DoorTrap, "Survival.Traps.DoorTrap", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DoorTrap, damage, reach, delay, sparks)

} // namespace game
