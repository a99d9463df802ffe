#pragma once
// A shape on a GameObject that the physics world collides, queries and reports
// triggers for. A collider takes part while it is enabled on an active object
// (from its OnEnable to its OnDisable); disabling, deactivating or destroying it
// drops it from the world at once, and its trigger pairs with it, with no exit;
// from the moment Destroy flags it, it forms no trigger pairs (and sends no exit).
//
// Shapes sit at the object's world position and rotation, scaled by its lossy
// scale; a collider without a rigidbody on it or a parent is static, one with a
// kinematic body follows its transform, and the first solid collider on the
// object of a dynamic body is that body's shape (Rigidbody). Fields are read at
// every synchronisation, so changing them takes effect at the next step or query.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace platform {

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

class Collider : public Behaviour {
    HF_TYPE_BODY(Collider)
public:
    ~Collider() override;

    bool isTrigger = false;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }

    virtual ColliderShape Shape() const = 0;
    // The world-space box around the shape.
    Bounds GetBounds() const;
    // The rigidbody on this object or the nearest parent; null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    // True when the world point lies inside the solid shape (never for a concave mesh).
    bool ContainsPoint(const Vector3& worldPoint) const;

    // The shape's box in the object's local space (before scale), for bounds and baking.
    virtual Bounds LocalBounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
};

HF_TYPE(Collider, "Platform.Physics.Collider", HF_BASES(Behaviour), .module = "Platform", .creatable = false)
HF_RECORD(Collider, isTrigger)

}  // namespace platform
