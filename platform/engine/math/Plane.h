#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. The
// normal is unit length; the side it points to is the positive side.

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

struct Plane {
    Plane() = default;
    // Through inPoint, facing inNormal (normalised here).
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float distance);
    // Through three points; the normal follows (b - a) x (c - a).
    Plane(Vector3 a, Vector3 b, Vector3 c);

    Vector3 Normal() const { return normal_; }
    float Distance() const { return distance_; }
    void SetNormal(Vector3 normal) { normal_ = normal.Normalized(); }
    void SetDistance(float distance) { distance_ = distance; }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal_, point) + distance_; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const;
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal_ * GetDistanceToPoint(point); }
    Plane Flipped() const { return Plane(-normal_, -distance_); }
    void Flip() { *this = Flipped(); }
    void Translate(Vector3 translation) { distance_ += Vector3::Dot(normal_, translation); }

    // True when the ray meets the plane in front of its origin; enter is the
    // distance along the ray. A parallel ray gives false with enter 0; a plane
    // behind the ray gives false with a negative enter.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 normal_;
    float distance_ = 0.0f;
};

} // namespace platform
