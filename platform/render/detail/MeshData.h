#pragma once
// A mesh as the world drawing takes it (internal): positions and normals in
// the mesh's own space, three indexes a triangle, optional colours a vertex
// (terrain layers), and its local bounds. A triangle's front is the side its
// (b - a) x (c - a) points to; a two-sided mesh is drawn from both sides.

#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace platform::detail {

struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<int> triangles;
    std::vector<Color> colors;  // empty: the material's colour everywhere
    Vector3 boundsMin, boundsMax;
    bool twoSided = false;

    void ComputeBounds();
};

// The built-in meshes by name, any case: "Cube" (1 unit), "Sphere" (0.5
// radius), "Capsule" and "Cylinder" (0.5 radius, 2 high along Y), "Plane"
// (10 x 10 in XZ, facing +Y, in 10 x 10 cells), "Quad" (1 x 1 in XY, facing
// -Z). Null for any other name. Made once and shared.
const MeshData* PrimitiveMesh(std::string_view name);

// A mesh given by vertices and triangles: each triangle flat-shaded by its own
// normal, drawn from both sides. Triangles naming a missing vertex are left out.
void BuildFlatMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, MeshData& out);

}  // namespace platform::detail
