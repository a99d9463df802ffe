#pragma once
// A body the physics world moves. Dynamic (the default) bodies fall under gravity,
// collide with the world and write their pose back to the transform after each
// step; kinematic bodies follow their transform and only make their colliders
// count as moving (triggers need a rigidbody on one side). The body takes part
// from its OnEnable to its OnDisable, like a collider.
//
// Velocities are world-space metres and radians per second. Forces queue until
// the next step (Physics): Force and Acceleration act over that step, Impulse
// and VelocityChange at its start; the queue empties after the step.
// `drag` and `angularDrag` slow the body by 1 / (1 + dt x drag) each step.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace platform {

class Rigidbody : public Behaviour {
    HF_TYPE_BODY(Rigidbody)
public:
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity;
    Vector3 angularVelocity;

    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value) { isKinematic = value; }
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    float Mass() const { return mass; }
    void SetMass(float value) { mass = value; }
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value) { velocity = value; }
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 value) { angularVelocity = value; }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from position with explosionForce, falling off
    // linearly to nothing at radius (measured to the nearest point of the body's
    // bounds; radius 0 means no fall-off). upwardsModifier moves the explosion's
    // centre down by that much, which lifts what it pushes.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // The world-space centre the forces act on: the object's position.
    Vector3 Position() const;

    void OnEnable() override;
    void OnDisable() override;

    struct PendingForce {
        Vector3 value;
        ForceMode mode;
        bool torque;
    };
    // For the physics world: the forces queued since the last step.
    std::vector<PendingForce>& PendingForces() { return pending_; }

private:
    std::vector<PendingForce> pending_;
};

HF_TYPE(Rigidbody, "Platform.Physics.Rigidbody", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Rigidbody, mass, drag, angularDrag, useGravity, isKinematic, velocity, angularVelocity)

}  // namespace platform
