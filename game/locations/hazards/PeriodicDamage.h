#pragma once
// A zone that hurts the player while they stand in it: the first hit at the
// moment of entry, then one every period. Leaving stops it at once; a dead
// player takes no further hits and ends it.

#include <cstdint>
#include <string>

#include "game/items/DamageInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Collider;
}

namespace game {

class PeriodicDamage : public platform::Behaviour {
    HF_TYPE_BODY(PeriodicDamage)
public:
    std::int32_t Damage = 6;

    bool Hurting() const { return routine_.IsRunning(); }

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    virtual float Period() const = 0;
    virtual const char* Source() const = 0;
    // Deals one hit of this zone's damage; the taken amount.
    std::int32_t HurtPlayer(DamageType type) const;
    void StopHurting();

private:
    platform::Routine Hurt();

    platform::RoutineHandle routine_;
    bool stopped_ = false;
};
HF_TYPE(PeriodicDamage, "Survival.Hazards.PeriodicDamage", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PeriodicDamage, Damage)

} // namespace game
