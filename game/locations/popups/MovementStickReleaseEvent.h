#pragma once
// Asks the HUD's movement stick to let go of the finger that holds it: the
// game moved the player (a bunker floor switch), and a stick still held would
// walk the player off the spot it was put on. Published on the game's bus;
// the stick lives in the screens above the game.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct MovementStickReleaseEvent : framework::IEvent {
    HF_EVENT_BODY(MovementStickReleaseEvent)
};
HF_TYPE(MovementStickReleaseEvent, "Survival.Events.MovementStickReleaseEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
