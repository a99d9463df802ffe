/*
 * Looks up the current store on each call and forwards the question to it, keeping no pointer
 * between calls. A caller can't tell the 0 of a missing store from a real count of 0.
 */
#include "game/progression/quests/GameTaskStatistics.h"

#include "game/core/statistics/CraftStatisticsController.h"
#include "game/core/statistics/StatisticManager.h"

namespace game {

std::int32_t GameTaskStatistics::RepairedCount(const std::string& itemId) const {
    const StatisticManager* statistics = StatisticManager::Current();
    return statistics ? statistics->GetRepairedCount(itemId) : 0;
}

std::int32_t GameTaskStatistics::BenchLevel(const std::string& workbenchId) const {
    const CraftStatisticsController* crafts = CraftStatisticsController::Current();
    return crafts ? crafts->GetWorkbenchLevel(workbenchId) : 0;
}

std::int32_t GameTaskStatistics::GetCrafted(const std::string& workbenchId, std::uint32_t itemId) const {
    const CraftStatisticsController* crafts = CraftStatisticsController::Current();
    // Either the controller or its model may be null; both cases read as 0.
    const CraftStatisticsModel* model = crafts ? crafts->GetModel() : nullptr;
    return model ? model->GetCrafted(workbenchId, static_cast<std::int32_t>(itemId)) : 0;
}

} // namespace game
