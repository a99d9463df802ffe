#pragma once
// Bus events of the location HUD: the player arrived on a location (its name
// from the map section), and the attack button was pressed before the bunker
// tutorial was completed.

#include <string>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct LocationEnteredEvent : framework::IEvent {
    HF_EVENT_BODY(LocationEnteredEvent)
    explicit LocationEnteredEvent(std::string location = {}) : Location(std::move(location)) {}
    std::string Location;
};
HF_TYPE(LocationEnteredEvent, "Survival.Events.LocationEnteredEvent", HF_BASES(framework::IEvent), .module = "Game")

struct AttackPressedSignal : framework::IEvent {
    HF_EVENT_BODY(AttackPressedSignal)
};
HF_TYPE(AttackPressedSignal, "Survival.Tutorial.AttackPressedSignal", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
