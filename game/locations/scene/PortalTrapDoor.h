#pragma once
// Springs a portal trap when the door on its object opens.

#include "game/locations/doors/DoorOpenListener.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class SpawnZoneTrigger;

class PortalTrapDoor : public DoorOpenListener {
    HF_TYPE_BODY(PortalTrapDoor)
public:
    platform::WeakRef<SpawnZoneTrigger> trap;

    void OnDoorOpened(DoorObject&) override;
};
HF_TYPE(PortalTrapDoor, "Survival.Traps.PortalTrapDoor", HF_BASES(DoorOpenListener), .module = "Game")
HF_RECORD(PortalTrapDoor, trap)

} // namespace game
