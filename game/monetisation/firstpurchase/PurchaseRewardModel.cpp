/*
 * Decides from injected rows, saved data and a balance constant whether the reward is due, and
 * stores that it was paid.
 */
#include "game/monetisation/firstpurchase/PurchaseRewardModel.h"

#include "framework/models/ModelManager.h"
#include "game/core/manager/ConstantsModel.h"
#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"

namespace game {

bool PurchaseRewardModel::CanGiveFirstPurchaseReward() const {
    const framework::ModelManager* models = GetModelManager();
    const ConstantsModel* constants = models ? models->Get<ConstantsModel>() : nullptr;
    // Without a model manager or constants model the answer is false.
    return constants && constants->ReadConfigValue<bool>(kConstant);
}

// The pointer aims into rewards_, so it is valid only until InjectBalance replaces the rows.
const RewardConfig* PurchaseRewardModel::GetReward() const {
    for (const RewardConfig& row : rewards_)
        if (row.RewardId == first_purchase::kRewardId) return &row;
    return nullptr;
}

void PurchaseRewardModel::MarkRewarded() {
    data_.IsRewarded = true;
    Serialize();
    stateChanged.Invoke();
}

} // namespace game
