#include "game/actors/character/RagdollDie.h"

#include "platform/animation/Animator.h"
#include "platform/runtime/Random.h"

namespace game {

void RagdollDie::EnableRagdoll() {
    falling_ = true;
    if (platform::GameObject* go = partsObject.Get()) go->SetActive(true);
    if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetEnabled(false);
    for (RagdollPart& part : parts) {
        if (part.removed) continue;
        part.kinematic = false;
        part.angularDamping = 0;
        part.linearDamping = 0.05f;
        if (part.mass > 1) {
            using platform::Random;
            part.force = platform::Vector3(Random::Range(kForceMin, kForceMax), Random::Range(0.0f, kForceMax),
                                           Random::Range(kForceMin, kForceMax)) *
                         part.mass;
            part.torque = platform::Vector3(static_cast<float>(Random::Range(-100, 100)),
                                            static_cast<float>(Random::Range(-100, 100)),
                                            static_cast<float>(Random::Range(-100, 100))) *
                          part.mass;
        }
        part.trigger = false;
        part.colliderEnabled = true;
    }
}

void RagdollDie::DisableRagdoll() {
    falling_ = false;
    if (platform::Animator* animator = GetComponent<platform::Animator>()) animator->SetEnabled(true);
    for (RagdollPart& part : parts) {
        part.kinematic = true;
        part.colliderEnabled = false;
    }
}

void RagdollDie::DeleteRigidbody() {
    for (RagdollPart& part : parts) part.removed = true;
}

void RagdollDie::DeleteRigidbody(float delay) { StartRoutine(DeleteRigidbodyRoutine(delay)); }

platform::Routine RagdollDie::DeleteRigidbodyRoutine(float delay) {
    for (int step = 0; step < kSettleSteps; ++step) {
        for (RagdollPart& part : parts) {
            part.linearDamping += kSettleDamping;
            part.angularDamping += kSettleDamping;
        }
        co_await platform::WaitSeconds(delay / 10);
    }
    DeleteRigidbody();
}

} // namespace game
