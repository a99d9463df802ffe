#pragma once
// A short text the HUD floats over the character ("I'm spotted!").

#include <string>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct FloatingTextEvent : framework::IEvent {
    HF_EVENT_BODY(FloatingTextEvent)
    FloatingTextEvent() = default;
    explicit FloatingTextEvent(std::string text) : Text(std::move(text)) {}
    std::string Text;
};
HF_RECORD(FloatingTextEvent, Text)
HF_TYPE(FloatingTextEvent, "Survival.Events.FloatingTextEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
