#pragma once
// What a window tells the bus when it opens and when it closes; the task
// system and the tutorial listen.

#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/events/ITriggerEvent.h"

namespace game {

struct WindowOpenedEvent : framework::IEvent {
    HF_EVENT_BODY(WindowOpenedEvent)
    explicit WindowOpenedEvent(std::string value = {}) : WindowId(std::move(value)) {}
    std::string WindowId;
};
HF_TYPE(WindowOpenedEvent, "Survival.Events.WindowOpenedEvent", HF_BASES(framework::IEvent), .module = "Game")

// A window was closed; the trigger name is always "screen_closed", so the
// tutorial hears it as a trigger event.
struct WindowEvent : ITriggerEvent {
    HF_EVENT_BODY(WindowEvent)
    static constexpr const char* kScreenClosed = "screen_closed";
    WindowEvent(std::string windowId = {}, std::string triggerValue = {})
        : WindowId(std::move(windowId)), triggerValue_(std::move(triggerValue)) {}
    std::string WindowId;
    std::string TriggerName() const override { return kScreenClosed; }
    std::string TriggerValue() const override { return triggerValue_; }

private:
    std::string triggerValue_;
};
HF_TYPE(WindowEvent, "Survival.Events.WindowEvent", HF_BASES(ITriggerEvent), .module = "Game")

}  // namespace game
