#pragma once
// The loot share's balance: what each item is worth to the raiders and the
// reputation a share of some worth pays. Both tables stay empty until the
// balance arrives, and each arrival replaces its table whole.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/progression/raiders/RaiderRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class RaiderShareModel : public framework::SceneModel,
                         public framework::IBalanceHandler<ReputationSalePriceConfig>,
                         public framework::IBalanceHandler<ReputationResultSaleConfig> {
    HF_TYPE_BODY(RaiderShareModel)
public:
    void InjectBalance(std::vector<ReputationSalePriceConfig> rows) override { sale_ = std::move(rows); }
    void InjectBalance(std::vector<ReputationResultSaleConfig> rows) override { result_ = std::move(rows); }

    const std::vector<ReputationSalePriceConfig>& SaleConfig() const { return sale_; }
    const std::vector<ReputationResultSaleConfig>& ResultSaleConfig() const { return result_; }

private:
    std::vector<ReputationSalePriceConfig> sale_;
    std::vector<ReputationResultSaleConfig> result_;
};
HF_TYPE(RaiderShareModel, "Survival.Raiders.RaiderShareModel", HF_BASES(framework::SceneModel), .module = "Game")

}  // namespace game
