// The physics simulation's module: hands the program the table through which
// it creates worlds. Built as hollowfield-physics.so and opened by
// PhysicsModule when the program creates its first physics world.

#include "platform/physics/bullet/BulletWorld.h"

extern "C" __attribute__((visibility("default"))) const platform::physics_backend::Table*
hollowfield_physics_backend() {
    return &platform::detail::BulletBackend();
}
