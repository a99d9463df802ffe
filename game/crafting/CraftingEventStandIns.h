#pragma once
// Bus records of the crafting stations that the quest task kinds count. They
// carry only the fields the tasks read.
// The placed-building record is the crafting layer's (game/crafting/GameEventRecords.h).

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/events/CraftEvents.h"
#include "game/crafting/GameEventRecords.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// UpgradeCraftEvent, a station upgraded: game/core/events/CraftEvents.h.

// A workbench started a crafting round of an item.
struct WorkbenchItemEvent : framework::IEvent {
    HF_EVENT_BODY(WorkbenchItemEvent)
    WorkbenchItemEvent(std::string workbenchId = {}, std::string itemName = {}, std::uint32_t itemId = 0)
        : WorkbenchID(std::move(workbenchId)), ItemName(std::move(itemName)), ItemId(itemId) {}
    std::string WorkbenchID;
    std::string ItemName;
    std::uint32_t ItemId;
};
HF_TYPE(WorkbenchItemEvent, "Survival.Events.WorkbenchItemEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
