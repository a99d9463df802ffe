#include "game/locations/doors/EmergencyExit.h"

#include "game/locations/doors/DoorObject.h"
#include "game/locations/doors/PlayerCollider.h"

namespace game {

void EmergencyExit::OnTriggerEnter(platform::Collider& other) {
    if (!IsPlayerCollider(other)) return;
    if (DoorObject* exit = door.Get()) exit->Open();
}

} // namespace game
