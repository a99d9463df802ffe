/*
 * Computes launch velocities, predicted flight paths and a few helpers for layers and trail
 * points. The velocity and path functions read position, drag and gravity use from the body but
 * never move it. Launch functions that find no answer log a warning and return the zero vector, so
 * callers must check for it.
 */
#include "framework/utility/Ballistics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace framework::Ballistics {

using platform::Rigidbody;
using platform::Vector3;

namespace {
Vector3 GravityOf(const Rigidbody& body) {
    return body.UseGravity() ? platform::Physics::gravity() : Vector3::Zero();
}
// Below this squared length a direction counts as none.
constexpr float kZeroSqrLength = 9.9999994e-11f;
}  // namespace

// Solves d = v * t + a * t * t / 2 for v. The exact value -1 selects a flight of one second, hence
// d - a / 2. Otherwise the speed is that along the straight line, and k is 1 / t. With d = (10, 0,
// 0), speed 5 and a = (0, -10, 0), k is 0.5 and the result is (5, 10, 0), which comes back to
// height 0 after 2 seconds at x = 10.
Vector3 LaunchVelocity(const Rigidbody& rigidbody, Vector3 targetPosition, float targetVelocityMagnitude) {
    const Vector3 a = GravityOf(rigidbody);
    const Vector3 d = targetPosition - rigidbody.Position();
    if (targetVelocityMagnitude == -1.0f) return d - a / 2.0f;
    // A flight over no distance has no time to divide by.
    if (d.SqrMagnitude() < kZeroSqrLength) {
        platform::Log::Warning(kZeroDistanceWarning, &rigidbody);
        return Vector3::Zero();
    }
    const float k = targetVelocityMagnitude / d.Magnitude();
    return d * k - a / (2.0f * k);
}

Vector3 LaunchVelocity(const Rigidbody& rigidbody, const platform::Transform& target, float targetVelocityMagnitude) {
    return LaunchVelocity(rigidbody, target.Position(), targetVelocityMagnitude);
}

// The result has length one and lies in the XY plane; z of the given direction counts only in the
// zero-length test. World gravity is used whether or not the body has gravity switched on.
Vector3 LaunchDirection(const Rigidbody& rigidbody, Vector3 directionToTarget, float speedMagnitude) {
    if (directionToTarget.SqrMagnitude() < kZeroSqrLength) {
        platform::Log::Warning(kZeroDistanceWarning, &rigidbody);
        return Vector3::Zero();
    }
    if (speedMagnitude <= 0) {
        platform::Log::Warning(kNoSpeedWarning, &rigidbody);
        return Vector3::Zero();
    }
    const float g = platform::Physics::gravity().y;
    const float x = directionToTarget.x;
    const float y = directionToTarget.y;
    const float u = speedMagnitude * speedMagnitude;
    const float disc = u * u - g * (2.0f * y * u + g * x * x);
    // A negative value has no real square root, so no angle exists for this speed.
    if (disc < 0) {
        platform::Log::Warning(kOutOfReachWarning, &rigidbody);
        return Vector3::Zero();
    }
    const float root = std::abs(std::sqrt(disc));
    const float angle1 = std::atan2(u + root, g * x) * platform::Mathf::Rad2Deg;
    const float angle2 = std::atan2(u - root, g * x) * platform::Mathf::Rad2Deg;
    platform::Log::Info("angle1 " + platform::Format("{0}", angle1));
    platform::Log::Info("angle2 " + platform::Format("{0}", angle2));
    // Of the two angles the smaller is taken, and turned back from the logged degrees into the
    // radians that cos and sin need.
    const float m = std::min(angle1, angle2) * platform::Mathf::Deg2Rad;
    return {std::cos(m), std::sin(m), 0.0f};
}

