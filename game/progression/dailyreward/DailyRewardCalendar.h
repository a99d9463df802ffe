#pragma once
// The days of the daily reward streak, a data asset in content/resources: per
// day the basic reward and the upgraded one the double button offers.

#include <cstdint>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct DailyRewardCalendarDay {
    std::int32_t Item = 0;
    std::int32_t Count = 0;
    std::int32_t UpgradeItem = 0;
    std::int32_t UpgradeCount = 0;
};

class DailyRewardCalendar : public platform::DataAsset {
    HF_TYPE_BODY(DailyRewardCalendar)
public:
    static constexpr const char* kResource = "DailyRewardCalendar";
    std::vector<DailyRewardCalendarDay> days;
    static void RegisterAssetType();
};
HF_TYPE(DailyRewardCalendar, "Survival.DailyReward.DailyRewardCalendar", HF_BASES(platform::DataAsset),
        .module = "Game")

}  // namespace game
