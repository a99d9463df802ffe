#pragma once
// A rewarded ad granted a craft-time boost: every production station's running
// round is shortened by Seconds.

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct CraftTimeBoostEvent : framework::IEvent {
    HF_EVENT_BODY(CraftTimeBoostEvent)
    explicit CraftTimeBoostEvent(float seconds = 0.0f) : Seconds(seconds) {}
    float Seconds;
};
HF_TYPE(CraftTimeBoostEvent, "Survival.Crafting.CraftTimeBoostEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
