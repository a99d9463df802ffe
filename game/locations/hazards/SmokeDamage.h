#pragma once
// Smoke that chokes the player: 6 points a second while they stand in it. A
// pipe switches it off between puffs; switching it off ends the hurting.

#include "game/locations/hazards/PeriodicDamage.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
}

namespace game {

class SmokeDamage : public PeriodicDamage {
    HF_TYPE_BODY(SmokeDamage)
public:
    static constexpr float kPeriod = 1.0f;

    platform::AudioSource* Sound() const { return sound_.Get(); }

protected:
    void Awake() override;
    void OnDisable() override { StopHurting(); }
    float Period() const override { return kPeriod; }
    const char* Source() const override { return "Smoke"; }

private:
    platform::WeakRef<platform::AudioSource> sound_;
};
HF_TYPE(SmokeDamage, "Survival.Hazards.SmokeDamage", HF_BASES(PeriodicDamage), .module = "Game")
HF_RECORD_DERIVED(SmokeDamage, PeriodicDamage)

} // namespace game
