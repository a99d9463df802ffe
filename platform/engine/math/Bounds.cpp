/*
 * Answers containment, overlap, distance and ray queries on an axis-aligned box. The box is stored
 * as centre and extents, and most queries first derive the min and max corners from them. Growing
 * to include a point or box goes through SetMinMax, which turns corners back into the stored form.
 */
#include "platform/engine/math/Bounds.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace platform {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // Extents come first because the centre is derived from them: -1 and 3 give extents 2 and
    // centre 1.
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
}

bool Bounds::Contains(Vector3 point) const {
    Vector3 min = Min();
    Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 min = Min(), max = Max();
    Vector3 otherMin = other.Min(), otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

// Two opposite corners are enough, since the box is axis-aligned.
void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.center_ - other.extents_);
    Encapsulate(other.center_ + other.extents_);
}

// The centre stays put: amount 2 turns -1..1 into -2..2.
void Bounds::Expand(float amount) { extents_ += Vector3(amount, amount, amount) * 0.5f; }

void Bounds::Expand(Vector3 amount) { extents_ += amount * 0.5f; }

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    Vector3 min = Min(), max = Max();
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
}

// Squared, so no root is taken: a point 2 away gives 4.
float Bounds::SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box between the latest entry and the
    // earliest exit over the three axes.
    Vector3 origin = ray.Origin(), direction = ray.Direction();
    Vector3 min = Min(), max = Max();
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float o = origin[axis], d = direction[axis];
        // Dividing by a direction this close to zero is avoided. The ray stays at its origin's
        // coordinate on this axis, so it misses unless that lies between the faces.
        if (std::fabs(d) < 1e-12f) {
            if (o < min[axis] || o > max[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t1 = (min[axis] - o) / d;
        float t2 = (max[axis] - o) / d;
        // A negative direction reaches the max face first; swapping keeps t1 as the entry.
        if (t1 > t2) std::swap(t1, t2);
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        // A negative tFar means the box lies wholly behind the origin.
        if (tNear > tFar || tFar < 0.0f) {
            distance = 0.0f;
            return false;
        }
    }
    // From (-3, 0, 0) along +x, a box spanning -1..1 gives 2. An origin inside has a negative
    // entry, raised to 0.
    distance = Mathf::Max(tNear, 0.0f);
    return true;
}

std::string Bounds::ToString() const {
    return "Center: " + center_.ToString() + ", Extents: " + extents_.ToString();
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) { return out << b.ToString(); }

} // namespace platform
