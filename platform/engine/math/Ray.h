/*
 * Pairs a start point with a direction that the constructor and SetDirection both normalise, so
 * callers may pass a direction of other lengths.
 */
#pragma once
// A half-line from origin along a unit direction (normalised on construction).

#include <iosfwd>
#include <string>

#include "platform/engine/math/Vector3.h"

namespace platform {

struct Ray {
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.Normalized()) {}

    Vector3 Origin() const { return origin_; }
    Vector3 Direction() const { return direction_; }
    void SetOrigin(Vector3 origin) { origin_ = origin; }
    void SetDirection(Vector3 direction) { direction_ = direction.Normalized(); }

    // Because the direction is unit length, distance is measured in world units; a negative value
    // gives a point behind the origin.
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    std::string ToString() const { return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString(); }

private:
    Vector3 origin_;
    Vector3 direction_ = Vector3::Forward();
};

std::ostream& operator<<(std::ostream& out, const Ray& ray);

} // namespace platform
