#pragma once
// Launch velocities and directions for thrown or fired rigid bodies, their
// predicted flight as lists of points, a layer-mask test, and the conversion of
// a trail's points between world and local space. Stateless; main thread. They
// read the world gravity and, per body, whether it uses gravity, its drag (the
// linear damping, per second) and its world position.
//
// Unsolvable launches log a warning ending in "No Roots" and give the zero
// vector: a zero distance, a speed of zero or less, and a target out of reach
// at that speed.

#include <span>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace framework::Ballistics {

inline constexpr const char* kZeroDistanceWarning = "Distance == 0; No Roots";
inline constexpr const char* kNoSpeedWarning = "maxSpeed <= 0; No Roots";
inline constexpr const char* kOutOfReachWarning = "Out of reach at this speed; No Roots";

// The start velocity that carries the body to the target: with a speed, over
// the flight time distance / speed; with exactly -1, over one second.
platform::Vector3 LaunchVelocity(const platform::Rigidbody& rigidbody, platform::Vector3 targetPosition,
                                 float targetVelocityMagnitude);
platform::Vector3 LaunchVelocity(const platform::Rigidbody& rigidbody, const platform::Transform& target,
                                 float targetVelocityMagnitude);
// A unit launch direction in the vertical x-y plane (x horizontal, y vertical;
// z is not used): the lower of the two angles that reach the target at speedMagnitude.
platform::Vector3 LaunchDirection(const platform::Rigidbody& rigidbody, platform::Vector3 directionToTarget,
                                  float speedMagnitude);
// (cos angle, sin angle, 0) turned by the shortest rotation from forward onto normal.
platform::Vector3 PointOnCircle(float angle, platform::Vector3 normal);
// The predicted position after dt seconds.
platform::Vector3 PositionAt(const platform::Rigidbody& rigidbody, platform::Vector3 startVelocity, float dt);
// Points stepped in time from the body's position until the path is distance long.
std::vector<platform::Vector3> TrajectoryByDistance(const platform::Rigidbody& rigidbody, platform::Vector3 velocity,
                                                    float distance, float dt);
// Points at the times 0, dt, 2 dt, ... below seconds; stops early where the
// path no longer moves.
std::vector<platform::Vector3> TrajectoryByTime(const platform::Rigidbody& rigidbody, platform::Vector3 velocity,
                                                float seconds, float dt);
float Drag(const platform::Rigidbody& rigidbody);
// Examines nothing: a path is never reported as blocked.
bool CheckTrajectory(const platform::Rigidbody& rigidbody, std::span<const platform::Vector3> trajectory);
// True when the bit of the object's layer (modulo 32) is set in the mask.
bool Contains(platform::LayerMask mask, const platform::GameObject& go);
// Copies the trail's points into buffer, then converts every entry of buffer
// (all of its length) into the trail node's local space; returns the number copied.
int GetLocalPositions(const platform::TrailRenderer& trail, std::span<platform::Vector3> buffer);
// Converts localPositions in place into world space (the caller's array is
// changed) and gives the whole array to the trail as its points.
void SetLocalPositions(platform::TrailRenderer& trail, std::span<platform::Vector3> localPositions);

}  // namespace framework::Ballistics