// The angle is in radians and the circle has radius 1 around the origin. It is laid out in the XY
// plane, then turned so that forward meets the normal; with normal = forward, angle 0 gives (1, 0,
// 0).
Vector3 PointOnCircle(float angle, Vector3 normal) {
    return platform::Quaternion::FromToRotation(Vector3::Forward(), normal) *
           Vector3(std::cos(angle), std::sin(angle), 0.0f);
}

// Evaluates the position directly from the start, without stepping through earlier times. With
// zero drag the terms in c vanish and p + v * t + a * t * t / 2 remains.
Vector3 PositionAt(const Rigidbody& rigidbody, Vector3 startVelocity, float dt) {
    const Vector3 a = GravityOf(rigidbody);
    const float c = rigidbody.Drag();
    const float t = dt;
    return rigidbody.Position() + (startVelocity - startVelocity * c * t / 2.0f) * t + (a - a * c) * t * t / 2.0f;
}

std::vector<Vector3> TrajectoryByDistance(const Rigidbody& rigidbody, Vector3 velocity, float distance, float dt) {
    std::vector<Vector3> points{rigidbody.Position()};
    const Vector3 gravity = platform::Physics::gravity();
    float travelled = 0;
    while (travelled < distance) {
        const float step = (velocity * dt).Magnitude();
        // Also ends the loop when velocity or dt is zero, where the travelled length would never
        // grow.
        if (step < 0.1f) break;
        if (rigidbody.UseGravity()) velocity += gravity * dt;
        velocity *= 1.0f - rigidbody.Drag() * dt;
        // The point moves with the velocity already changed by gravity and then drag. With
        // neither, velocity (10, 0, 0), dt 0.1 and distance 3 give four points, the body's
        // position included.
        points.push_back(points.back() + velocity * dt);
        travelled += step;
    }
    return points;
}

std::vector<Vector3> TrajectoryByTime(const Rigidbody& rigidbody, Vector3 velocity, float seconds, float dt) {
    std::vector<Vector3> points;
    // The end time itself is left out: 1 second with dt 0.25 samples 0, 0.25, 0.5 and 0.75.
    for (float k = 0; k < seconds / dt; k += 1.0f) {
        const Vector3 p = PositionAt(rigidbody, velocity, k * dt);
        const Vector3 last = points.empty() ? Vector3::Zero() : points.back();
        // Stops once two samples lie closer than about 0.03 units. Zero stands for "no previous
        // point", so a previous point at the origin skips this test.
        if (last != Vector3::Zero() && (last - p).SqrMagnitude() < 0.001f) break;
        points.push_back(p);
    }
    return points;
}

float Drag(const Rigidbody& rigidbody) {
    return rigidbody.Drag();
}

bool CheckTrajectory(const Rigidbody& /*rigidbody*/, std::span<const Vector3> /*trajectory*/) {
    return false;
}

bool Contains(platform::LayerMask mask, const platform::GameObject& go) {
    // Wraps the layer into 0 to 31 before shifting: 33 becomes 1 and -1 becomes 31.
    const int bit = 1 << (((go.Layer() % 32) + 32) % 32);
    // Adding a bit that is already set changes nothing: mask 5 contains layer 2 (5 | 4 = 5) but
    // not layer 1 (5 | 2 = 7).
    return mask.value == (mask.value | bit);
}

int GetLocalPositions(const platform::TrailRenderer& trail, std::span<Vector3> buffer) {
    const int copied = trail.GetPositions(buffer);
    const platform::Transform& node = trail.GetTransform();
    // Converts the whole buffer, so only the first elements, up to the returned count, are trail
    // points.
    for (Vector3& point : buffer) point = node.InverseTransformPoint(point);
    return copied;
}

void SetLocalPositions(platform::TrailRenderer& trail, std::span<Vector3> localPositions) {
    const platform::Transform& node = trail.GetTransform();
    // Converts in place: afterwards the caller's span holds world positions and must not be passed
    // in again as local ones.
    for (Vector3& point : localPositions) point = node.TransformPoint(point);
    trail.SetPositions(localPositions);
}

}  // namespace framework::Ballistics
