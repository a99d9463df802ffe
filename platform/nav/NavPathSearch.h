#pragma once
// A path search that shares the frame's path-finding budget
// (NavMesh::PathfindingIterationsPerFrame) with every other search. Each Step
// runs what is left of the current frame's budget; a search the budget does
// not finish goes on from where it stopped at a later frame's Step. The result
// is the one NavMesh::CalculatePath gives for the same ends.
//
// A mesh that stops serving, changes its tiles or is replaced while a search
// runs does not see the search again: the next Step starts it anew on the mesh
// that serves then. Without a mesh a search ends at once with no path.

#include <memory>

#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshTypes.h"

namespace platform {

namespace nav_backend {
class PathSearch;
}
namespace detail {
class NavMeshData;
}

class NavPathSearch {
public:
    NavPathSearch();
    ~NavPathSearch();
    NavPathSearch(const NavPathSearch&) = delete;
    NavPathSearch& operator=(const NavPathSearch&) = delete;

    // Starts a search (a running one is dropped); it runs at the next Step.
    void Begin(Vector3 source, Vector3 target, int areaMask);
    // True once the search has ended (Result holds it); false while this
    // frame's budget is spent: call again at a later frame.
    bool Step();
    bool Running() const { return state_ == State::Running || state_ == State::Pending; }
    // As NavMesh::CalculatePath: false and PathInvalid when no path was found.
    bool Result(NavMeshPath& path) const;

private:
    enum class State { Idle, Pending, Running, Done };
    // Begins on the mesh serving now; false when there is none or the ends are off it.
    bool Restart();
    bool Stale() const;

    State state_ = State::Idle;
    Vector3 source_;
    Vector3 target_;
    int areaMask_ = 0;
    std::unique_ptr<nav_backend::PathSearch> search_;
    const detail::NavMeshData* mesh_ = nullptr;
    int generation_ = -1;
    int revision_ = -1;
    bool found_ = false;
    NavMeshPath path_;
};

}  // namespace platform
