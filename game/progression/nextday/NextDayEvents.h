#pragma once
// The Next Day window's announcements on the game core's bus: the tutorial
// step it shows when it opens, and its close (the main reward was granted).

#include <cstdint>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct NextDayEventTutorial : framework::IEvent {
    HF_EVENT_BODY(NextDayEventTutorial)
    explicit NextDayEventTutorial(std::int32_t step = 0) : Step(step) {}
    std::int32_t Step;
};
HF_TYPE(NextDayEventTutorial, "Survival.NextDay.NextDayEventTutorial", HF_BASES(framework::IEvent), .module = "Game")

// A next-day reward reached the player: its item id.
struct NextDayRewardTaken : framework::IEvent {
    HF_EVENT_BODY(NextDayRewardTaken)
    explicit NextDayRewardTaken(std::int32_t rewardName = 0) : RewardName(rewardName) {}
    std::int32_t RewardName;
};
HF_TYPE(NextDayRewardTaken, "Survival.NextDay.NextDayRewardTaken", HF_BASES(framework::IEvent), .module = "Game")

struct NextDayGiftWindowClosedEvent : framework::IEvent {
    HF_EVENT_BODY(NextDayGiftWindowClosedEvent)
};
HF_TYPE(NextDayGiftWindowClosedEvent, "Survival.NextDay.NextDayGiftWindowClosedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

}  // namespace game
