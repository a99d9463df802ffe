/*
 * Makes a door whose opening is a change of scene, and which starts out usable only if its trap is
 * already disarmed.
 */
#include "game/locations/traps/PortalEnter.h"

#include "game/locations/exits/LocationExit.h"
#include "game/locations/traps/ElectricTrap.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

void PortalEnter::Awake() {
    BunkerDoorObject::Awake();
    DoorIcon();
}

void PortalEnter::Start() {
    DoorObject::Start();
    const ElectricTrap* guard = trap.Get();
    // A portal without a trap starts unusable; later the trap's SetPortalPower writes this same
    // flag.
    usable = guard && guard->Disarmed();
}

void PortalEnter::Open() {
    LocationExit* exit = GetComponent<LocationExit>();
    if (!exit) {
        platform::Log::Error("[Traps] " + GetGameObject().Name() + " has no location exit to lead through", this);
        return;
    }
    LogState("entered");
    exit->Transit();
}

} // namespace game
