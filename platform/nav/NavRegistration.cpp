/*
 * Ties the navigation components to the registry and brings the navigation world into being at
 * start-up.
 */
#include "platform/nav/NavRegistration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshModifier.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/detail/NavWorld.h"

namespace platform {

void RegisterNavComponents() {
    ComponentRegistry::Register<NavMeshSurface>();
    ComponentRegistry::Register<NavMeshModifier>();
    ComponentRegistry::Register<NavMeshAgent>();
    ComponentRegistry::Register<NavMeshObstacle>();
    // Called for its side effect: constructing the world connects it to sceneStaged.
    detail::NavWorld::Current();
}

}  // namespace platform
