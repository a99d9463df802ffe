#pragma once
// A body part that has come off a creature: it flies under physics for
// kLifetime seconds with growing spin damping, then keeps only its colliders
// and lies where it fell. A bleeding piece leaves one blood decal under its
// blood point.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class SeveredPiece : public platform::Behaviour {
    HF_TYPE_BODY(SeveredPiece)
public:
    static constexpr float kLifetime = 10.0f;
    static constexpr float kLinearDamping = 0.3f;
    static constexpr float kAngularDamping = 0.4f;
    // Added to each body's angular damping per second of flight.
    static constexpr float kAngularDampingGrowth = 0.8f;
    static constexpr float kBloodDelay = 0.5f;
    static constexpr float kBloodHeight = 1.0f;
    static constexpr float kBloodLifetime = 7.0f;
    static constexpr const char* kBloodResource = "Blood";

    platform::WeakRef<platform::Transform> bloodPoint;
    bool bleeding = false;
    // The piece's own physics, which flies and is removed after kLifetime.
    std::vector<platform::WeakRef<platform::Joint>> joints;
    std::vector<platform::WeakRef<platform::Rigidbody>> rigidbodies;
    std::vector<platform::WeakRef<platform::Collider>> colliders;
    // The creature's physics copied along with the part, removed at start.
    std::vector<platform::WeakRef<platform::Joint>> extraJoints;
    std::vector<platform::WeakRef<platform::Rigidbody>> extraRigidbodies;
    std::vector<platform::WeakRef<platform::Collider>> extraColliders;
    std::vector<platform::WeakRef<platform::GameObject>> hiddenObjects;

    // The first live body of the piece's own, or none.
    platform::Rigidbody* FirstRigidbody() const;

    // The shared blood template, loaded on first use; none when the resource is missing.
    static platform::Prefab* BloodTemplate();

    void Start() override;
    void Update() override;

private:
    platform::Routine Bleed();
    // The flight is over: the piece's joints and bodies go, and this component.
    void Settle();
};
HF_TYPE(SeveredPiece, "Survival.Characters.SeveredPiece", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SeveredPiece, bloodPoint, bleeding, joints, rigidbodies, colliders, extraJoints, extraRigidbodies,
          extraColliders, hiddenObjects)

} // namespace game
