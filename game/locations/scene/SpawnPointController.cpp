/*
 * Keeps a flag, not a count: when one of two enemies leaves, the point reads free until the
 * other's next stay call.
 */
#include "game/locations/scene/SpawnPointController.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void SpawnPointController::OnTriggerStay(platform::Collider& other) {
    if (other.GetGameObject().CompareTag(kEnemyTag)) isFree = false;
}

void SpawnPointController::OnTriggerExit(platform::Collider& other) {
    if (other.GetGameObject().CompareTag(kEnemyTag)) isFree = true;
}

} // namespace game
