#pragma once
// Queries and settings of the current engine's physics world (Bullet underneath).
//
// The world steps in the engine's physics phase, once per fixed step, while
// autoSimulation is set; Simulate steps it by hand. A step: transforms are read
// into the world (static colliders, kinematic bodies and teleported dynamic
// bodies), the simulation advances, dynamic bodies write their pose and velocity
// back, then trigger callbacks run.
//
// Queries see the poses of the last synchronisation: the last step, or the first
// query of a frame, or SyncTransforms. They skip disabled colliders.
// - Raycast returns the nearest hit (rays reach at most 100 km); colliders that contain the origin are
//   skipped; the default mask leaves out layer 2 ("Ignore Raycast"); triggers are
//   hit unless the query (or queriesHitTriggers for UseGlobal) says otherwise.
// - Overlaps list each collider once, in instance-id order.

#include <limits>
#include <span>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace platform {

struct Physics {
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit = nullptr,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
    }
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills results with at most results.size() colliders (the first ones in
    // instance-id order) and returns how many it wrote.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool autoSimulation();
    static void SetAutoSimulation(bool value);

    // One step of step seconds, as the physics phase runs it (triggers included).
    static void Simulate(float step);
    // Reads every transform into the world now.
    static void SyncTransforms();
};

}  // namespace platform
