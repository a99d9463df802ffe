#pragma once
// The shop's tab choice: the shop window selects the tab of this name.

#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct ShopTabEvent : framework::IEvent {
    HF_EVENT_BODY(ShopTabEvent)
    ShopTabEvent() = default;
    explicit ShopTabEvent(std::string tab) : Tab(std::move(tab)) {}
    std::string Tab;
};
HF_RECORD(ShopTabEvent, Tab)
HF_TYPE(ShopTabEvent, "Survival.Shop.ShopTabEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
