/*
 * Implements the Vector3 operations that need roots, trigonometry, error handling or text; the
 * short arithmetic stays inline in the header. Operations take vectors by value and return new
 * ones, so the state a caller can see change is a component reached through the writable index and
 * the velocity passed to SmoothDamp. Slerp clamps its parameter and hands over to SlerpUnclamped,
 * which RotateTowards also uses to turn by part of an angle. Short or degenerate vectors are
 * handled before any division, usually by falling back to a straight-line move or a zero vector.
 */
#include "platform/engine/math/Vector3.h"

#include <ostream>

#include "platform/engine/math/detail/FormatFloat.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

// A unit vector at right angles to `unit` (for the half-turn cases).
Vector3 AnyPerpendicular(Vector3 unit) {
    Vector3 axis = Vector3::Cross(unit, Vector3::Right());
    // The cross product shrinks to nothing when unit lies along X, so Up takes over there: (1, 0,
    // 0) gives (0, 0, 1).
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(unit, Vector3::Up());
    return axis.Normalized();
}

} // namespace

float Vector3::operator[](int index) const {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw ArgumentError("Invalid Vector3 index!");
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw ArgumentError("Invalid Vector3 index!");
    }
}

Vector3 Vector3::Normalized() const {
    float magnitude = Magnitude();
    // The test comes before the division so that a tiny length cannot blow up rounding noise or
    // divide by zero.
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    // Equal points must return here, or the step below would divide by zero. The sign test is
    // needed because squaring loses it: a delta of -3 never snaps to the target but moves 3 units
    // away from it.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    float sqr = vector.SqrMagnitude();
    // Comparing squares avoids a root for vectors already short enough. With a limit of 2, (3, 4,
    // 0) has 25 > 4 and becomes (1.2, 1.6, 0).
    if (sqr > maxLength * maxLength) return vector / std::sqrt(sqr) * maxLength;
    return vector;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float unsignedAngle = Angle(from, to);
    // The cross product points along axis for a positive turn and against it for a negative one.
    // About Up, Forward to Right gives 90 and Right to Forward gives -90.
    return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    float sqr = Dot(onNormal, onNormal);
    if (sqr < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) is 6 / 4 = 1.5 times it, or (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    // A zero planeNormal projects to zero, so vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // The normal must have unit length for the result to keep its length. For (1, -1, 0) against
    // Up the factor is 2, giving (1, 1, 0).
    float factor = -2.0f * Dot(normal, direction);
    return factor * normal + direction;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.Magnitude();
    float lengthB = b.Magnitude();
    // A vector this short has no usable direction to rotate, so the blend is linear.
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA;
    Vector3 dirB = b / lengthB;
    float dot = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float length = lengthA + (lengthB - lengthA) * t;
    // For almost equal directions the perpendicular part computed below would be mostly rounding
    // noise, and a linear blend is as good.
    if (dot > 1.0f - 1e-6f) return LerpUnclamped(dirA, dirB, t).Normalized() * length;
    // Removing the part of dirB along dirA leaves the in-plane direction at right angles to dirA.
    // For opposite vectors nothing is left, so an arbitrary perpendicular picks the plane of the
    // half turn.
    Vector3 relative = dirB - dirA * dot;
    relative = relative.SqrMagnitude() < 1e-12f ? AnyPerpendicular(dirA) : relative.Normalized();
    float theta = std::acos(dot) * t;
    // From (1, 0, 0) to (0, 2, 0) at t 0.5, theta is 45 degrees and length 1.5, giving about
    // (1.06, 1.06, 0).
    return (dirA * std::cos(theta) + relative * std::sin(theta)) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float lengthCurrent = current.Magnitude();
    float lengthTarget = target.Magnitude();
    if (lengthCurrent < 1e-5f || lengthTarget < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirCurrent = current / lengthCurrent;
    Vector3 dirTarget = target / lengthTarget;
    float dot = Mathf::Clamp(Dot(dirCurrent, dirTarget), -1.0f, 1.0f);
    float angle = std::acos(dot);
    float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    // The second test also keeps a near-zero angle out of the division below when maxRadiansDelta
    // is negative.
    if (angle <= maxRadiansDelta || angle < 1e-6f) return dirTarget * length;
    // The turn limit becomes a fraction of the whole angle: 0.5 radians of a 1.571 radian turn is
    // about 0.318.
    Vector3 turned = SlerpUnclamped(dirCurrent, dirTarget, maxRadiansDelta / angle);
    return turned.Normalized() * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Each axis is damped on its own with its own velocity component, so maxSpeed limits each axis
    // and not the length of the combined motion. Pass the same currentVelocity on successive calls
    // to keep the motion continuous.
    return {Mathf::SmoothDamp(current.x, target.x, currentVelocity.x, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, currentVelocity.y, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, currentVelocity.z, smoothTime, maxSpeed, deltaTime)};
}

std::string Vector3::ToString() const { return detail::FormatComponents({x, y, z}); }

std::ostream& operator<<(std::ostream& out, Vector3 v) { return out << v.ToString(); }

} // namespace platform
