#pragma once
// An axis-aligned box given by its centre and extents (half the size). Contains
// and Intersects include the faces, so boxes that only touch intersect.

#include <iosfwd>
#include <string>

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

struct Bounds {
    Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center_(center), extents_(size * 0.5f) {}

    Vector3 Center() const { return center_; }
    Vector3 Extents() const { return extents_; }
    Vector3 Size() const { return extents_ * 2.0f; }
    Vector3 Min() const { return center_ - extents_; }
    Vector3 Max() const { return center_ + extents_; }
    void SetCenter(Vector3 center) { center_ = center; }
    void SetExtents(Vector3 extents) { extents_ = extents; }
    void SetSize(Vector3 size) { extents_ = size * 0.5f; }
    void SetMin(Vector3 min) { SetMinMax(min, Max()); }
    void SetMax(Vector3 max) { SetMinMax(Min(), max); }
    void SetMinMax(Vector3 min, Vector3 max);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box to include point (or the whole of other).
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Adds amount to the size on every axis (half of it on each side).
    void Expand(float amount);
    void Expand(Vector3 amount);
    // The point itself when inside, else the nearest point on the surface.
    Vector3 ClosestPoint(Vector3 point) const;
    // 0 inside.
    float SqrDistance(Vector3 point) const;
    // True when the ray meets the box at or after its origin; distance is how
    // far along the ray (0 when the origin is inside).
    bool IntersectRay(const Ray& ray) const;
    bool IntersectRay(const Ray& ray, float& distance) const;

    // Centre and extents each compare with the vector tolerance.
    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center_ == b.center_ && a.extents_ == b.extents_;
    }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

    // "Center: (x, y, z), Extents: (x, y, z)".
    std::string ToString() const;

private:
    Vector3 center_;
    Vector3 extents_;
};

std::ostream& operator<<(std::ostream& out, const Bounds& b);

} // namespace platform
