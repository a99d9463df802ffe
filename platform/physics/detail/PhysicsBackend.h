#pragma once
// The narrow interface through which the engine's physics world reaches its
// simulation.
//
// The simulation (over Bullet) is compiled two ways: into a static library
// that test programs and benchmarks link, which hands its table to
// PhysicsModule before main, and into a module of its own
// (hollowfield-physics.so) that the game opens when it creates its first
// physics world, so that a run without physics never loads Bullet's libraries.
// The module uses the engine the program has linked (the program exports its
// symbols to it): one engine, one type registry and one log in the process. It
// is only ever built in the same tree, with the same compiler and flags, and
// kVersion is bumped whenever anything here changes.

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace platform {
class Engine;
class Collider;
class Rigidbody;
namespace detail {
class PhysicsWorld;
}
}  // namespace platform

namespace platform::physics_backend {

inline constexpr int kVersion = 1;
inline constexpr const char* kEntryName = "hollowfield_physics_backend";

// One simulated world: what detail::PhysicsWorld does, without its engine hook.
class World {
public:
    virtual ~World() = default;
    virtual void Add(Collider& collider) = 0;
    virtual void Remove(Collider& collider) = 0;
    virtual void Add(Rigidbody& body) = 0;
    virtual void Remove(Rigidbody& body) = 0;
    virtual bool Contains(const Collider& collider) const = 0;
    virtual void Step(float dt) = 0;
    virtual void Sync() = 0;
    virtual bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) = 0;
    virtual std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                                 QueryTriggerInteraction triggers) = 0;
};

struct Table {
    int version;
    // A world for `owner` (whose gravity and query settings it reads) over
    // `engine`'s clock.
    World* (*createWorld)(Engine& engine, detail::PhysicsWorld& owner);
};

using EntryFunction = const Table* (*)();

}  // namespace platform::physics_backend
