/*
 * Holds a plane as a normalized normal and an offset d, so that a point p lies on it when
 * Dot(normal, p) + d is 0, and intersects rays with it.
 */
#include "platform/engine/math/Plane.h"

namespace platform {

Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal_(inNormal.Normalized()), distance_(-Vector3::Dot(normal_, inPoint)) {}

Plane::Plane(Vector3 inNormal, float distance) : normal_(inNormal.Normalized()), distance_(distance) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : normal_(Vector3::Cross(b - a, c - a).Normalized()), distance_(-Vector3::Dot(normal_, a)) {}

bool Plane::SameSide(Vector3 a, Vector3 b) const {
    float da = GetDistanceToPoint(a);
    float db = GetDistanceToPoint(b);
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.Direction(), normal_);
    float toPlane = -Vector3::Dot(ray.Origin(), normal_) - distance_;
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // Set even when false is returned: a negative value means the plane lies behind the ray's
    // origin.
    enter = toPlane / along;
    return enter > 0.0f;
}

} // namespace platform
