#pragma once
// Published once the player confirms leaving the game, just before the quit.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game::hud {

struct ApplicationExitEvent : framework::IEvent {
    HF_EVENT_BODY(ApplicationExitEvent)
};
HF_TYPE(ApplicationExitEvent, "Survival.Events.ApplicationExitEvent", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::hud
