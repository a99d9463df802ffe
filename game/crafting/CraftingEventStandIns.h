#pragma once
// Bus records of the crafting stations that the quest task kinds count. They
// carry only the fields the tasks read.
// The placed-building record is the crafting layer's (game/crafting/GameEventRecords.h).

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/crafting/GameEventRecords.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A crafting station was upgraded to CraftLevel.
struct UpgradeCraftEvent : framework::IEvent {
    HF_EVENT_BODY(UpgradeCraftEvent)
    UpgradeCraftEvent(std::int32_t craftLevel = 0, std::string craftId = {}, std::string currency = {},
                      std::string id = {})
        : CraftLevel(craftLevel), CraftId(std::move(craftId)), Currency(std::move(currency)), Id(std::move(id)) {}
    std::int32_t CraftLevel;
    std::string CraftId;
    std::string Currency;
    std::string Id;
};
HF_TYPE(UpgradeCraftEvent, "Survival.Events.UpgradeCraftEvent", HF_BASES(framework::IEvent), .module = "Game")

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
