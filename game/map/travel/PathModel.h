#pragma once
// The pricing rows of the world map's trips, one per manner of travel.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/map/travel/PathRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PathModel : public framework::SceneModel, public framework::IBalanceHandler<CalculateWayConfig> {
    HF_TYPE_BODY(PathModel)
public:
    void InjectBalance(std::vector<CalculateWayConfig> rows) override { rows_ = std::move(rows); }
    const std::vector<CalculateWayConfig>& Rows() const { return rows_; }
    // The one row of the move type; none or several throw InvalidOperationError.
    const IPathConfig& GetConfig(MoveType type) const;

private:
    std::vector<CalculateWayConfig> rows_;
};
HF_TYPE(PathModel, "Scripts.Map.MVC.Model.Path.PathModel", HF_BASES(framework::SceneModel), .module = "Game")

} // namespace game
