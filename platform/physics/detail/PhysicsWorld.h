#pragma once
// The engine's physics world. One per engine (EngineServices), created on first
// use; it installs its step in the engine's physics phase. The simulation
// behind it (over Bullet, see physics/bullet/BulletWorld.h) is reached through
// PhysicsModule: linked into tests and benchmarks, a module the game opens when
// it creates its first world (which throws, logging the paths tried, when the
// module cannot be loaded).

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace platform {
class Engine;
class Collider;
class Rigidbody;
namespace physics_backend {
class World;
}
}  // namespace platform

namespace platform::detail {

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world, created if needed.
    static PhysicsWorld& Current();
    // The current engine's world if it has one.
    static PhysicsWorld* Find();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    bool Contains(const Collider& collider) const;

    void Step(float dt);
    void Sync();

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    bool autoSimulation = true;

private:
    std::unique_ptr<physics_backend::World> world_;
};

}  // namespace platform::detail
