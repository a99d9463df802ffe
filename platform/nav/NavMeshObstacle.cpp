#include "platform/nav/NavMeshObstacle.h"

#include "platform/nav/detail/NavWorld.h"

namespace platform {

NavMeshObstacle::~NavMeshObstacle() {
    if (auto* world = detail::NavWorld::Find()) world->RemoveObstacle(*this);
}

void NavMeshObstacle::SetCarving(bool value) {
    carving = value;
    if (IsActiveAndEnabled()) detail::NavWorld::Current().AddObstacle(*this);
}

void NavMeshObstacle::OnEnable() {
    detail::NavWorld::Current().AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (auto* world = detail::NavWorld::Find()) world->RemoveObstacle(*this);
}

}  // namespace platform
