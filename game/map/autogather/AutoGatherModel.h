#pragma once
// The balance of gathering from afar, each table kept as a list in table
// order (the waiting result's record is AutoGatherRewardModel's).
//
// The rows are checked once when the model initialises; each problem is logged
// naming table, row and field: a negative weight counts as 0, ExperienceMax
// below ExperienceMin reads as ExperienceMin, a repeated LocationName keeps its
// first row (FindConfig finds that one), and a site whose drop list has no
// item rows is reported (its gatherings give experience only).

#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/map/autogather/AutoGatherRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AutoGatherModel : public framework::SceneModel,
                        public framework::IBalanceHandler<AutoGatherConfig>,
                        public framework::IBalanceHandler<AutoGatherItemGeneratorConfig>,
                        public framework::IBalanceHandler<AutoGatherCellGeneratorConfig> {
    HF_TYPE_BODY(AutoGatherModel)
public:
    void InjectBalance(std::vector<AutoGatherConfig> rows) override { Configs = std::move(rows); }
    void InjectBalance(std::vector<AutoGatherItemGeneratorConfig> rows) override { ItemRows = std::move(rows); }
    void InjectBalance(std::vector<AutoGatherCellGeneratorConfig> rows) override { CellRows = std::move(rows); }

    // The first row of the location id, or null.
    const AutoGatherConfig* FindConfig(const std::string& locationId) const;
    // New lists of the drop list's rows, in table order.
    std::vector<AutoGatherCellGeneratorConfig> CellConfigs(const std::string& dropName) const;
    std::vector<AutoGatherItemGeneratorConfig> ItemConfigs(const std::string& dropName) const;

    // The load check above (run by Initialize).
    void CheckRows();

    std::vector<AutoGatherConfig> Configs;
    std::vector<AutoGatherItemGeneratorConfig> ItemRows;
    std::vector<AutoGatherCellGeneratorConfig> CellRows;

protected:
    void Initialize() override { CheckRows(); }
};
HF_TYPE(AutoGatherModel, "Scripts.Map.AutoGather.AutoGatherModel", HF_BASES(framework::SceneModel),
        .module = "Game")

} // namespace game
