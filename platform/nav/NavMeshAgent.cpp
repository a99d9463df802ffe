#include "platform/nav/NavMeshAgent.h"

#include "platform/engine/Transform.h"
#include "platform/nav/detail/NavMeshData.h"
#include "platform/nav/detail/NavWorld.h"

namespace platform {

NavMeshAgent::~NavMeshAgent() {
    if (auto* world = detail::NavWorld::Find()) world->RemoveAgent(*this);
}

void NavMeshAgent::OnEnable() {
    detail::NavWorld::Current().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    hasPath_ = false;
    arrived_ = false;
    path_.ClearCorners();
    if (auto* world = detail::NavWorld::Find()) world->RemoveAgent(*this);
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& result) const {
    detail::NavMeshData* data = detail::NavWorld::Current().Active();
    Vector3 from = isOnNavMesh() ? nextPosition_ : GetTransform().Position();
    if (!data) {
        result.ClearCorners();
        return false;
    }
    return data->CalculatePath(from, target, areaMask, result);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isOnNavMesh()) return false;
    NavMeshPath computed;
    if (!CalculatePath(target, computed)) return false;
    return SetPath(computed) && (destination_ = target, true);
}

bool NavMeshAgent::SetPath(const NavMeshPath& newPath) {
    if (!isOnNavMesh() || newPath.corners.empty() || newPath.status == NavMeshPathStatus::PathInvalid) return false;
    path_ = newPath;
    destination_ = newPath.corners.back();
    hasPath_ = true;
    arrived_ = false;
    if (!stopped_) detail::NavWorld::Current().RequestTarget(*this, path_.corners.back());
    return true;
}

bool NavMeshAgent::Warp(Vector3 position) {
    ResetPath();
    return detail::NavWorld::Current().Warp(*this, position);
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    arrived_ = false;
    path_.ClearCorners();
    if (auto* world = detail::NavWorld::Find()) world->StopTarget(*this);
}

void NavMeshAgent::Move(Vector3 offset) {
    detail::NavWorld::Current().Move(*this, offset);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    auto& world = detail::NavWorld::Current();
    if (stopped)
        world.StopTarget(*this);
    else if (hasPath_ && !arrived_ && !path_.corners.empty())
        world.RequestTarget(*this, path_.corners.back());
}

float NavMeshAgent::remainingDistance() const {
    auto* world = detail::NavWorld::Find();
    return world ? world->RemainingDistance(*this) : 0.0f;
}

}  // namespace platform
