#pragma once
// Colliders of the simple 2-D world: circles and boxes in the XY plane (the
// object's world position, its Z rotation and its lossy X/Y scale). They only
// overlap: the 2-D world reports triggers and answers overlap queries, with the
// same pair rules as in 3-D (a trigger on one side, a Rigidbody2D on one side,
// on the object or a parent). A collider takes part from OnEnable to OnDisable.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

class Rigidbody2D;

class Collider2D : public Behaviour {
    HF_TYPE_BODY(Collider2D)
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }
    Rigidbody2D* AttachedRigidbody() const;
    // True when the world point (XY) lies inside.
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
};
HF_TYPE(Collider2D, "Platform.Physics.Collider2D", HF_BASES(Behaviour), .module = "Platform", .creatable = false)
HF_RECORD(Collider2D, isTrigger, offset)

class CircleCollider2D : public Collider2D {
    HF_TYPE_BODY(CircleCollider2D)
public:
    float radius = 0.5f;
};
HF_TYPE(CircleCollider2D, "Platform.Physics.CircleCollider2D", HF_BASES(Collider2D), .module = "Platform")
HF_RECORD_DERIVED(CircleCollider2D, Collider2D, radius)

class BoxCollider2D : public Collider2D {
    HF_TYPE_BODY(BoxCollider2D)
public:
    Vector2 size{1, 1};
};
HF_TYPE(BoxCollider2D, "Platform.Physics.BoxCollider2D", HF_BASES(Collider2D), .module = "Platform")
HF_RECORD_DERIVED(BoxCollider2D, Collider2D, size)

}  // namespace platform
