#pragma once
// A walk-in exit: the player entering its trigger volume opens its door.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class DoorObject;

class EmergencyExit : public platform::Behaviour {
    HF_TYPE_BODY(EmergencyExit)
public:
    // Scene setting.
    platform::WeakRef<DoorObject> door;

    void OnTriggerEnter(platform::Collider& other) override;
};
HF_TYPE(EmergencyExit, "Survival.Interactables.EmergencyExit", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(EmergencyExit, door)

} // namespace game
