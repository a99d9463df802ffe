#pragma once
// Bus records of the workbench: a result produced, and a round ended.

#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// ItemId is the item name of the first result row.
struct WorkbenchItemIdEvent : framework::IEvent {
    HF_EVENT_BODY(WorkbenchItemIdEvent)
    WorkbenchItemIdEvent(std::string itemId = {}, std::string workbenchId = {})
        : ItemId(std::move(itemId)), WorkbenchID(std::move(workbenchId)) {}
    std::string ItemId;
    std::string WorkbenchID;
};
HF_TYPE(WorkbenchItemIdEvent, "Survival.Events.WorkbenchItemIdEvent", HF_BASES(framework::IEvent), .module = "Game")

struct TimerElapsedSignal : framework::IEvent {
    HF_EVENT_BODY(TimerElapsedSignal)
    TimerElapsedSignal() = default;
    std::string WorkbenchID;
};
HF_TYPE(TimerElapsedSignal, "Survival.Events.TimerElapsedSignal", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
