#pragma once
// A portal's door: usable exactly while its trap's portal power is on, so the
// player walks through once the trap in front of it is disarmed. Using it
// does not open it: the location exit on its object takes the player to the
// next scene.

#include "game/locations/doors/BunkerDoorObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ElectricTrap;

class PortalEnter : public BunkerDoorObject {
    HF_TYPE_BODY(PortalEnter)
public:
    // Scene settings.
    platform::WeakRef<ElectricTrap> trap;

    platform::Sprite* Icon() override { return DoorIcon(); }
    // The level transition of the exit on this object, in place of opening.
    void Open() override;

protected:
    void Awake() override;
    void Start() override;
};
HF_TYPE(PortalEnter, "Survival.Interactables.PortalEnter", HF_BASES(BunkerDoorObject), .module = "Game")
HF_RECORD_DERIVED(PortalEnter, BunkerDoorObject, trap)

} // namespace game
