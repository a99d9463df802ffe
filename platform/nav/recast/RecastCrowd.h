#pragma once
// The agents moving over one Recast/Detour mesh (a dtCrowd), behind
// nav_backend::Crowd.

#include <memory>

#include "platform/nav/detail/NavBackend.h"

namespace platform::detail {

class RecastCrowd {
public:
    // Null when the crowd cannot be set up. The mesh and its query outlive the crowd.
    // `recordedMesh`: the mesh's number in the recording being made, else -1.
    static std::unique_ptr<nav_backend::Crowd> Create(dtNavMesh& mesh, dtNavMeshQuery& query, int maxAgents,
                                                      float maxAgentRadius, int recordedMesh = -1);
};

}  // namespace platform::detail
