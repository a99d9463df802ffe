#pragma once
// The points a kill gives the battle pass, by the mob id the dying enemy
// carries (table "BattlePassMonsters").

#include <cstdint>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/progression/battlepass/BattlePassRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BattlePassMonsterModel : public framework::SceneModel,
                               public framework::IBalanceHandler<BattlePassMonsterConfig> {
    HF_TYPE_BODY(BattlePassMonsterModel)
public:
    void InjectBalance(std::vector<BattlePassMonsterConfig> rows) override { rows_ = std::move(rows); }

    const std::vector<BattlePassMonsterConfig>& BattlepassMonsterConfigs() const { return rows_; }
    // The first row of the mob id in table order; null when none has it.
    const BattlePassMonsterConfig* FindByMobId(std::int32_t mobId) const;

private:
    std::vector<BattlePassMonsterConfig> rows_;
};
HF_TYPE(BattlePassMonsterModel, "Survival.BattlePass.BattlePassMonsterModel", HF_BASES(framework::SceneModel),
        .module = "Game")

}  // namespace game
