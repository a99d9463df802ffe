/*
 * Implements the 2D vector operations that need square roots, angles, error handling or text.
 * Lengths are compared as squares where possible, and a root is taken only once a division needs
 * it.
 */
#include "platform/engine/math/Vector2.h"

#include <ostream>

#include "platform/engine/math/detail/FormatFloat.h"
#include "platform/runtime/Errors.h"

namespace platform {

float Vector2::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentError("Invalid Vector2 index!");
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw ArgumentError("Invalid Vector2 index!");
    }
}

Vector2 Vector2::Normalized() const {
    float magnitude = Magnitude();
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Returning target itself prevents overshoot and a division by zero. The sign check matters
    // because squaring would hide a negative step, which moves away from target. From (0, 0)
    // towards (3, 4) with a step of 2, the result is (1.2, 1.6).
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    float sqr = vector.SqrMagnitude();
    if (sqr > maxLength * maxLength) return vector / std::sqrt(sqr) * maxLength;
    return vector;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    float unsignedAngle = Angle(from, to);
    // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 1, hence +90.
    return unsignedAngle * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    // Needs a unit normal to mirror correctly. Direction (1, -1) against normal (0, 1) gives
    // factor 2 and the result (1, 1).
    float factor = -2.0f * Dot(normal, direction);
    return factor * normal + direction;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The axes are smoothed independently, so maxSpeed is applied per axis rather than to the
    // combined speed.
    return {Mathf::SmoothDamp(current.x, target.x, currentVelocity.x, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, currentVelocity.y, smoothTime, maxSpeed, deltaTime)};
}

std::string Vector2::ToString() const { return detail::FormatComponents({x, y}); }

std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << v.ToString(); }

} // namespace platform
