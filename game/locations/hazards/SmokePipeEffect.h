#pragma once
// Smoke pipes that puff in turns while the player is in the room: one pipe at
// a time plays its smoke and sound and switches on its volume and its
// SmokeDamage for 2 to 3 s, then rests 5 to 15 s before the next pipe takes
// over (wrapping to the first). Leaving stops every pipe and switches the
// current one fully off. A room with no pipes logs it and stays idle.

#include <cstddef>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
class BoxCollider;
class Collider;
class ParticleSystem;
} // namespace platform

namespace game {

class SmokeDamage;

class SmokePipeEffect : public platform::Behaviour {
    HF_TYPE_BODY(SmokePipeEffect)
public:
    static constexpr float kPuffMin = 2.0f, kPuffMax = 3.0f;
    static constexpr float kRestMin = 5.0f, kRestMax = 15.0f;

    std::vector<platform::WeakRef<platform::ParticleSystem>> pipes;

    bool Active() const { return active_; }
    std::size_t CurrentPipe() const { return current_; }
    // Whether pipe i puffs now: its volume and its SmokeDamage are on.
    bool PipeOn(std::size_t i) const;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void Awake() override;

private:
    struct Pipe {
        platform::WeakRef<platform::ParticleSystem> smoke;
        platform::WeakRef<platform::BoxCollider> volume;
        platform::WeakRef<SmokeDamage> damage;
        platform::WeakRef<platform::AudioSource> sound;
    };
    platform::Routine Puffs();
    void Switch(Pipe& pipe, bool on);

    std::vector<Pipe> pipes_;
    platform::RoutineHandle puffs_;
    std::size_t current_ = 0;
    bool active_ = false;
};
HF_TYPE(SmokePipeEffect, "Survival.Hazards.SmokePipeEffect", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SmokePipeEffect, pipes)

} // namespace game
