#pragma once
// What the hack button of a locked loot container tells the bus: every press
// with its price and whether the player could pay it, and each paid hack.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct HackClickEvent : framework::IEvent {
    HF_EVENT_BODY(HackClickEvent)
    HackClickEvent(std::int32_t price = 0, bool haveGold = false) : Price(price), isHaveGold(haveGold) {}
    std::int32_t Price;
    bool isHaveGold;  // the player holds at least Price coins
};
HF_TYPE(HackClickEvent, "Survival.Loot.HackClickEvent", HF_BASES(framework::IEvent), .module = "Game")

struct HackedLootEvent : framework::IEvent {
    HF_EVENT_BODY(HackedLootEvent)
    explicit HackedLootEvent(std::string id = {}) : boxId(std::move(id)) {}
    std::string boxId;
};
HF_TYPE(HackedLootEvent, "Survival.Loot.HackedLootEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
