#pragma once
// An electric floor: 6 points every interval (1 s) while the player stands on it.

#include "game/locations/hazards/PeriodicDamage.h"
#include "platform/codec/Record.h"

namespace game {

class ElectricDamage : public PeriodicDamage {
    HF_TYPE_BODY(ElectricDamage)
public:
    float interval = 1.0f;

protected:
    float Period() const override { return interval; }
    const char* Source() const override { return "Electric"; }
};
HF_TYPE(ElectricDamage, "Survival.Hazards.ElectricDamage", HF_BASES(PeriodicDamage), .module = "Game")
HF_RECORD_DERIVED(ElectricDamage, PeriodicDamage, interval)

} // namespace game
