#pragma once
// The ragdoll of a creature. The body's parts are kept as data (the headless
// engine has no skinned bodies): each part's mass, kinematic flag, collider
// state, damping and the push it received when the body fell, so the fall's
// rules can be seen and checked. EnableRagdoll lets the body fall with a
// random push, DeleteRigidbody leaves it lying as it is, and the delayed form
// lets it settle first by raising the damping step by step.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct RagdollPart {
    std::string bone;
    float mass = 1;
    bool kinematic = true;
    bool colliderEnabled = false;
    bool trigger = true;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    platform::Vector3 force;
    platform::Vector3 torque;
    // The body and its joint are gone: the part lies as it is.
    bool removed = false;
};
HF_RECORD(RagdollPart, bone, mass)

class RagdollDie : public platform::Behaviour {
    HF_TYPE_BODY(RagdollDie)
public:
    static constexpr float kForceMin = -150;
    static constexpr float kForceMax = 250;
    static constexpr int kSettleSteps = 9;
    static constexpr float kSettleDamping = 0.04f;

    platform::WeakRef<platform::GameObject> partsObject;
    std::vector<RagdollPart> parts;

    bool Falling() const { return falling_; }
    void EnableRagdoll();
    void DisableRagdoll();
    void DeleteRigidbody();
    // Settles over nine tenths of delay, then deletes the bodies.
    void DeleteRigidbody(float delay);

private:
    platform::Routine DeleteRigidbodyRoutine(float delay);
    bool falling_ = false;
};
HF_TYPE(RagdollDie, "Survival.Enemies.RagdollDie", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RagdollDie, partsObject, parts)

} // namespace game
