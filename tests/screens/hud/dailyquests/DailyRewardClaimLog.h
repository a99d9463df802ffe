#pragma once
// The points of each daily reward tier paid, in order, as the bus announces them.

#include <cstdint>
#include <vector>

#include "game/progression/dailyquests/DailyQuestEvents.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace dailyquesttest {

class DailyRewardClaimLog : public platform::Object {
    HF_TYPE_BODY(DailyRewardClaimLog)
public:
    std::vector<std::int32_t> points;
    void On(const game::DailyRewardClaimed& e) { points.push_back(e.Points); }
};
HF_TYPE(DailyRewardClaimLog, "Tests.DailyQuests.DailyRewardClaimLog", HF_BASES(platform::Object), .module = "Tests")

}  // namespace dailyquesttest
