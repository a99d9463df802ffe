#pragma once
// Toxic gas in a room: while the player is inside and the room's smoke
// emitter bursts (or when the room has none), 6 points of ToxicGas every
// interval. With showMessages set, entering tells the player to start the
// ventilation when the room's fan generator is off, and that the room is a
// trap when it is one. The gas does not look at the player's death.

#include "game/locations/hazards/SmokeDamage.h"
#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class FanGenerator;
class SmokeEmissionTrigger;

class SmokeHarm : public SmokeDamage {
    HF_TYPE_BODY(SmokeHarm)
public:
    static constexpr const char* kStartVentilation = "EventShowMessage/Message_ToStartVentilation";
    static constexpr const char* kInTrap = "EventShowMessage/Message_InTrap";

    float interval = 1.0f;
    bool showMessages = false;

    bool PlayerInside() const { return inside_; }

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void Start() override;
    const char* Source() const override { return "ToxicGas"; }

private:
    platform::Routine Gas();
    void Tell(const char* key) const;

    platform::WeakRef<SmokeEmissionTrigger> emitter_;
    platform::RoutineHandle gas_;
    bool inside_ = false;
};
HF_TYPE(SmokeHarm, "Survival.Hazards.SmokeHarm", HF_BASES(SmokeDamage), .module = "Game")
HF_RECORD_DERIVED(SmokeHarm, SmokeDamage, interval, showMessages)

} // namespace game
