#pragma once
// The physics simulation over Bullet, behind physics_backend::World (see
// PhysicsBackend.h): BulletWorld.cpp is the only file that includes Bullet.
//
// Registry: colliders and rigidbodies add themselves in OnEnable and remove
// themselves in OnDisable and in their destructors, so the world never holds a
// dead one. Bullet objects are rebuilt lazily when the set of colliders or
// bodies, a trigger flag, a kinematic flag or a shape's dimensions change.

#include "platform/physics/detail/PhysicsBackend.h"

namespace platform::detail {

// The table that creates Bullet worlds.
const physics_backend::Table& BulletBackend();

}  // namespace platform::detail
