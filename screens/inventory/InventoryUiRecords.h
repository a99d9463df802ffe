#pragma once
// Small records the inventory screens pass around: the name of a window a
// screen announces on the bus, and the cost a price label shows. The scroll
// position record lives with the scrolling views (ui/scrolling/ScrollSelection.h).

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/EventManager.h"
#include "platform/runtime/TypeInfo.h"

namespace game::inventory {

struct WindowNameEvent : framework::IEvent {
    HF_EVENT_BODY(WindowNameEvent)
    explicit WindowNameEvent(std::string name) : windowName(std::move(name)) {}
    std::string windowName;
};
HF_TYPE(WindowNameEvent, "game.WindowNameEvent", HF_BASES(framework::IEvent), .module = "Game")

struct CostLabelData : framework::IEvent {
    HF_EVENT_BODY(CostLabelData)
    explicit CostLabelData(std::int32_t value) : cost(value) {}
    std::int32_t cost;
};
HF_TYPE(CostLabelData, "game.CostLabelData", HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::inventory
