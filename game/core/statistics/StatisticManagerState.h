#pragma once
// What the player produced and repaired, saved as JSON under "statisticsState":
// CollectedItems (item id -> items produced), RepairedItems (target id ->
// repairs) and Data, a table kept for the stored format that stays empty.

#include <cstdint>
#include <map>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct StatisticManagerState {
    std::map<std::int64_t, std::int32_t> CollectedItems;
    std::map<std::string, std::int32_t> RepairedItems;
    std::map<std::string, std::string> Data;
};
HF_RECORD(StatisticManagerState, CollectedItems, RepairedItems, Data)
HF_TYPE(StatisticManagerState, "Survival.CoreLogic.Statistics.StatisticManagerState", HF_NO_BASES, .module = "Game")

} // namespace game
