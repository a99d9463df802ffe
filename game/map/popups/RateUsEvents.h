#pragma once
// What the rate-the-game popup tells the bus: a rating given, a complaint sent.

#include <cstdint>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct RateUsClickEvent : framework::IEvent {
    HF_EVENT_BODY(RateUsClickEvent)
    explicit RateUsClickEvent(std::int32_t stars = 0) : Stars(stars) {}
    std::int32_t Stars;
};
HF_TYPE(RateUsClickEvent, "Scripts.Map.RatePopupController.RateUsClickEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// The reasons ticked in the complaint form; Message: its text was not empty.
struct RateUsClickSendInfoEvent : framework::IEvent {
    HF_EVENT_BODY(RateUsClickSendInfoEvent)
    bool Dead = false;
    bool Graphics = false;
    bool Price = false;
    bool Bug = false;
    bool Locations = false;
    bool Boring = false;
    bool Message = false;
};
HF_TYPE(RateUsClickSendInfoEvent, "Scripts.Map.RatePopupController.RateUsClickSendInfoEvent",
        HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
