#pragma once
// Announced on the game's bus when the player picks up a lore note (a
// letter) on a location. The notes counter hears it; the location knows
// nothing of the quest windows.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct NotePickedUpEvent : framework::IEvent {
    HF_EVENT_BODY(NotePickedUpEvent)
};
HF_TYPE(NotePickedUpEvent, "Survival.Events.NotePickedUpEvent", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
