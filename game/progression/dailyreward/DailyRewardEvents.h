#pragma once
// The daily reward streak's announcements on the game core's bus.

#include <cstdint>
#include <string>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The day boundary was reached or moved on by a claim.
struct DailyRewardAppearedEvent : framework::IEvent {
    HF_EVENT_BODY(DailyRewardAppearedEvent)
};
HF_TYPE(DailyRewardAppearedEvent, "Survival.DailyReward.DailyRewardAppearedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// Every day was claimed and a new streak begins.
struct DailyRewardCycleRestartedEvent : framework::IEvent {
    HF_EVENT_BODY(DailyRewardCycleRestartedEvent)
};
HF_TYPE(DailyRewardCycleRestartedEvent, "Survival.DailyReward.DailyRewardCycleRestartedEvent",
        HF_BASES(framework::IEvent), .module = "Game")

// The claim of the last open day completed the cycle.
struct DailyRewardCycleCompletedEvent : framework::IEvent {
    HF_EVENT_BODY(DailyRewardCycleCompletedEvent)
};
HF_TYPE(DailyRewardCycleCompletedEvent, "Survival.DailyReward.DailyRewardCycleCompletedEvent",
        HF_BASES(framework::IEvent), .module = "Game")

// A day was claimed: the claimed item's name, the 1-based day, and whether the
// reward went to the mail.
struct DailyRewardClaimedEvent : framework::IEvent {
    HF_EVENT_BODY(DailyRewardClaimedEvent)
    DailyRewardClaimedEvent(std::string reward = {}, std::int32_t day = 0, bool toMail = false)
        : Reward(std::move(reward)), Day(day), ToMail(toMail) {}
    std::string Reward;
    std::int32_t Day;
    bool ToMail;
};
HF_TYPE(DailyRewardClaimedEvent, "Survival.DailyReward.DailyRewardClaimedEvent", HF_BASES(framework::IEvent),
        .module = "Game")

// The daily reward window closed; whether a reward was taken while it was open.
struct DailyRewardWindowClosedEvent : framework::IEvent {
    HF_EVENT_BODY(DailyRewardWindowClosedEvent)
    explicit DailyRewardWindowClosedEvent(bool isRewardTaken = false) : IsRewardTaken(isRewardTaken) {}
    bool IsRewardTaken;
};
HF_TYPE(DailyRewardWindowClosedEvent, "Survival.DailyReward.DailyRewardWindowClosedEvent",
        HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game
