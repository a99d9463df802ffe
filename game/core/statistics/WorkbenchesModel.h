#pragma once
// The level of every workbench that was upgraded (WorkbenchesData), kept by
// WorkbenchesController and written with the other framework data at the
// next save point. A plain model, made when its controller first asks.

#include <string>

#include "framework/models/Model.h"
#include "framework/state/IDataHandler.h"
#include "game/core/statistics/WorkbenchesData.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class WorkbenchesModel : public framework::Model, public framework::IDataHandler<WorkbenchesData> {
    HF_TYPE_BODY(WorkbenchesModel)
public:
    const WorkbenchesData& Data(framework::DataTag<WorkbenchesData> = {}) const override { return data_; }
    void InjectData(WorkbenchesData data) override { data_ = std::move(data); }
    void StateUpdated() override {}

    // The record of a workbench instance, made empty when absent.
    WorkbenchRecord& RecordOf(const std::string& instanceId) { return data_.WorkbenchData[instanceId]; }

private:
    WorkbenchesData data_;
};
HF_TYPE(WorkbenchesModel, "Survival.Crafting.Statistics.WorkbenchesModel",
        HF_BASES(framework::Model, framework::ISerializable), .module = "Game")

} // namespace game
