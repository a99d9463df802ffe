/*
 * Forwards the static physics interface to the current engine's world and keeps no state of its
 * own. Settings are read from and written straight to that world's fields, so they belong to it
 * and not to the process.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/detail/PhysicsWorld.h"

namespace platform {

namespace {
// Looked up on each call and not cached, so calls follow whichever world is current.
detail::PhysicsWorld& World() {
    return detail::PhysicsWorld::Current();
}
}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(position, radius, layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    // The full list is built first and then cut to fit: 5 found with room for 3 writes and returns
    // 3. A return equal to the span's size can therefore mean that more were found. Entries past
    // the count are left untouched.
    auto found = World().OverlapSphere(position, radius, layerMask, triggers);
    std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

Vector3 Physics::gravity() {
    return World().gravity;
}
void Physics::SetGravity(Vector3 value) {
    World().gravity = value;
}
bool Physics::queriesHitTriggers() {
    return World().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    World().queriesHitTriggers = value;
}
bool Physics::autoSimulation() {
    return World().autoSimulation;
}
void Physics::SetAutoSimulation(bool value) {
    World().autoSimulation = value;
}

void Physics::Simulate(float step) {
    World().Step(step);
}

// Needed when a transform moves after the frame's first query, since later queries would still see
// the old pose.
void Physics::SyncTransforms() {
    World().Sync();
}

}  // namespace platform
