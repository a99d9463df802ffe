#pragma once
// The next-day reward's balance row (only the first is used) and its saved data.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct NextDayConfig {
    std::int32_t TimeForActiveReward = 0;  // seconds from the first offer until the reward is due
    std::int32_t OpenWindowQuestId = 0;    // the quest whose collection opens the preview
    std::int32_t ShowRewardId = 0;         // the reward the preview shows
    std::int32_t NextDayRewardId = 0;      // the reward of the next-day mail item
    std::int32_t FirstItemId = 0;          // mailed (one) when the preview opens
};
HF_RECORD(NextDayConfig, TimeForActiveReward, OpenWindowQuestId, ShowRewardId, NextDayRewardId, FirstItemId)
HF_TYPE(NextDayConfig, "Survival.NextDay.NextDayConfig", HF_NO_BASES, .module = "Game")

// Saved under its type's name. feedingTime: the reward time as date-time ticks, 0 until first offered.
struct NextDayRewardData {
    std::int32_t ShowRewardId = 0;
    std::int32_t NextDayRewardId = 0;
    bool FirstMailItemAdded = false;
    std::int64_t feedingTime = 0;
    bool RewardReceived = false;
    bool WindowOpened = false;
    bool QuestCollected = false;
};
HF_RECORD(NextDayRewardData, ShowRewardId, NextDayRewardId, FirstMailItemAdded, feedingTime, RewardReceived,
          WindowOpened, QuestCollected)
HF_TYPE(NextDayRewardData, "Survival.CoreLogic.NextDay.NextDayData", HF_NO_BASES, .module = "Game")

}  // namespace game
