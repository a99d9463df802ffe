#pragma once
// The current enemy tier, published when the tier controller starts and on
// every level change (analytics "Tier Update").

#include <cstdint>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct MobTierChangedEvent : framework::IEvent {
    HF_EVENT_BODY(MobTierChangedEvent)
    explicit MobTierChangedEvent(std::int32_t tier = 0) : Tier(tier) {}
    std::int32_t Tier;
};
HF_TYPE(MobTierChangedEvent, "Survival.Mobs.MobTierChangedEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
