#pragma once
// A creature's four sounds (chase, attack, hurt, death) and the rules that keep
// them from cutting each other off. The clips load asynchronously, one after
// another, as soon as the controller wakes; a sound whose clip has not arrived
// yet is skipped. Sources are made only for the sounds that play.
//
// Once the death sound has played the creature stays silent: the other three
// sounds are refused even after the death clip has ended.

#include "game/actors/effects/EnemySound.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class EnemyAudioController : public platform::Behaviour {
    HF_TYPE_BODY(EnemyAudioController)
public:
    // A created death source outlives the controller by this long.
    static constexpr float kDeathSourceGrace = 5.0f;
    // The death source goes this long after its clip has ended.
    static constexpr float kDeathSourceTail = 1.0f;

    EnemySound attack;
    EnemySound death;
    EnemySound chase;
    EnemySound hurt;

    // When a chase starts: not while the player is dead, nor while the chase
    // or the death sound plays.
    void PlayChaseSound();
    // Every strike attempt: not while the death sound plays; stops the chase.
    void PlayAttackSound();
    // A hit that did not kill: not while hurt, attack or death plays.
    void PlayHurtSound();
    // Silences and removes the other sources, then plays the death clip on a
    // source that goes kDeathSourceTail after the clip's end.
    void PlayDeathSound();

    // All four clips have been asked for and the last load has finished.
    bool ClipsLoaded() const { return clipsLoaded_; }

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine LoadClips();
    platform::Routine LoadClip(EnemySound& sound);

    bool clipsLoaded_ = false;
    bool died_ = false;
};
HF_TYPE(EnemyAudioController, "Survival.Characters.EnemyAudioController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(EnemyAudioController, attack, death, chase, hurt)

} // namespace game
