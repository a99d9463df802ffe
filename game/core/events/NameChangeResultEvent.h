#pragma once
// Published on the bus after every attempt to change the player's name:
// Success is false when the name broke a rule and nothing was saved.

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct NameChangeResultEvent : framework::IEvent {
    HF_EVENT_BODY(NameChangeResultEvent)
    explicit NameChangeResultEvent(bool success = false) : Success(success) {}
    bool Success;
};
HF_RECORD(NameChangeResultEvent, Success)
HF_TYPE(NameChangeResultEvent, "Survival.Events.NameChangeResultEvent", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
