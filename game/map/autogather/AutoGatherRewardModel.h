#pragma once
// The saved record of the gathering result waiting to be collected. A plain
// model of the model registry, made by the first gathering controller that
// asks for it and kept for the game's run: the map scene comes and goes, and
// a scene model would be loaded again from the last save point each time the
// map opens, bringing back a result already collected or losing one paid for
// since. Written with every other model at the save points.

#include <optional>

#include "framework/models/Model.h"
#include "framework/state/IDataHandler.h"
#include "game/map/autogather/AutoGatherData.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class AutoGatherRewardModel : public framework::Model, public framework::IDataHandler<AutoGatherData> {
    HF_TYPE_BODY(AutoGatherRewardModel)
public:
    const AutoGatherData& Data(framework::DataTag<AutoGatherData>) const override { return data_; }
    void InjectData(AutoGatherData data) override { data_ = std::move(data); }
    void StateUpdated() override {}

    const std::optional<AutoGatherPendingReward>& Pending() const { return data_.Pending; }
    void SetPending(std::optional<AutoGatherPendingReward> pending) { data_.Pending = std::move(pending); }

private:
    AutoGatherData data_;
};
HF_TYPE(AutoGatherRewardModel, "Scripts.Map.AutoGather.AutoGatherRewardModel",
        HF_BASES(framework::Model, framework::ISerializable), .module = "Game")

} // namespace game
