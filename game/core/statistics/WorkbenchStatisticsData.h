#pragma once
// Crafted items per workbench: {"WorkbenchStatisticData": {"<bench id>": {"Counts":
// {"<item id>": n, "-1": total}}}}. Every craft is counted under its workbench
// and a second time under ALL_BENCHES, so ("ALL_BENCHES", -1) is the grand total.

#include <cstdint>
#include <map>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct CraftedCounts {
    static constexpr std::int32_t kTotal = -1;
    // Item id -> crafted count; kTotal holds the sum over the bench's items.
    std::map<std::int32_t, std::int32_t> Counts;
};
HF_RECORD(CraftedCounts, Counts)

struct WorkbenchStatisticsData {
    static constexpr const char* ALL_BENCHES = "ALL_BENCHES";

    std::map<std::string, CraftedCounts> WorkbenchStatisticData;

    // Under the workbench and under ALL_BENCHES.
    void AddWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId, std::int32_t crafted);
    void AddWorkbenchCraftedHandler(const std::string& workbenchId, std::int32_t itemId, std::int32_t crafted);
    // 0 when the workbench or the id is absent; itemId kTotal gives the bench's total.
    std::int32_t GetCrafted(const std::string& workbenchId, std::int32_t itemId) const;
};
HF_RECORD(WorkbenchStatisticsData, WorkbenchStatisticData)
HF_TYPE(WorkbenchStatisticsData, "Survival.Crafting.Statistics.WorkbenchStatisticsData",
        HF_NO_BASES, .module = "Game")

} // namespace game
