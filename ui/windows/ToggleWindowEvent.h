#pragma once
// Asks the window named nameWindow to toggle; Value is not read by windows.

#include <string>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game::windows {

struct ToggleWindowEvent : framework::IEvent {
    HF_EVENT_BODY(ToggleWindowEvent)
    ToggleWindowEvent(std::string name = {}, int value = 0) : nameWindow(std::move(name)), Value(value) {}
    std::string nameWindow;
    int Value = 0;
};
HF_TYPE(ToggleWindowEvent, "Survival.Events.ToggleWindowEvent", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::windows
