#pragma once
// The narrow interface through which the engine's navigation reaches the
// library that bakes meshes, answers queries on them and moves crowds
// (Recast/Detour).
//
// As for physics (see physics/detail/PhysicsBackend.h), the backend is
// compiled two ways: into a static library that test programs and benchmarks
// link, which hands its table to NavModule before main, and into a module of
// its own (hollowfield-nav.so) that the game opens when it first bakes a mesh,
// so that a run without navigation never loads Recast/Detour. It is only ever
// built in the same tree, with the same compiler and flags, and kVersion is
// bumped whenever anything here changes.

#include <memory>
#include <string>

#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshTypes.h"
#include "platform/nav/NavigationSettings.h"
#include "platform/nav/detail/NavBuildInput.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform::nav_backend {

inline constexpr int kVersion = 3;
inline constexpr const char* kEntryName = "hollowfield_nav_backend";

// How far from a point the mesh is searched when snapping path ends and agents.
inline constexpr float kExtents[3] = {1.0f, 2.0f, 1.0f};

// An agent's movement as the crowd sees it.
struct AgentParams {
    float radius = 0;
    float height = 0;
    float maxAcceleration = 0;
    float maxSpeed = 0;
    float collisionQueryRange = 0;
    float pathOptimizationRange = 0;
    float separationWeight = 0;
    bool avoid = false;  // steers around and pushes off others
    unsigned char avoidanceQuality = 0;
};

struct AgentState {
    Vector3 position;
    Vector3 velocity;
    Vector3 desiredVelocity;
    bool walking = false;  // on the surface (not off-mesh or invalid)
};

// The agents moving over one mesh; an agent is its index.
class Crowd {
public:
    virtual ~Crowd() = default;
    // The nearest point on the mesh within kExtents of `point`; false when none.
    virtual bool Nearest(Vector3 point, Vector3& nearest) const = 0;
    // The new agent's index; -1 when the crowd is full.
    virtual int AddAgent(Vector3 at, const AgentParams& params) = 0;
    virtual void RemoveAgent(int index) = 0;
    virtual void UpdateParams(int index, const AgentParams& params) = 0;
    // Snaps `target` to the mesh and walks the agent there; false when off the mesh.
    virtual bool RequestTarget(int index, Vector3 target) = 0;
    virtual void ResetTarget(int index) = 0;
    // Moves the agent along the surface towards `target`; where it stands then.
    virtual Vector3 MoveAlongSurface(int index, Vector3 target) = 0;
    // Along the corners of its corridor, when the agent follows a target; else false.
    virtual bool CorridorDistance(int index, float& distance) const = 0;
    virtual AgentState Agent(int index) const = 0;
    virtual void Update(float dt) = 0;
};

// One path search over its own query, run a bounded number of iterations at a
// time (searches in progress neither disturb each other nor the mesh's query).
// It must not outlive its mesh.
class PathSearch {
public:
    virtual ~PathSearch() = default;
    // Snaps both ends as CalculatePath does; false when either is off the mesh.
    virtual bool Begin(Vector3 source, Vector3 target, int areaMask) = 0;
    // Runs at most maxIterations; the iterations used. done: the search ended.
    virtual int Step(int maxIterations, bool& done) = 0;
    // The path of an ended search, as Mesh::CalculatePath gives it.
    virtual bool Finish(NavMeshPath& path) = 0;
};

// One baked mesh: what detail::NavMeshData does, without the revision count.
class Mesh {
public:
    virtual ~Mesh() = default;
    virtual bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const = 0;
    virtual bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const = 0;
    virtual bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) const = 0;
    // Both rebuild the touched tiles before returning unless deferred; AddObstacle gives 0 when the cache is full.
    virtual unsigned int AddObstacle(Vector3 center, Vector3 halfExtents, float yRadians) = 0;
    virtual void RemoveObstacle(unsigned int ref) = 0;
    // While deferred, AddObstacle and RemoveObstacle only queue their change
    // (rebuilding early only when the queue is full); ending the deferral
    // rebuilds every touched tile once. Nothing may query the mesh meanwhile.
    virtual void DeferRebuilds(bool defer) = 0;
    // Null when the crowd cannot be set up.
    virtual std::unique_ptr<Crowd> CreateCrowd(int maxAgents, float maxAgentRadius) = 0;
    // Null when the search's query cannot be set up.
    virtual std::unique_ptr<PathSearch> CreatePathSearch() = 0;
    virtual dtNavMesh* NativeMesh() const = 0;
    virtual dtNavMeshQuery* NativeQuery() const = 0;
};

struct Table {
    int version;
    // Null (with the reason in error) when nothing could be baked; input has triangles.
    Mesh* (*buildMesh)(const detail::NavBuildInput& input, const NavigationSettings& settings, std::string& error);
};

using EntryFunction = const Table* (*)();

}  // namespace platform::nav_backend
