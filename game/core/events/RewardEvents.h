#pragma once
// Grants of rewards and experience, published by quests, the battle pass, the
// next-day event and the daily reward, and routed by RewardGrantRouter.
#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/events/IItemAmount.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct RewardGrantEvent : framework::IEvent {
    HF_EVENT_BODY(RewardGrantEvent)
    RewardGrantEvent(std::int32_t itemName, std::int32_t amount, std::string source)
        : ItemName(itemName), Amount(amount), Source(std::move(source)) {}
    // A missing amount grants nothing: id 0, amount 0 and no source.
    RewardGrantEvent(const IItemAmount* itemAmount, std::string source)
        : ItemName(itemAmount ? itemAmount->ItemId() : 0),
          Amount(itemAmount ? itemAmount->Amount() : 0),
          Source(itemAmount ? std::move(source) : std::string()) {}
    std::int32_t ItemName;  // the item id
    std::int32_t Amount;
    std::string Source;
};
HF_TYPE(RewardGrantEvent, "Survival.Events.RewardGrantEvent", HF_BASES(framework::IEvent), .module = "Game")

struct ExperienceGrantEvent : framework::IEvent {
    HF_EVENT_BODY(ExperienceGrantEvent)
    explicit ExperienceGrantEvent(std::int32_t count = 0) : Count(count) {}
    std::int32_t Count;
};
HF_TYPE(ExperienceGrantEvent, "Survival.Events.ExperienceGrantEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
