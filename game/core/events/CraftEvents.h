#pragma once
// A crafting station's upgrade, heard by the workbench statistics and the
// quest tasks; the workbench's upgrade panel publishes it.
#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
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

} // namespace game
