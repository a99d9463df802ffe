#pragma once
// One reward option of a day of the daily reward cycle, a balance row. Rows of
// one Day are that day's options; items are named as in the item catalogue.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct DailyRewardConfigs {
    std::int32_t ID = 0;
    std::int32_t Day = 0;  // 1-based
    std::string ItemId;
    std::int32_t Count = 0;
    std::string ItemImprovedId;
    std::int32_t CountImproved = 0;
};
HF_RECORD(DailyRewardConfigs, ID, Day, ItemId, Count, ItemImprovedId, CountImproved)
HF_TYPE(DailyRewardConfigs, "Survival.DailyReward.DailyRewardConfigs", HF_NO_BASES, .module = "Game")

}  // namespace game
