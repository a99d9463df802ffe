#pragma once
// A box: center and size in the object's local space.

#include "platform/codec/Record.h"
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
    HF_TYPE_BODY(BoxCollider)
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    ColliderShape Shape() const override { return ColliderShape::Box; }
    Bounds LocalBounds() const override { return Bounds(center, size); }
};

HF_TYPE(BoxCollider, "Platform.Physics.BoxCollider", HF_BASES(Collider), .module = "Platform")
HF_RECORD_DERIVED(BoxCollider, Collider, center, size)

}  // namespace platform
