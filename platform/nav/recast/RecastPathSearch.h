#pragma once
// A path search over a Recast/Detour mesh with a query of its own, run in
// slices (dtNavMeshQuery's sliced search), behind nav_backend::PathSearch.

#include <memory>

#include "platform/nav/detail/NavBackend.h"

namespace platform::detail {

class RecastPathSearch {
public:
    // The limits of a path query, shared with the mesh's own one-call search.
    static constexpr int kMaxPathPolys = 512;
    static constexpr int kMaxCorners = 256;
    static constexpr int kQueryNodes = 2048;

    // Null when the query cannot be set up. The mesh outlives the search.
    static std::unique_ptr<nav_backend::PathSearch> Create(dtNavMesh& mesh);
};

}  // namespace platform::detail
