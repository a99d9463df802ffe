#pragma once
// A location's copy of the enemy-tracking balance rows: the balance injector
// hands it the EnemyTrackingConfig table when its object wakes; until then
// the list is empty.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/player/tracking/EnemyTrackingConfig.h"

namespace game {

class EnemyTrackingSettings : public framework::SceneModel, public framework::IBalanceHandler<EnemyTrackingConfig> {
    HF_TYPE_BODY(EnemyTrackingSettings)
public:
    void InjectBalance(std::vector<EnemyTrackingConfig> rows) override { rows_ = std::move(rows); }
    const std::vector<EnemyTrackingConfig>& Rows() const { return rows_; }

private:
    std::vector<EnemyTrackingConfig> rows_;
};
HF_TYPE(EnemyTrackingSettings, "Survival.Locations.EnemyTrackingSettings", HF_BASES(framework::SceneModel),
        .module = "Game")

} // namespace game
