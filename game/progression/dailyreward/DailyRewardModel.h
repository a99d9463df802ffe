/*
 * Each injection replaces the whole table rather than adding to it, and the rows are read back by
 * const reference, so a reader that must outlast the next injection needs its own copy.
 */
#pragma once
// Holds the daily reward's balance rows for its controller.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/progression/dailyreward/DailyRewardConfigs.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class DailyRewardModel : public framework::SceneModel, public framework::IBalanceHandler<DailyRewardConfigs> {
    HF_TYPE_BODY(DailyRewardModel)
public:
    void InjectBalance(std::vector<DailyRewardConfigs> rows) override { rows_ = std::move(rows); }
    const std::vector<DailyRewardConfigs>& DailyRewardConfigsCollection() const { return rows_; }

private:
    std::vector<DailyRewardConfigs> rows_;
};
HF_TYPE(DailyRewardModel, "Survival.DailyReward.DailyRewardModel", HF_BASES(framework::SceneModel), .module = "Game")

}  // namespace game
