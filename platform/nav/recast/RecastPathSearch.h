#pragma once
// A path search over a Recast/Detour mesh with a query of its own, run in
// slices (dtNavMeshQuery's sliced search), behind nav_backend::PathSearch.

#include <memory>

#include "platform/nav/detail/NavBackend.h"

namespace platform::detail {

class RecastPathSearch {
public:
    // Null when the query cannot be set up. The mesh outlives the search.
    static std::unique_ptr<nav_backend::PathSearch> Create(dtNavMesh& mesh);
};

}  // namespace platform::detail
