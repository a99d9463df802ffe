/*
 * Casts a ray from the main camera through a click and sends the navigation agent to the point it
 * hits.
 */
#include "game/building/debug/RobotTestController.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"

namespace game {

void RobotTestController::Awake() { agent_ = GetComponent<platform::NavMeshAgent>(); }

void RobotTestController::Update() {
    if (!platform::Input::GetMouseButtonDown(0)) return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const platform::Ray ray = camera->ScreenPointToRay(platform::Input::mousePosition());
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(ray.Origin(), ray.Direction(), &hit, kReach)) GoTo(hit.point);
}

// Without an agent on this object the call does nothing. The stop flag is cleared as well, since
// an agent stopped earlier would otherwise stay in place despite its new destination.
void RobotTestController::GoTo(platform::Vector3 targetPoint) {
    platform::NavMeshAgent* agent = agent_.Get();
    if (!agent) return;
    agent->SetDestination(targetPoint);
    agent->SetIsStopped(false);
}

} // namespace game
