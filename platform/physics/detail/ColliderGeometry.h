#pragma once
// A collider's shape in world units: the pose of its centre and its dimensions
// after the object's lossy scale. The physics world builds its shapes from it,
// containment and bounds use it, and the navigation baker turns it into
// triangles.

#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace platform::detail {

struct ColliderGeometry {
    ColliderShape kind = ColliderShape::Box;
    Vector3 position;     // world centre of the shape
    Quaternion rotation;  // world rotation of the object
    Vector3 halfExtents;  // box
    float radius = 0;     // sphere, capsule
    float height = 0;     // capsule, caps included
    int direction = 1;    // capsule axis
    bool convex = false;  // mesh
    // Mesh vertices relative to position, in the object's rotated frame
    // (scaled but not rotated: rotation applies on top).
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    static ColliderGeometry Of(const Collider& collider);

    bool Contains(const Vector3& worldPoint) const;
    Bounds WorldBounds() const;
    // Appends the shape's surface as world-space triangles (spheres and capsules
    // as coarse polyhedra).
    void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const;
};

}  // namespace platform::detail
