/*
 * Adds crafted items to two tables of the same shape, one saved and one for the session, and reads
 * either back. Each table is keyed by workbench and then by item, with running totals kept beside
 * the single counts so that reading a total is one lookup and no summing.
 */
#include "game/core/statistics/CraftStatisticsModel.h"

#include "framework/models/ModelManager.h"
#include "game/core/statistics/WorkbenchesModel.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::WorkbenchStatisticsData);

namespace game {

void WorkbenchStatisticsData::AddWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId,
                                                  std::int32_t crafted) {
    AddWorkbenchCraftedHandler(workbenchId, itemId, crafted);
    // The second entry keeps the sum over the benches. Crafting 2 of item 7 at one bench raises
    // four counts by 2: item 7 and the total under that bench, and the same two under ALL_BENCHES.
    AddWorkbenchCraftedHandler(ALL_BENCHES, itemId, crafted);
}

void WorkbenchStatisticsData::AddWorkbenchCraftedHandler(const std::string& workbenchId, std::int32_t itemId,
                                                         std::int32_t crafted) {
    // Indexing creates a missing entry, so the first craft at a bench needs no preparation.
    CraftedCounts& counts = WorkbenchStatisticData[workbenchId];
    counts.Counts[itemId] += crafted;
    // The total shares the table with the item ids, so GetCrafted with kTotal as the item gives
    // the bench's total.
    counts.Counts[CraftedCounts::kTotal] += crafted;
}

std::int32_t WorkbenchStatisticsData::GetCrafted(const std::string& workbenchId, std::int32_t itemId) const {
    // Looked up with find, so that asking about an unknown bench or item adds no empty entry to
    // the saved record.
    auto bench = WorkbenchStatisticData.find(workbenchId);
    if (bench == WorkbenchStatisticData.end()) return 0;
    auto count = bench->second.Counts.find(itemId);
    return count == bench->second.Counts.end() ? 0 : count->second;
}

void CraftStatisticsModel::Initialize() {
    // Without a model manager the pointer stays null, and users of Workbenches must test for that.
    if (framework::ModelManager* models = GetModelManager()) workbenches_ = &models->GetOrCreate<WorkbenchesModel>();
}

void CraftStatisticsModel::AddWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId,
                                               std::int32_t crafted) {
    // Both copies must be raised together here; InjectData replaces only the saved one, so the
    // session counts survive a load.
    saved_.AddWorkbenchCrafted(workbenchId, itemId, crafted);
    session_.AddWorkbenchCrafted(workbenchId, itemId, crafted);
}

std::int32_t CraftStatisticsModel::GetCrafted(const std::string& workbenchId, std::int32_t itemId) const {
    return saved_.GetCrafted(workbenchId, itemId);
}

std::int32_t CraftStatisticsModel::GetSessionCrafted(const std::string& workbenchId, std::int32_t itemId) const {
    return session_.GetCrafted(workbenchId, itemId);
}

} // namespace game
