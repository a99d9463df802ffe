#pragma once
// Three operations on rotations (unit quaternions x, y, z, w). Angles in degrees.

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace framework::QuaternionUtils {

// Limits the turn about each axis to plus or minus axisAngle (degrees per axis):
// x, y and z of q over its w, each clamped into +-tan(angle / 2), and w 1. The
// result is not normalised; the caller normalises it when it needs a unit rotation.
platform::Quaternion ClampAxes(platform::Quaternion q, platform::Vector3 axisAngle);
// q when it lies within clampAngle of the rotation that turns forward (0, 0, 1)
// onto direction; else q turned towards that rotation until it lies clampAngle away.
platform::Quaternion ClampToDirection(platform::Quaternion q, platform::Vector3 direction, float clampAngle);
// The component-wise sum.
platform::Quaternion Add(platform::Quaternion q1, platform::Quaternion q2);

}  // namespace framework::QuaternionUtils
