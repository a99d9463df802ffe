#pragma once
// A craft speed-up was earned another way (the "RewardCraftSpeedUp" rewarded
// ad): the shown speed-up popup completes as if paid.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct SpeedUpEvent : framework::IEvent {
    HF_EVENT_BODY(SpeedUpEvent)
    SpeedUpEvent() = default;
};
HF_TYPE(SpeedUpEvent, "Survival.Crafting.SpeedUpEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
