#include "platform/nav/NavMesh.h"

#include <cstring>

#include "platform/nav/detail/NavMeshData.h"
#include "platform/nav/detail/NavWorld.h"

namespace platform {

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    detail::NavMeshData* data = detail::NavWorld::Current().Active();
    if (!data) {
        hit = NavMeshHit{};
        return false;
    }
    return data->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    detail::NavMeshData* data = detail::NavWorld::Current().Active();
    if (!data) {
        path.ClearCorners();
        return false;
    }
    return data->CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask) {
    detail::NavMeshData* data = detail::NavWorld::Current().Active();
    if (!data) {
        hit = NavMeshHit{};
        hit.position = sourcePosition;
        hit.hit = true;
        return true;
    }
    return data->Raycast(sourcePosition, targetPosition, hit, areaMask);
}

int NavMesh::PathfindingIterationsPerFrame() { return detail::NavWorld::Current().PathfindingIterationsPerFrame(); }

void NavMesh::SetPathfindingIterationsPerFrame(int iterations) {
    detail::NavWorld::Current().SetPathfindingIterationsPerFrame(iterations);
}

int NavMesh::PathfindingIterationsSpent() { return detail::NavWorld::Current().PathfindingIterationsSpent(); }

int NavMesh::GetAreaFromName(const char* name) {
    if (!name) return -1;
    if (std::strcmp(name, "Walkable") == 0) return 0;
    if (std::strcmp(name, "Not Walkable") == 0) return 1;
    if (std::strcmp(name, "Jump") == 0) return 2;
    return -1;
}

int NavMeshPath::GetCornersNonAlloc(std::span<Vector3> results) const {
    std::size_t count = std::min(results.size(), corners.size());
    std::copy_n(corners.begin(), count, results.begin());
    return static_cast<int>(count);
}

float NavMeshPath::Length() const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

}  // namespace platform
