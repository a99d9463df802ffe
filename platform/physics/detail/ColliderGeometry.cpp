/*
 * Turns a collider and its transform into plain numbers in world units, then answers containment,
 * bounds and triangle requests from those numbers alone. Of reads the component once, so a
 * geometry does not follow later changes to the object and must be taken again. Sizes drop the
 * sign of the scale, while centre offsets and mesh vertices keep it. Dimensions and vertices are
 * stored unrotated, and the methods apply rotation and position when they need world points.
 */
#include "platform/physics/detail/ColliderGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace platform::detail {

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float MaxComponent(Vector3 v) {
    return std::max(v.x, std::max(v.y, v.z));
}

float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Vector3 UnitAxis(int axis) {
    return axis == 0 ? Vector3::Right() : (axis == 2 ? Vector3::Forward() : Vector3::Up());
}

// The capsule's inner segment (between the centres of its caps), world space.
void CapsuleSegment(const ColliderGeometry& g, Vector3& a, Vector3& b) {
    // The caps take one radius at each end: height 2 with radius 0.5 leaves half at 0.5. A height
    // of two radii gives 0, so a and b coincide and the capsule acts as a sphere.
    float half = std::max(0.0f, g.height * 0.5f - g.radius);
    Vector3 axis = g.rotation * UnitAxis(g.direction);
    a = g.position - axis * half;
    b = g.position + axis * half;
}

}  // namespace

ColliderGeometry ColliderGeometry::Of(const Collider& collider) {
    ColliderGeometry g;
    const Transform& t = collider.GetTransform();
    Vector3 scale = t.LossyScale();
    Vector3 absScale = Abs(scale);
    g.kind = collider.Shape();
    g.rotation = t.Rotation();
    Vector3 center;
    switch (g.kind) {
    case ColliderShape::Box: {
        const auto& box = static_cast<const BoxCollider&>(collider);
        center = box.center;
        // Size and scale both lose their sign, since Contains compares against these as upper
        // limits: size (2, 1, 4) under scale (-1, 3, 0.5) gives (1, 1.5, 1).
        g.halfExtents = Vector3::Scale(Abs(box.size), absScale) * 0.5f;
        break;
    }
    case ColliderShape::Sphere: {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        center = sphere.center;
        g.radius = std::fabs(sphere.radius) * MaxComponent(absScale);
        break;
    }
    case ColliderShape::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        center = capsule.center;
        // Axis reads an out-of-range direction as z while UnitAxis reads it as up; clamping keeps
        // the scaled length and the capsule's axis in agreement.
        g.direction = std::clamp(capsule.direction, 0, 2);
        float side = 0;
        for (int axis = 0; axis < 3; ++axis)
            if (axis != g.direction) side = std::max(side, Axis(absScale, axis));
        g.radius = std::fabs(capsule.radius) * side;
        // Height follows the scale along the capsule, radius the larger scale across it. Direction
        // 1, radius 0.5 and height 2 under scale (2, 3, 1) give radius 1 and height 6; a shorter
        // capsule is raised to two radii.
        g.height = std::max(std::fabs(capsule.height) * Axis(absScale, g.direction), 2 * g.radius);
        break;
    }
    case ColliderShape::Mesh: {
        const auto& mesh = static_cast<const MeshCollider&>(collider);
        g.convex = mesh.convex;
        g.vertices.reserve(mesh.vertices.size());
        for (const Vector3& v : mesh.vertices) g.vertices.push_back(Vector3::Scale(v, scale));
        g.triangles = mesh.triangles;
        break;
    }
    }
    // Must follow the switch, which picks the centre. The offset is scaled in the object's axes
    // before it is turned: centre (0, 1, 0) at scale 2, on an object at (5, 0, 0) whose up points
    // along -x, lands at (3, 0, 0).
    g.position = t.Position() + g.rotation * Vector3::Scale(center, scale);
    return g;
}

bool ColliderGeometry::Contains(const Vector3& worldPoint) const {
    Vector3 local = Quaternion::Inverse(rotation) * (worldPoint - position);
    switch (kind) {
    case ColliderShape::Box:
        return std::fabs(local.x) <= halfExtents.x && std::fabs(local.y) <= halfExtents.y &&
               std::fabs(local.z) <= halfExtents.z;
    case ColliderShape::Sphere:
        return local.SqrMagnitude() <= radius * radius;
    case ColliderShape::Capsule: {
        float half = std::max(0.0f, height * 0.5f - radius);
        Vector3 axis = UnitAxis(direction);
        // Nearest point on the inner segment. With half and radius both 0.5, a point 0.9 along the
        // axis is measured from 0.5 and lies inside at distance 0.4, while 1.2 leaves 0.7 and lies
        // outside.
        float along = std::clamp(Vector3::Dot(local, axis), -half, half);
        return (local - axis * along).SqrMagnitude() <= radius * radius;
    }
    case ColliderShape::Mesh:
        return false;  // a hollow surface, or a hull whose inside rays still report
    }
    return false;
}

