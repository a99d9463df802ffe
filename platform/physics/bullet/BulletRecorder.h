#pragma once
// Describes Bullet's objects for a recording of the simulation's calls (see
// physics/detail/PhysicsRecording.h): what a replay needs to make them again.

#include "platform/physics/detail/PhysicsRecording.h"

class btCollisionObject;
class btRigidBody;
class btTransform;

namespace platform::detail {

class BulletRecorder {
public:
    // The object's shape, pose, mass and flags; `ignores` and the game's layer and trigger flag are the caller's.
    static physics_recording::Object Describe(const btCollisionObject& object);
    static void Pose(const btTransform& pose, float* out);
    // The pose set on object `id`; the velocities, gravity and forces set on body `id`.
    static physics_recording::Call PoseCall(const btCollisionObject& object, int id, bool body);
    static physics_recording::Call MotionCall(const btRigidBody& body, int id);
};

}  // namespace platform::detail
