#pragma once
// Holds the EnemyTrackingConfig rows the balance injector hands over.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/player/tracking/EnemyTrackingConfig.h"

namespace game {

class EnemyTrackingModel : public framework::SceneModel, public framework::IBalanceHandler<EnemyTrackingConfig> {
    HF_TYPE_BODY(EnemyTrackingModel)
public:
    void InjectBalance(std::vector<EnemyTrackingConfig> rows) override { rows_ = std::move(rows); }
    const std::vector<EnemyTrackingConfig>& Rows() const { return rows_; }

private:
    std::vector<EnemyTrackingConfig> rows_;
};
HF_TYPE(EnemyTrackingModel, "Scripts.EnemyTracking.Models.EnemyTrackingModel", HF_BASES(framework::SceneModel),
        .module = "Game")

} // namespace game
