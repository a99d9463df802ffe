/*
 * Enters a body into the physics world while it is enabled, and queues the forces put on it.
 * Nothing here changes the velocity: each push lands in pending_, which the world reads at its
 * next step. Explosions are reduced to one ordinary force.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

Rigidbody::~Rigidbody() {
    if (auto* world = detail::PhysicsWorld::Find()) world->Remove(*this);
}

void Rigidbody::OnEnable() {
    detail::PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Find()) world->Remove(*this);
}

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    pending_.push_back({force, mode, false});
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    pending_.push_back({torque, mode, true});
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    // Distance to the body: to the nearest point of its colliders' bounds, or
    // to its position when it has none.
    Vector3 nearest = Position();
    // The body's own position is the first candidate, so a collider counts only when it is nearer.
    float best = Vector3::Distance(explosionPosition, nearest);
    for (Collider* c : GetGameObject().GetComponentsInChildren<Collider>()) {
        // A child collider may belong to another body further down, and must not bring this one
        // closer.
        if (c->AttachedRigidbody() != this) continue;
        Vector3 p = c->GetBounds().ClosestPoint(explosionPosition);
        float d = Vector3::Distance(explosionPosition, p);
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    if (explosionRadius > 0 && best > explosionRadius) return;
    // Radius 10 and distance 2.5 give 0.75, so a force of 100 pushes with 75.
    float scale = explosionRadius > 0 ? 1.0f - best / explosionRadius : 1.0f;
    Vector3 centre = explosionPosition - Vector3::Up() * upwardsModifier;
    // The lowered centre affects the direction alone, as the fall-off was measured from the real
    // position. With a modifier of 1, a body 1 to the side is pushed up at 45 degrees.
    Vector3 direction = (Position() - centre).Normalized();
    // A body exactly at the centre has no direction away from it, so it goes up.
    if (direction.SqrMagnitude() == 0) direction = Vector3::Up();
    AddForce(direction * (explosionForce * scale), mode);
}

}  // namespace platform
