#pragma once
// Crafted items per workbench, twice: the saved statistics (framework data,
// written at the save points) and a session copy that starts empty at every
// launch and is never saved. It also reaches the workbench levels
// (WorkbenchesModel), taken from the model registry when it initialises.

#include <cstdint>
#include <string>

#include "framework/models/Model.h"
#include "framework/state/IDataHandler.h"
#include "game/core/statistics/WorkbenchStatisticsData.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class WorkbenchesModel;

class CraftStatisticsModel : public framework::Model, public framework::IDataHandler<WorkbenchStatisticsData> {
    HF_TYPE_BODY(CraftStatisticsModel)
public:
    const WorkbenchStatisticsData& Data(framework::DataTag<WorkbenchStatisticsData> = {}) const override {
        return saved_;
    }
    void InjectData(WorkbenchStatisticsData data) override { saved_ = std::move(data); }
    void StateUpdated() override {}

    // Adds to the saved and to the session statistics.
    void AddWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId, std::int32_t crafted);
    std::int32_t GetCrafted(const std::string& workbenchId, std::int32_t itemId) const;
    std::int32_t GetSessionCrafted(const std::string& workbenchId, std::int32_t itemId) const;

    // Null before initialisation.
    WorkbenchesModel* Workbenches() const { return workbenches_; }

protected:
    void Initialize() override;

private:
    WorkbenchStatisticsData saved_;
    WorkbenchStatisticsData session_;
    WorkbenchesModel* workbenches_ = nullptr;
};
HF_TYPE(CraftStatisticsModel, "Survival.Crafting.Statistics.CraftStatisticsModel",
        HF_BASES(framework::Model, framework::ISerializable), .module = "Game")

} // namespace game
