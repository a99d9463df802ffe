/*
 * Gathers the parts of each smoke pipe at Awake, then works through the pipes with a single
 * routine. Entry starts the round from the first pipe, and exit stops it. The two sides share
 * current_: the routine advances it, and exit uses it to find the pipe to shut off.
 */
#include "game/locations/hazards/SmokePipeEffect.h"

#include "game/locations/doors/PlayerCollider.h"
#include "game/locations/hazards/SmokeDamage.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

void SmokePipeEffect::Awake() {
    for (const auto& each : pipes) {
        Pipe pipe;
        pipe.smoke = each;
        // A lost reference still gets an entry with empty parts, so pipes_ keeps the size and
        // order of pipes. Such an entry takes its turn and its waits with nothing to switch.
        if (platform::ParticleSystem* smoke = each.Get()) {
            pipe.volume = platform::WeakRef<platform::BoxCollider>(smoke->GetComponent<platform::BoxCollider>());
            pipe.damage = platform::WeakRef<SmokeDamage>(smoke->GetComponent<SmokeDamage>());
            pipe.sound = platform::WeakRef<platform::AudioSource>(smoke->GetComponentInChildren<platform::AudioSource>(true));
        }
        pipes_.push_back(pipe);
    }
    // Every pipe rests until the player comes in.
    for (Pipe& pipe : pipes_) Switch(pipe, false);
    if (pipes_.empty()) platform::Log::Warning("[Hazards] The smoke pipes " + GetGameObject().Name() + " have no pipes", this);
}

bool SmokePipeEffect::PipeOn(std::size_t i) const {
    if (i >= pipes_.size()) return false;
    const platform::BoxCollider* volume = pipes_[i].volume.Get();
    const SmokeDamage* damage = pipes_[i].damage.Get();
    // A pipe that lacks its volume or its damage reads as off, even while its smoke plays.
    return volume && volume->Enabled() && damage && damage->Enabled();
}

void SmokePipeEffect::Switch(Pipe& pipe, bool on) {
    if (platform::ParticleSystem* smoke = pipe.smoke.Get()) on ? smoke->Play() : smoke->Stop();
    if (platform::AudioSource* sound = pipe.sound.Get()) on ? sound->Play() : sound->Stop();
    if (platform::BoxCollider* volume = pipe.volume.Get()) volume->SetEnabled(on);
    // SmokeDamage stops its hurt routine when it is disabled, so a player still standing there is
    // not hurt during the rest.
    if (SmokeDamage* damage = pipe.damage.Get()) damage->SetEnabled(on);
}

void SmokePipeEffect::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other) || pipes_.empty()) return;
    active_ = true;
    // The old routine goes first, so that two of them never advance current_ together.
    if (puffs_.IsRunning()) StopRoutine(puffs_);
    current_ = 0;
    puffs_ = StartRoutine(Puffs());
}

void SmokePipeEffect::OnTriggerExit(platform::Collider& other) {
    if (!IsPlayerCollider(other) || pipes_.empty()) return;
    active_ = false;
    if (puffs_.IsRunning()) StopRoutine(puffs_);
    puffs_ = {};
    for (Pipe& pipe : pipes_) {
        if (platform::ParticleSystem* smoke = pipe.smoke.Get()) smoke->Stop();
        if (platform::AudioSource* sound = pipe.sound.Get()) sound->Stop();
    }
    // The index is in range here, because the routine wraps it before it waits again.
    Switch(pipes_[current_], false);
}

platform::Routine SmokePipeEffect::Puffs() {
    const platform::WeakRef<SmokePipeEffect> self(this);
    for (;;) {
        // With 3 pipes, current_ goes from 2 to 3 at the end of a round and back to 0 here, with
        // no wait between.
        if (current_ >= pipes_.size()) current_ = 0;
        Switch(pipes_[current_], true);
        co_await platform::WaitSeconds(platform::Random::Range(kPuffMin, kPuffMax));
        if (!self.Get()) co_return;
        Switch(pipes_[current_], false);
        co_await platform::WaitSeconds(platform::Random::Range(kRestMin, kRestMax));
        if (!self.Get()) co_return;
        ++current_;
    }
}

} // namespace game
