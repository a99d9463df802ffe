/*
 * Runs one path query over a Detour mesh in slices, so a caller can spread a long search over
 * several calls. Begin snaps both ends to the mesh and starts the search, Step is repeated until
 * it reports done, and Finish turns the polygon path into corner points. The snapped ends, the end
 * polygon and the filter stay in the object between these calls, so it holds one search at a time.
 */
#include "platform/nav/recast/RecastPathSearch.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace platform::detail {

namespace {

using nav_backend::kExtents;

constexpr int kMaxPathPolys = RecastPathSearch::kMaxPathPolys;
constexpr int kMaxCorners = RecastPathSearch::kMaxCorners;
constexpr int kQueryNodes = RecastPathSearch::kQueryNodes;

class Search final : public nav_backend::PathSearch {
public:
    explicit Search(dtNavMeshQuery* query) : query_(query) {}
    ~Search() override { dtFreeNavMeshQuery(query_); }

    bool Begin(Vector3 source, Vector3 target, int areaMask) override {
        // The query keeps a pointer to the filter while the search runs.
        filter_.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned int>(areaMask) & 0xffffu));
        filter_.setExcludeFlags(0);
        const float start[3] = {source.x, source.y, source.z};
        const float end[3] = {target.x, target.y, target.z};
        dtPolyRef startRef = 0;
        endRef_ = 0;
        query_->findNearestPoly(start, kExtents, &filter_, &startRef, start_);
        query_->findNearestPoly(end, kExtents, &filter_, &endRef_, end_);
        // findNearestPoly can succeed with a zero reference when no polygon lies within kExtents,
        // so the references are tested, not the status.
        if (!startRef || !endRef_) return false;
        return !dtStatusFailed(query_->initSlicedFindPath(startRef, endRef_, start_, end_, &filter_));
    }

    int Step(int maxIterations, bool& done) override {
        int used = 0;
        const dtStatus status = query_->updateSlicedFindPath(maxIterations, &used);
        // A failed search also counts as done; the failure surfaces in Finish.
        done = !dtStatusInProgress(status);
        return used;
    }

    bool Finish(NavMeshPath& path) override {
        path.corners.clear();
        path.status = NavMeshPathStatus::PathInvalid;
        dtPolyRef polys[kMaxPathPolys];
        int count = 0;
        const dtStatus status = query_->finalizeSlicedFindPath(polys, &count, kMaxPathPolys);
        if (dtStatusFailed(status) || count == 0) return false;
        // The second test also catches a path cut off at kMaxPathPolys, whose last polygon is not
        // the end polygon.
        const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef_;
        // Pulls the end onto the last polygon reached, so the corners stop there.
        if (partial) query_->closestPointOnPoly(polys[count - 1], end_, end_, nullptr);
        float corners[kMaxCorners * 3];
        int cornerCount = 0;
        query_->findStraightPath(start_, end_, polys, count, corners, nullptr, nullptr, &cornerCount, kMaxCorners, 0);
        path.corners.reserve(static_cast<std::size_t>(cornerCount));
        for (int i = 0; i < cornerCount; ++i)
            path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
        return cornerCount > 0;
    }

private:
    dtNavMeshQuery* query_;
    dtQueryFilter filter_;
    float start_[3] = {};
    float end_[3] = {};
    dtPolyRef endRef_ = 0;
};

}  // namespace

std::unique_ptr<nav_backend::PathSearch> RecastPathSearch::Create(dtNavMesh& mesh) {
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query) return nullptr;
    if (dtStatusFailed(query->init(&mesh, kQueryNodes))) {
        // No Search owns the query yet, so it is freed here.
        dtFreeNavMeshQuery(query);
        return nullptr;
    }
    return std::make_unique<Search>(query);
}

}  // namespace platform::detail
