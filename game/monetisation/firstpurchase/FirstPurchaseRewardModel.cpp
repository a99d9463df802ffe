#include "game/monetisation/firstpurchase/FirstPurchaseRewardModel.h"

#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"

namespace game {

const RewardConfig* FirstPurchaseRewardModel::GetReward() const {
    for (const RewardConfig& row : rewards_)
        if (row.RewardId == first_purchase::kRewardId) return &row;
    return nullptr;
}

void FirstPurchaseRewardModel::MarkRewarded() {
    data_.IsRewarded = true;
    Serialize();
    OnSerialize.Invoke();
}

} // namespace game
