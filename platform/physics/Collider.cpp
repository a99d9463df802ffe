/*
 * Puts colliders into the physics world and takes them out as they are enabled, disabled or freed,
 * and answers questions about a single collider. World-space answers come from ColliderGeometry,
 * while the capsule and mesh boxes are worked out here in local space.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/ColliderGeometry.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

Collider::~Collider() {
    // A collider freed without its OnDisable (never woken, or torn down with
    // its engine) must still leave the world.
    if (auto* world = detail::PhysicsWorld::Find()) world->Remove(*this);
}

void Collider::OnEnable() {
    detail::PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    // Find may return null, so a collider can be disabled when there is no world left to leave.
    if (auto* world = detail::PhysicsWorld::Find()) world->Remove(*this);
}

Bounds Collider::GetBounds() const {
    return detail::ColliderGeometry::Of(*this).WorldBounds();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Bodies flagged for destruction are passed over, so the next one in the list takes their
    // place.
    for (Rigidbody* body : GetComponentsInParent<Rigidbody>(true))
        if (!body->IsDestroyFlagged()) return body;
    return nullptr;
}

bool Collider::ContainsPoint(const Vector3& worldPoint) const {
    return detail::ColliderGeometry::Of(*this).Contains(worldPoint);
}

Bounds CapsuleCollider::LocalBounds() const {
    Vector3 size = Vector3::One() * (2 * radius);
    // The height includes both caps, so the length is at least the diameter: radius 0.5 with
    // height 0.6 gives 1.
    float length = height > 2 * radius ? height : 2 * radius;
    // A direction other than 0 or 2 counts as Y.
    if (direction == 0) size.x = length;
    else if (direction == 2) size.z = length;
    else size.y = length;
    return Bounds(center, size);
}

Bounds MeshCollider::LocalBounds() const {
    // The scan starts from vertices[0], so an empty mesh must return first.
    if (vertices.empty()) return Bounds();
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

}  // namespace platform
