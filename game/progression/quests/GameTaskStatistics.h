#pragma once
// The statistics the game's repair and craft tasks read: the repair counts of
// the game core's StatisticManager, and the workbench levels and crafted counts
// of the live CraftStatisticsController. Each look-up finds the live store, so
// it reads 0 while a store is missing (before the game core starts, in a test
// without one, after a cloud restore rebuilt the managers).

#include "game/progression/quests/TaskStatistics.h"

namespace game {

class GameTaskStatistics final : public ITaskStatistics {
public:
    std::int32_t RepairedCount(const std::string& itemId) const override;
    std::int32_t BenchLevel(const std::string& workbenchId) const override;
    std::int32_t GetCrafted(const std::string& workbenchId, std::uint32_t itemId) const override;
};

} // namespace game
