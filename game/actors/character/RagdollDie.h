#pragma once
// Turns a killed character into a ragdoll: Activate shows the ragdoll's parts,
// stops the animator and lets the bodies fall with a random push (bodies of
// mass 1 or less only fall); Freeze stops it where it lies; RemovePhysics
// strips the joints and bodies so the corpse stays a static object, and its
// delayed form lets the bodies settle first by raising their damping step by
// step over nine tenths of the delay.

#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "game/actors/character/RagdollParts.h"
#include "game/player/ICharacterRagdoll.h"

namespace game {

class RagdollDie : public platform::Behaviour, public ICharacterRagdoll {
    HF_TYPE_BODY(RagdollDie)
public:
    static constexpr float kForceMin = -150;
    static constexpr float kForceMax = 250;
    static constexpr int kTorqueMin = -100;
    static constexpr int kTorqueMax = 100;  // exclusive
    static constexpr int kSettleSteps = 9;
    static constexpr float kSettleDamping = 0.04f;
    static constexpr float kFallDrag = 0.05f;

    // The character's animator; its own when none is set.
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<RagdollParts> ragdollParts;

    bool Falling() const { return falling_; }
    void Activate() override;
    void Freeze() override;
    void RemovePhysics();
    void RemovePhysics(float delay);

private:
    platform::Animator* AnimatorOf();
    platform::Routine RemovePhysicsRoutine(float delay);
    bool falling_ = false;
};
HF_TYPE(RagdollDie, "Survival.Enemies.RagdollDie", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RagdollDie, animator, ragdollParts)

} // namespace game
