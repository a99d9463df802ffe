#pragma once
// An electric trap in front of a door or a portal. Armed, its two parts and
// its effect show (and its selection marker, unless told to leave it alone);
// disarmed, they hide. A trap that powers a portal switches the portal's power
// object with it: off while armed, on (its hum playing, the portal door above
// it usable) once disarmed.
//
// A jammed door's shock pulses the trap: armed at once, disarmed again after
// the re-arm delay.

#include "game/locations/traps/TrapObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class DoorObject;

class ElectricTrap : public TrapObject {
    HF_TYPE_BODY(ElectricTrap)
public:
    // Scene settings.
    platform::WeakRef<platform::GameObject> partA;
    platform::WeakRef<platform::GameObject> partB;
    // The door it guards (for the scene's reference; nothing here reads it).
    platform::WeakRef<DoorObject> door;
    bool noMarker = false;
    float rearmDelay = 2.0f;
    platform::WeakRef<platform::GameObject> effect;
    // An object under a portal door, with a sound source among its children.
    platform::WeakRef<platform::GameObject> portalPower;

    void Arm() override;
    void Disarm() override;
    // Armed now, disarmed after the re-arm delay.
    void Pulse();
    void SetPortalPower(bool on);
};
HF_TYPE(ElectricTrap, "Survival.Interactables.ElectricTrap", HF_BASES(TrapObject), .module = "Game")
HF_RECORD_DERIVED(ElectricTrap, TrapObject, partA, partB, door, noMarker, rearmDelay, effect, portalPower)

} // namespace game
