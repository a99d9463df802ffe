#include "game/monetisation/compensation/CompensationController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/crafting/RewardProvider.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "platform/runtime/Log.h"

namespace game {

// The rewards controller registers with the shop, after this one: it is looked up when first needed.
RewardsController* CompensationController::Rewards() const {
    if (!rewards_)
        if (framework::ControllersManager* controllers = GetControllersManager())
            for (RewardsController* found : controllers->GetAll<RewardsController>()) rewards_ = found;
    return dynamic_cast<RewardsController*>(rewards_.Get());
}

bool CompensationController::IsCompensated() const {
    const CompensationModel* model = GetModel();
    return !model || model->Data().IsCompensated;
}

RewardConfig CompensationController::GetCompensationReward() const {
    const CompensationModel* model = GetModel();
    const RewardsController* rewards = Rewards();
    const RewardProvider* provider = rewards ? rewards->GetModel() : nullptr;
    if (!model || !provider) return {};
    return provider->GetPivot(model->FindConfig(model->Data().CompensationLevel).RewardID);
}

void CompensationController::Compensate() {
    CompensationModel* model = GetModel();
    if (!model || model->Data().IsCompensated) return;
    if (RewardsController* rewards = Rewards()) {
        rewards->GrantReward(GetCompensationReward(), kSource);
    } else {
        platform::Log::Error(std::string(CompensationModel::kTag) + " No rewards controller: the reward waits");
        return;
    }
    model->SetCompensated();
}

}  // namespace game
