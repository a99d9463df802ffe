#pragma once
// One baked navigation mesh: a Detour tile cache (so that obstacles can carve
// it), the mesh it builds and a query object. Detour and Recast stay in the
// .cpp; NavWorld and the benchmarks reach the raw objects through Native().

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshTypes.h"
#include "platform/nav/NavigationSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;

namespace platform::detail {

// A box that is solid inside. Surfaces alone leave the inside of a closed
// shape hollow (and so walkable under its top); boxes are filled.
struct SolidBox {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
    int area = 0;  // of its top, as for the triangles
};

// The triangles to bake, in world space, with an area per triangle (0
// Walkable, 1 Not Walkable, 2 Jump ...), and the boxes to fill.
struct NavBuildInput {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<int> areas;
    std::vector<SolidBox> solids;
};

class NavMeshData {
public:
    ~NavMeshData();
    // Null (with the reason in error) when nothing could be baked.
    static std::unique_ptr<NavMeshData> Build(const NavBuildInput& input, const NavigationSettings& settings,
                                              std::string& error);

    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const;
    bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) const;

    // Box obstacles (Y rotation in radians); 0 when the cache is full. Both
    // rebuild the touched tiles before returning.
    unsigned int AddObstacle(Vector3 center, Vector3 halfExtents, float yRadians);
    void RemoveObstacle(unsigned int ref);

    dtNavMesh* Mesh() const;
    dtNavMeshQuery* Query() const;
    // Bumped whenever tiles change, so agents can re-check their corridors.
    int Revision() const { return revision_; }

    // The query extents for snapping path ends.
    static constexpr float kExtents[3] = {1.0f, 2.0f, 1.0f};

private:
    NavMeshData();
    void Settle();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    int revision_ = 0;
};

}  // namespace platform::detail
