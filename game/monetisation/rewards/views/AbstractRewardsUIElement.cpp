#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"

namespace game {

void AbstractRewardsUIElement::InitializeReward(std::int32_t rewardId, std::int32_t offerId) {
    rewardId_ = rewardId;
    for (const auto& child : childViews)
        if (AbstractRewardsUIElement* view = child.Get()) view->InitializeReward(rewardId, offerId);
}

const RewardProvider* AbstractRewardsUIElement::Rewards() const {
    const RewardsController* controller = IControllerHandler<RewardsController>::GetController();
    return controller ? controller->GetModel() : nullptr;
}

}  // namespace game
