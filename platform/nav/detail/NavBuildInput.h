#pragma once
// What a navigation mesh is baked from: triangles and solid boxes in world space.

#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform::detail {

// A box that is solid inside. Surfaces alone leave the inside of a closed
// shape hollow (and so walkable under its top); boxes are filled.
struct SolidBox {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
    int area = 0;  // of its top, as for the triangles
};

// The triangles to bake, in world space, with an area per triangle (0
// Walkable, 1 Not Walkable, 2 Jump ...), and the boxes to fill.
struct NavBuildInput {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<int> areas;
    std::vector<SolidBox> solids;
};

}  // namespace platform::detail
