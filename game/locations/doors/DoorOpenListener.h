#pragma once
// Told when the door on its object opens by its full opening (not a silent
// one). It does nothing itself: a scene script that must react to the door
// (a boss room that shuts behind the player) derives from it.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DoorObject;

class DoorOpenListener : public platform::Behaviour {
    HF_TYPE_BODY(DoorOpenListener)
public:
    virtual void OnDoorOpened(DoorObject&) {}
};
HF_TYPE(DoorOpenListener, "Survival.Interactables.DoorOpenListener", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
