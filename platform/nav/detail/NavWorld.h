#pragma once
// The engine's navigation state (EngineServices): which surface's mesh serves
// queries, the crowd that moves agents over it, and the carving obstacles.
//
// Registries never reach a dead entry: surfaces, agents and obstacles add
// themselves when they enable (a surface also when it bakes) and leave in
// OnDisable and in their destructors. When the serving mesh changes or goes,
// the crowd is torn down before the old mesh is freed and agents and obstacles
// are placed again on the new one.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavigationSettings.h"
#include "platform/nav/detail/NavBackend.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Engine;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
}  // namespace platform

namespace platform::detail {

class NavMeshData;

class NavWorld {
public:
    explicit NavWorld(Engine& engine);
    ~NavWorld();
    static NavWorld& Current();
    static NavWorld* Find();

    const NavigationSettings& Settings() const { return settings_; }
    // The mesh serving queries: the last surface registered with data.
    NavMeshData* Active() const;

    // A surface that baked (or enabled with data) serves from now on.
    void AddSurface(NavMeshSurface& surface);
    // discarded: the surface's data goes with it (see ReleaseData).
    void RemoveSurface(NavMeshSurface& surface, bool discarded = false);
    // Called before a surface frees or replaces its data, or stops serving it.
    // Data that is discarded is not uncarved first: a scene's teardown would
    // otherwise rebuild the tiles under every obstacle once more, for nothing.
    void ReleaseData(const NavMeshData* data, bool discarded = false);

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, Vector3 position);
    bool RequestTarget(NavMeshAgent& agent, Vector3 target);
    void StopTarget(NavMeshAgent& agent);
    void Move(NavMeshAgent& agent, Vector3 offset);
    float RemainingDistance(const NavMeshAgent& agent) const;

    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    // One animate-phase update of dt seconds.
    void Update(float dt);

    // The path-finding budget: how many search iterations the path searches
    // (NavPathSearch) may run together in one frame.
    int PathfindingIterationsPerFrame() const { return iterationsPerFrame_; }
    void SetPathfindingIterationsPerFrame(int iterations) { iterationsPerFrame_ = iterations < 1 ? 1 : iterations; }
    // What is left of this frame's budget, and what has been spent of it.
    int PathfindingIterationsLeft();
    int PathfindingIterationsSpent();
    void SpendPathfindingIterations(int iterations);
    // Bumped whenever a mesh stops serving or a new one starts: a search begun
    // on the mesh before must not touch it again.
    int MeshGeneration() const { return meshGeneration_; }

private:
    struct Obstacle {
        NavMeshObstacle* obstacle = nullptr;
        unsigned int ref = 0;
        std::vector<float> placed;  // the pose it was carved at
    };

    void OnSceneStaged(Scene scene);
    void EnsureCrowd();
    void DropCrowd();
    bool Place(NavMeshAgent& agent, Vector3 position, bool logFailure);
    void RecoverSlip(NavMeshAgent& agent, Vector3 before, float dt);
    // True when the mesh had no room left to carve the obstacle.
    bool Carve(Obstacle& entry);
    // The obstacles the mesh had no room for, after carving every one that moved or waits.
    struct Refused {
        std::size_t count = 0;
        const NavMeshObstacle* first = nullptr;
    };
    Refused RefreshObstacles();
    void ReportRefused(const Refused& refused);

    Engine& engine_;
    NavigationSettings settings_;
    std::vector<WeakRef<NavMeshSurface>> surfaces_;
    std::map<int, NavMeshAgent*> agents_;
    std::map<int, Obstacle> obstacles_;
    NavMeshData* crowdData_ = nullptr;
    std::unique_ptr<nav_backend::Crowd> crowd_;
    NavMeshData* carvedData_ = nullptr;
    // How many obstacles found no room at the last report: a full mesh is logged when the
    // number changes, not once per obstacle and frame.
    std::size_t refusedReported_ = 0;
    int iterationsPerFrame_ = 100;
    int iterationsSpent_ = 0;
    std::int64_t spentInFrame_ = -1;
    int meshGeneration_ = 0;
    Connection staged_;
};

}  // namespace platform::detail
