#pragma once
// Small value types of the physics module.

#include <limits>

#include "platform/engine/math/Vector3.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

// How AddForce and AddTorque read their vector: Force (mass x distance / s^2,
// over the step), Acceleration (ignores mass, over the step), Impulse (mass x
// distance / s, at once), VelocityChange (ignores mass, at once). All take effect
// in the next simulation step.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether a query reports trigger colliders: UseGlobal follows
// Physics::queriesHitTriggers (true unless set).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    // The collider's attached rigidbody, if any.
    Rigidbody* rigidbody = nullptr;
};

}  // namespace platform
