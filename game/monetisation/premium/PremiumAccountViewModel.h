/*
 * Holds the bonus rows that PremiumAccountViewController turns into entries, with each injection
 * replacing the whole set.
 */
#pragma once
// The premium bonus table as the premium views read it, rows unchanged.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/monetisation/premium/PremiumRecords.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PremiumAccountViewModel : public framework::SceneModel, public framework::IBalanceHandler<PremiumConfig> {
    HF_TYPE_BODY(PremiumAccountViewModel)
public:
    // StatName is not checked here, so a row that PremiumAccountModel refuses would still be
    // listed. Pointers to earlier rows do not outlive this call.
    void InjectBalance(std::vector<PremiumConfig> rows) override { rows_ = std::move(rows); }
    const std::vector<PremiumConfig>& Rows() const { return rows_; }

private:
    std::vector<PremiumConfig> rows_;
};
HF_TYPE(PremiumAccountViewModel, "Scripts.Shop.Premium.PremiumAccountViewModel", HF_BASES(framework::SceneModel),
        .module = "Game")

} // namespace game
