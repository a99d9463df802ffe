#pragma once
// The player walked into a location exit (before the exit decides whether
// leaving is allowed).

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct LocationExitReachedEvent : framework::IEvent {
    HF_EVENT_BODY(LocationExitReachedEvent)
};
HF_TYPE(LocationExitReachedEvent, "Survival.Events.LocationExitReachedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
