/*
 * Switches a body between animation and physics. Activate() hands the bones to the rigidbodies
 * with a random push, and Freeze() hands them back to the animator. RemovePhysics(delay), called
 * after Activate(), damps the fall in steps and then destroys joints and rigidbodies, after which
 * Freeze() has no bodies left to hold.
 */
#include "game/actors/character/RagdollDie.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Random.h"

namespace game {

platform::Animator* RagdollDie::AnimatorOf() {
    if (platform::Animator* set = animator.Get()) return set;
    return GetComponent<platform::Animator>();
}

void RagdollDie::Activate() {
    falling_ = true;
    RagdollParts* parts = ragdollParts.Get();
    if (parts) parts->GetGameObject().SetActive(true);
    // An animator left on would go on posing the bones against the physics. It is switched off
    // even when there are no ragdoll parts.
    if (platform::Animator* a = AnimatorOf()) a->SetEnabled(false);
    if (!parts) return;
    using platform::Random;
    using platform::Vector3;
    for (const auto& entry : parts->rigidbodies) {
        platform::Rigidbody* body = entry.Get();
        if (!body) continue;
        body->SetIsKinematic(false);
        body->SetAngularDrag(0);
        body->SetDrag(kFallDrag);
        const float mass = body->Mass();
        // Scaling the push by mass gives heavy and light parts the same range of acceleration.
        // Parts of mass 1 or less get no push of their own and are pulled along by their joints.
        if (mass > 1) {
            body->AddForce(Vector3(Random::Range(kForceMin, kForceMax), Random::Range(0.0f, kForceMax),
                                   Random::Range(kForceMin, kForceMax)) *
                           mass);
            body->AddTorque(Vector3(static_cast<float>(Random::Range(kTorqueMin, kTorqueMax)),
                                    static_cast<float>(Random::Range(kTorqueMin, kTorqueMax)),
                                    static_cast<float>(Random::Range(kTorqueMin, kTorqueMax))) *
                            mass);
        }
    }
    for (const auto& entry : parts->colliders) {
        if (platform::Collider* collider = entry.Get()) {
            collider->SetIsTrigger(false);
            collider->SetEnabled(true);
        }
    }
}

void RagdollDie::Freeze() {
    falling_ = false;
    if (platform::Animator* a = AnimatorOf()) a->SetEnabled(true);
    RagdollParts* parts = ragdollParts.Get();
    if (!parts) return;
    for (const auto& entry : parts->rigidbodies)
        if (platform::Rigidbody* body = entry.Get()) body->SetIsKinematic(true);
    for (const auto& entry : parts->colliders)
        if (platform::Collider* collider = entry.Get()) collider->SetEnabled(false);
}

void RagdollDie::RemovePhysics() {
    RagdollParts* parts = ragdollParts.Get();
    if (!parts) return;
    // Joints go first because they hold on to the rigidbodies destroyed next. The colliders stay.
    for (const auto& entry : parts->joints)
        if (platform::Joint* joint = entry.Get()) platform::Destroy(*joint);
    for (const auto& entry : parts->rigidbodies)
        if (platform::Rigidbody* body = entry.Get()) platform::Destroy(*body);
}

void RagdollDie::RemovePhysics(float delay) { StartRoutine(RemovePhysicsRoutine(delay)); }

platform::Routine RagdollDie::RemovePhysicsRoutine(float delay) {
    for (int step = 0; step < kSettleSteps; ++step) {
        // Fetched anew on each step, since the parts may be destroyed during a wait.
        if (RagdollParts* parts = ragdollParts.Get())
            for (const auto& entry : parts->rigidbodies)
                if (platform::Rigidbody* body = entry.Get()) {
                    body->SetDrag(body->Drag() + kSettleDamping);
                    body->SetAngularDrag(body->AngularDrag() + kSettleDamping);
                }
        // A delay of 5 waits 0.5 seconds a step, so the whole time is kSettleSteps times a tenth
        // of the delay.
        co_await platform::WaitSeconds(delay / 10);
    }
    RemovePhysics();
}

} // namespace game
