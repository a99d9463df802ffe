#pragma once
// Bus events of the building window, published by the building HUD when it
// opens and closes the window (the offer icons hide while it is open).

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct BuildingWindowOpenedEvent : framework::IEvent {
    HF_EVENT_BODY(BuildingWindowOpenedEvent)
};
HF_TYPE(BuildingWindowOpenedEvent, "Survival.Events.BuildingWindowOpenedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

struct BuildingWindowClosedEvent : framework::IEvent {
    HF_EVENT_BODY(BuildingWindowClosedEvent)
};
HF_TYPE(BuildingWindowClosedEvent, "Survival.Events.BuildingWindowClosedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
