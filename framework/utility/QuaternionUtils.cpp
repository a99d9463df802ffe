/*
 * Limits rotations per axis through half-angle tangents, or by angular distance from a direction,
 * and sums quaternions by component.
 */
#include "framework/utility/QuaternionUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace framework::QuaternionUtils {

using platform::Quaternion;
using platform::Vector3;

namespace {
// pi / 360: half the angle, in radians.
constexpr float kHalfDegreeInRadians = 0.008726646f;

float AngleBetween(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding inside
    // acos's domain.
    const float d = std::min(std::abs(Quaternion::Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * platform::Mathf::Rad2Deg;
}
}  // namespace

Quaternion ClampAxes(Quaternion q, Vector3 axisAngle) {
    auto clampAxis = [](float v, float degrees) {
        // A component over w is a half-angle tangent: 90 degrees allows tan(45) = 1.
        const float limit = std::tan(degrees * kHalfDegreeInRadians);
        return std::clamp(v, -limit, limit);
    };
    return {clampAxis(q.x / q.w, axisAngle.x), clampAxis(q.y / q.w, axisAngle.y), clampAxis(q.z / q.w, axisAngle.z),
            1.0f};
}

Quaternion ClampToDirection(Quaternion q, Vector3 direction, float clampAngle) {
    const Quaternion target = Quaternion::FromToRotation(Vector3::Forward(), direction);
    const float angle = AngleBetween(q, target);
    if (angle <= clampAngle) return q;
    const float step = angle - clampAngle;
    // Only a negative clampAngle gets here with angle 0; returning avoids dividing by it.
    if (AngleBetween(q, target) == 0.0f) return target;
    // From 90 degrees away with clampAngle 30, the fraction is 60 / 90, leaving 30.
    return Quaternion::SlerpUnclamped(q, target, std::min(1.0f, step / angle));
}

Quaternion Add(Quaternion q1, Quaternion q2) {
    return {q1.x + q2.x, q1.y + q2.y, q1.z + q2.z, q1.w + q2.w};
}

}  // namespace framework::QuaternionUtils
