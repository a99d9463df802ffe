#pragma once
// One baked navigation mesh: a tile cache (so that obstacles can carve it), the
// mesh it builds and a query object, held by the navigation backend (see
// NavBackend.h). NavWorld and the benchmarks reach the raw objects through
// Mesh() and Query().

#include <memory>
#include <string>

#include "platform/nav/NavMeshTypes.h"
#include "platform/nav/NavigationSettings.h"
#include "platform/nav/detail/NavBackend.h"
#include "platform/nav/detail/NavBuildInput.h"

namespace platform::detail {

class NavMeshData {
public:
    ~NavMeshData();
    // Null (with the reason in error) when nothing could be baked, or when the
    // navigation module cannot be loaded.
    static std::unique_ptr<NavMeshData> Build(const NavBuildInput& input, const NavigationSettings& settings,
                                              std::string& error);

    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const {
        return mesh_->SamplePosition(source, hit, maxDistance, areaMask);
    }
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
        return mesh_->CalculatePath(source, target, areaMask, path);
    }
    bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) const {
        return mesh_->Raycast(source, target, hit, areaMask);
    }

    // Box obstacles (Y rotation in radians); 0 when the cache is full. Both
    // rebuild the touched tiles before returning, unless within an ObstacleBatch.
    unsigned int AddObstacle(Vector3 center, Vector3 halfExtents, float yRadians);
    void RemoveObstacle(unsigned int ref);

    // Within a batch, obstacles added and removed rebuild their tiles together
    // when the batch ends, each tile once, rather than one obstacle at a time.
    // The mesh must not be queried before the batch ends.
    class ObstacleBatch {
    public:
        explicit ObstacleBatch(NavMeshData* data);
        ~ObstacleBatch();
        ObstacleBatch(const ObstacleBatch&) = delete;
        ObstacleBatch& operator=(const ObstacleBatch&) = delete;

    private:
        NavMeshData* data_;
    };

    // The agents' crowd over this mesh; null when it cannot be set up.
    std::unique_ptr<nav_backend::Crowd> CreateCrowd(int maxAgents, float maxAgentRadius) {
        return mesh_->CreateCrowd(maxAgents, maxAgentRadius);
    }

    // A search of its own over this mesh; null when it cannot be set up.
    std::unique_ptr<nav_backend::PathSearch> CreatePathSearch() { return mesh_->CreatePathSearch(); }

    dtNavMesh* Mesh() const { return mesh_->NativeMesh(); }
    dtNavMeshQuery* Query() const { return mesh_->NativeQuery(); }
    // Bumped whenever tiles change, so agents can re-check their corridors.
    int Revision() const { return revision_; }

private:
    explicit NavMeshData(std::unique_ptr<nav_backend::Mesh> mesh);

    std::unique_ptr<nav_backend::Mesh> mesh_;
    int revision_ = 0;
    int batches_ = 0;  // open ObstacleBatch scopes
};

}  // namespace platform::detail
