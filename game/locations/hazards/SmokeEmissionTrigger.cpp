/*
 * Drives the particle systems found under this object from one burst routine, started by the
 * player's entry. The routine reads inside_ at the top of each round, and emitting_ tells outside
 * readers which phase it is in.
 */
#include "game/locations/hazards/SmokeEmissionTrigger.h"

#include "game/locations/doors/PlayerCollider.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Random.h"

namespace game {

void SmokeEmissionTrigger::Start() {
    for (platform::ParticleSystem* system : GetComponentsInChildren<platform::ParticleSystem>(true))
        systems_.emplace_back(system);
}

void SmokeEmissionTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    inside_ = true;
    // Re-entering during a rest keeps the one cycle: it goes on at its next check.
    if (!bursts_.IsRunning()) bursts_ = StartRoutine(Bursts());
}

void SmokeEmissionTrigger::OnTriggerExit(platform::Collider& other) {
    // The routine is not stopped here: a player who leaves 1 s into a 4 s burst still leaves smoke
    // behind for 3 s.
    if (IsPlayerCollider(other)) inside_ = false;
}

void SmokeEmissionTrigger::SetPlaying(bool playing) {
    // Set apart from the particles, so Emitting() follows the rhythm even when no system is left
    // to play.
    emitting_ = playing;
    for (const auto& each : systems_)
        if (platform::ParticleSystem* system = each.Get()) playing ? system->Play() : system->Stop();
}

platform::Routine SmokeEmissionTrigger::Bursts() {
    const platform::WeakRef<SmokeEmissionTrigger> self(this);
    while (inside_) {
        SetPlaying(true);
        co_await platform::WaitSeconds(platform::Random::Range(kBurstMin, kBurstMax));
        if (!self.Get()) co_return;
        SetPlaying(false);
        co_await platform::WaitSeconds(platform::Random::Range(kRestMin, kRestMax));
        if (!self.Get()) co_return;
    }
}

} // namespace game