Bounds ColliderGeometry::WorldBounds() const {
    Vector3 lo = Vector3::PositiveInfinity();
    Vector3 hi = Vector3::NegativeInfinity();
    auto add = [&](Vector3 p) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    };
    switch (kind) {
    case ColliderShape::Box:
        for (int i = 0; i < 8; ++i) {
            Vector3 corner((i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                           (i & 4) ? halfExtents.z : -halfExtents.z);
            add(position + rotation * corner);
        }
        break;
    case ColliderShape::Sphere:
        add(position - Vector3::One() * radius);
        add(position + Vector3::One() * radius);
        break;
    case ColliderShape::Capsule: {
        Vector3 a, b;
        CapsuleSegment(*this, a, b);
        add(a - Vector3::One() * radius);
        add(a + Vector3::One() * radius);
        add(b - Vector3::One() * radius);
        add(b + Vector3::One() * radius);
        break;
    }
    case ColliderShape::Mesh:
        for (const Vector3& v : vertices) add(position + rotation * v);
        break;
    }
    // A mesh without vertices adds no points and leaves lo above hi; it gets an empty box at its
    // position rather than infinities.
    if (lo.x > hi.x) return Bounds(position, Vector3::Zero());
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

void ColliderGeometry::AppendTriangles(std::vector<Vector3>& outVertices, std::vector<int>& outTriangles) const {
    // Indices are shifted past what the caller's list already holds, so several shapes can share
    // the lists: after 8 vertices, box face (2, 6, 7) is written as (10, 14, 15).
    int base = static_cast<int>(outVertices.size());
    switch (kind) {
    case ColliderShape::Box: {
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i choose the sign of x, y and z, and the face table depends on
            // that numbering: corners 2, 3, 6 and 7 have bit 1 set and form the +Y side.
            Vector3 corner((i & 1) ? halfExtents.x : -halfExtents.x, (i & 2) ? halfExtents.y : -halfExtents.y,
                           (i & 4) ? halfExtents.z : -halfExtents.z);
            outVertices.push_back(position + rotation * corner);
        }
        // Faces wound so that normals point out in a left-handed, Y-up world
        // seen from outside: the baker keeps the ones that face up.
        static const int faces[12][3] = {{2, 6, 7}, {2, 7, 3},   // +Y
                                         {0, 1, 5}, {0, 5, 4},   // -Y
                                         {1, 3, 7}, {1, 7, 5},   // +X
                                         {0, 4, 6}, {0, 6, 2},   // -X
                                         {4, 5, 7}, {4, 7, 6},   // +Z
                                         {0, 2, 3}, {0, 3, 1}};  // -Z
        for (const auto& f : faces)
            for (int k : f) outTriangles.push_back(base + k);
        break;
    }
    case ColliderShape::Sphere:
    case ColliderShape::Capsule: {
        // A latitude-longitude polyhedron; a capsule stretches its equator band.
        constexpr int rings = 6;
        constexpr int segments = 8;
        Vector3 a = position, b = position;
        Vector3 axis = rotation * Vector3::Up();
        if (kind == ColliderShape::Capsule) {
            CapsuleSegment(*this, a, b);
            // A segment of no length cannot be normalised, so a capsule as short as its caps takes
            // its axis from the rotation instead.
            axis = (b - a).SqrMagnitude() > 0 ? (b - a).Normalized() : rotation * UnitAxis(direction);
        }
        Quaternion frame = Quaternion::FromToRotation(Vector3::Up(), axis);
        for (int ring = 0; ring <= rings; ++ring) {
            float phi = 3.14159265f * static_cast<float>(ring) / rings;
            // Rings 0 to 3 surround b and 4 to 6 surround a, so the band between rings 3 and 4
            // spans the segment. For a sphere both ends are the centre.
            Vector3 cap = ring <= rings / 2 ? b : a;
            for (int s = 0; s < segments; ++s) {
                float theta = 2 * 3.14159265f * static_cast<float>(s) / segments;
                Vector3 local(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
                outVertices.push_back(cap + frame * local * radius);
            }
        }
        for (int ring = 0; ring < rings; ++ring)
            for (int s = 0; s < segments; ++s) {
                int i0 = base + ring * segments + s;
                int i1 = base + ring * segments + (s + 1) % segments;
                int i2 = i0 + segments;
                int i3 = i1 + segments;
                outTriangles.insert(outTriangles.end(), {i0, i1, i3, i0, i3, i2});
            }
        break;
    }
    case ColliderShape::Mesh:
        for (const Vector3& v : vertices) outVertices.push_back(position + rotation * v);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            int count = static_cast<int>(vertices.size());
            // One bad index drops just its own triangle. The vertices were all appended already,
            // so the remaining indices still line up with base.
            if (triangles[i] < 0 || triangles[i] >= count || triangles[i + 1] < 0 || triangles[i + 1] >= count ||
                triangles[i + 2] < 0 || triangles[i + 2] >= count)
                continue;
            outTriangles.insert(outTriangles.end(),
                                {base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]});
        }
        break;
    }
}

}  // namespace platform::detail
