#pragma once
// A triangle mesh in the object's local space: `vertices` and `triangles`
// (three vertex indices per triangle). A concave mesh is a hollow surface that
// only static and kinematic colliders may use (rays do not hit its back faces);
// `convex` turns it into the hull of its vertices, which a dynamic body can use.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/physics/Collider.h"

namespace platform {

class MeshCollider : public Collider {
    HF_TYPE_BODY(MeshCollider)
public:
    bool convex = false;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    ColliderShape Shape() const override { return ColliderShape::Mesh; }
    Bounds LocalBounds() const override;
};

HF_TYPE(MeshCollider, "Platform.Physics.MeshCollider", HF_BASES(Collider), .module = "Platform")
HF_RECORD_DERIVED(MeshCollider, Collider, convex, vertices, triangles)

}  // namespace platform
