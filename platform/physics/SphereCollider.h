#pragma once
// A sphere: center in local space; the radius scales with the largest axis of
// the lossy scale.

#include "platform/codec/Record.h"
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
    HF_TYPE_BODY(SphereCollider)
public:
    Vector3 center;
    float radius = 0.5f;

    ColliderShape Shape() const override { return ColliderShape::Sphere; }
    Bounds LocalBounds() const override { return Bounds(center, Vector3::One() * (2 * radius)); }
};

HF_TYPE(SphereCollider, "Platform.Physics.SphereCollider", HF_BASES(Collider), .module = "Platform")
HF_RECORD_DERIVED(SphereCollider, Collider, center, radius)

}  // namespace platform
