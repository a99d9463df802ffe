/*
 * Forwards the engine's 3-D physics calls to the simulation's world and drives the 2-D world from
 * the same step. Construction fetches the table, creates the simulation and then hooks the physics
 * phase, so a failed load throws before the hook exists.
 */
#include "platform/physics/detail/PhysicsWorld.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/detail/EngineServices.h"
#include "platform/physics/detail/PhysicsModule.h"
#include "platform/physics/detail/PhysicsWorld2D.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

namespace {

// The simulation's table: linked in, or the module opened now.
const physics_backend::Table& Backend() {
    std::string error;
    const physics_backend::Table* table = PhysicsModule::Get(error);
    if (!table) {
        Log::Error("[Physics] " + error);
        throw std::runtime_error(error);
    }
    return *table;
}

}  // namespace

// gravity and the query flag are declared before world_, so they already hold their defaults when
// createWorld receives this object.
PhysicsWorld::PhysicsWorld(Engine& engine) : world_(Backend().createWorld(engine, *this)) {
    engine.AddPhaseHook(EnginePhase::Physics, [this, &engine] {
        // Tested whenever the hook runs, so the flag can be switched between steps; direct calls
        // to Step ignore it.
        if (autoSimulation) Step(engine.GetTime().FixedDeltaTime());
    });
}

// Defined here, where physics_backend::World is complete, because unique_ptr must be able to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
    return Service<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    return FindService<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    world_->Add(collider);
}
void PhysicsWorld::Remove(Collider& collider) {
    world_->Remove(collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
    world_->Add(body);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    world_->Remove(body);
}
bool PhysicsWorld::Contains(const Collider& collider) const {
    return world_->Contains(collider);
}

void PhysicsWorld::Step(float dt) {
    world_->Step(dt);
    // Find rather than Current, so that stepping does not itself create a 2-D world.
    if (auto* world2D = PhysicsWorld2D::Find()) world2D->Step(dt);
}

void PhysicsWorld::Sync() {
    world_->Sync();
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    return world_->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    return world_->OverlapSphere(position, radius, layerMask, triggers);
}

}  // namespace platform::detail
