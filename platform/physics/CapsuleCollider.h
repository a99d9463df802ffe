#pragma once
// A capsule: center in local space, radius, total height (caps included) along
// the local axis `direction` (0 = X, 1 = Y, 2 = Z).

#include "platform/codec/Record.h"
#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
    HF_TYPE_BODY(CapsuleCollider)
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape Shape() const override { return ColliderShape::Capsule; }
    Bounds LocalBounds() const override;
};

HF_TYPE(CapsuleCollider, "Platform.Physics.CapsuleCollider", HF_BASES(Collider), .module = "Platform")
HF_RECORD_DERIVED(CapsuleCollider, Collider, center, radius, height, direction)

}  // namespace platform
