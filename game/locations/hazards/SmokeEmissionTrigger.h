#pragma once
// Smoke that bursts while the player is near: all its particle systems play
// for 2 to 5 s, then rest for 5 to 10 s, for as long as the player stays.
// Leaving ends the bursts at the next check. Emitting() reports the burst, so
// a gas zone on the same object hurts only while smoke comes out.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
class ParticleSystem;
} // namespace platform

namespace game {

class SmokeEmissionTrigger : public platform::Behaviour {
    HF_TYPE_BODY(SmokeEmissionTrigger)
public:
    static constexpr float kBurstMin = 2.0f, kBurstMax = 5.0f;
    static constexpr float kRestMin = 5.0f, kRestMax = 10.0f;

    bool Emitting() const { return emitting_; }
    bool PlayerInside() const { return inside_; }

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void Start() override;

private:
    platform::Routine Bursts();
    void SetPlaying(bool playing);

    std::vector<platform::WeakRef<platform::ParticleSystem>> systems_;
    platform::RoutineHandle bursts_;
    bool inside_ = false;
    bool emitting_ = false;
};
HF_TYPE(SmokeEmissionTrigger, "Survival.Hazards.SmokeEmissionTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SmokeEmissionTrigger)

} // namespace game
