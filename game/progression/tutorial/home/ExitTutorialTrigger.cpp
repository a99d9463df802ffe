/*
 * Filters collider events by the player's tag and passes the zone itself to its controller, which
 * keeps the list of entered zones; without a live controller the event is dropped.
 */
#include "game/progression/tutorial/home/ExitTutorialTrigger.h"

#include "game/progression/tutorial/home/ExitTutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void ExitTutorialTrigger::OnTriggerEnter(platform::Collider& other) {
    if (!other.GetGameObject().CompareTag(kPlayerTag)) return;
    if (ExitTutorialController* controller = owner.Get()) controller->EnterZone(*this);
}

void ExitTutorialTrigger::OnTriggerExit(platform::Collider& other) {
    if (!other.GetGameObject().CompareTag(kPlayerTag)) return;
    if (ExitTutorialController* controller = owner.Get()) controller->LeaveZone(*this);
}

}  // namespace game
