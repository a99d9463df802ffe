/*
 * Calls the trap on each opening; the trap ignores repeats once active.
 */
#include "game/locations/scene/PortalTrapDoor.h"

#include "game/locations/scene/SpawnZoneTrigger.h"

namespace game {

void PortalTrapDoor::OnDoorOpened(DoorObject&) {
    if (SpawnZoneTrigger* portal = trap.Get()) portal->Activate();
}

} // namespace game
