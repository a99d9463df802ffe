#pragma once
// Queries on the current navigation mesh: the mesh of the most recently baked
// enabled NavMeshSurface (one mesh at a time; surfaces are not merged). Without
// one every query fails.
//
// - SamplePosition: the nearest point on the mesh within maxDistance of
//   sourcePosition (hit.hit false and false returned when there is none).
// - CalculatePath: both ends snap to the mesh within (1, 2, 1); a start that
//   does not snap gives PathInvalid and false; a target that is not reachable
//   gives PathPartial to the nearest reachable point (true).
// - Raycast: walks the mesh surface from source toward target; true when an
//   edge of the mesh blocks it (hit.position is where), false when it reaches
//   target.

#include "platform/nav/NavMeshTypes.h"

namespace platform {

struct NavMesh {
    static constexpr int AllAreas = -1;

    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
    static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask);
    // The path-finding budget: search iterations per frame that the path
    // searches (NavPathSearch) share; at least 1, 100 until set.
    static int PathfindingIterationsPerFrame();
    static void SetPathfindingIterationsPerFrame(int iterations);
    // What the searches have spent of the current frame's budget.
    static int PathfindingIterationsSpent();
    // 0 "Walkable", 1 "Not Walkable", 2 "Jump"; -1 otherwise.
    static int GetAreaFromName(const char* name);
};

}  // namespace platform
