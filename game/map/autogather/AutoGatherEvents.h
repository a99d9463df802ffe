#pragma once
// Bus events of gathering from afar. Location is the LocationName of the
// gathering's row; ItemName the item's name.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A gathering was paid and drawn.
struct AutoGatherUsedEvent : framework::IEvent {
    HF_EVENT_BODY(AutoGatherUsedEvent)
    AutoGatherUsedEvent() = default;
    explicit AutoGatherUsedEvent(std::string location) : Location(std::move(location)) {}
    std::string Location;
};
HF_TYPE(AutoGatherUsedEvent, "Scripts.Map.AutoGather.AutoGatherUsedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// A result was collected: the ticked items went to the mail.
struct AutoGatherResourceReceived : framework::IEvent {
    HF_EVENT_BODY(AutoGatherResourceReceived)
    AutoGatherResourceReceived() = default;
    AutoGatherResourceReceived(std::string location, std::int32_t unchecked, std::int32_t checked)
        : Location(std::move(location)), UncheckedCount(unchecked), CheckedCount(checked) {}
    std::string Location;
    std::int32_t UncheckedCount = 0;
    std::int32_t CheckedCount = 0;
};
HF_TYPE(AutoGatherResourceReceived, "Scripts.Map.AutoGather.AutoGatherResourceReceived",
        HF_BASES(framework::IEvent), .module = "Game")

// An item of a result was ticked again.
struct AutoGatherResourceCheckedEvent : framework::IEvent {
    HF_EVENT_BODY(AutoGatherResourceCheckedEvent)
    AutoGatherResourceCheckedEvent() = default;
    AutoGatherResourceCheckedEvent(std::string location, std::string itemName)
        : Location(std::move(location)), ItemName(std::move(itemName)) {}
    std::string Location;
    std::string ItemName;
};
HF_TYPE(AutoGatherResourceCheckedEvent, "Scripts.Map.AutoGather.AutoGatherResourceCheckedEvent",
        HF_BASES(framework::IEvent), .module = "Game")

// An item of a result was unticked.
struct AutoGatherResourceUncheckedEvent : framework::IEvent {
    HF_EVENT_BODY(AutoGatherResourceUncheckedEvent)
    AutoGatherResourceUncheckedEvent() = default;
    AutoGatherResourceUncheckedEvent(std::string location, std::string itemName)
        : Location(std::move(location)), ItemName(std::move(itemName)) {}
    std::string Location;
    std::string ItemName;
};
HF_TYPE(AutoGatherResourceUncheckedEvent, "Scripts.Map.AutoGather.AutoGatherResourceUncheckedEvent",
        HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
