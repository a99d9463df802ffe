/*
 * Runs one path search in slices across frames. Begin only stores the request; Step ties it to the
 * mesh serving at that moment, spends what is left of the world's iteration budget and, at the
 * end, keeps the path for Result to copy out.
 */
#include "platform/nav/NavPathSearch.h"

#include "platform/nav/detail/NavBackend.h"
#include "platform/nav/detail/NavMeshData.h"
#include "platform/nav/detail/NavWorld.h"

namespace platform {

NavPathSearch::NavPathSearch() = default;
NavPathSearch::~NavPathSearch() = default;

void NavPathSearch::Begin(Vector3 source, Vector3 target, int areaMask) {
    search_.reset();
    source_ = source;
    target_ = target;
    areaMask_ = areaMask;
    found_ = false;
    path_ = NavMeshPath();
    state_ = State::Pending;
}

bool NavPathSearch::Stale() const {
    const detail::NavWorld& world = detail::NavWorld::Current();
    // The order matters: mesh_ is a borrowed pointer, so it is dereferenced last, once the
    // generation and Active() have shown that it still serves.
    return !mesh_ || world.MeshGeneration() != generation_ || world.Active() != mesh_ ||
           mesh_->Revision() != revision_;
}

bool NavPathSearch::Restart() {
    detail::NavWorld& world = detail::NavWorld::Current();
    search_.reset();
    detail::NavMeshData* mesh = world.Active();
    mesh_ = mesh;
    generation_ = world.MeshGeneration();
    revision_ = mesh ? mesh->Revision() : -1;
    if (!mesh) return false;
    search_ = mesh->CreatePathSearch();
    return search_ && search_->Begin(source_, target_, areaMask_);
}

bool NavPathSearch::Step() {
    if (state_ == State::Idle || state_ == State::Done) return true;
    detail::NavWorld& world = detail::NavWorld::Current();
    if (state_ == State::Pending || Stale()) {
        state_ = State::Running;
        if (!Restart()) {
            search_.reset();
            state_ = State::Done;
            return true;
        }
    }
    const int left = world.PathfindingIterationsLeft();
    // The search stays as it is when the frame has nothing left, so a later Step continues it.
    if (left <= 0) return false;
    bool done = false;
    world.SpendPathfindingIterations(search_->Step(left, done));
    if (!done) return false;
    found_ = search_->Finish(path_);
    search_.reset();
    state_ = State::Done;
    return true;
}

bool NavPathSearch::Result(NavMeshPath& path) const {
    path = path_;
    return found_;
}

}  // namespace platform
