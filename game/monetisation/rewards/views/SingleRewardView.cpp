#include "game/monetisation/rewards/views/SingleRewardView.h"

namespace game {

void SingleRewardView::InitializeReward(std::int32_t rewardId, std::int32_t offerId) {
    AbstractRewardsUIElement::InitializeReward(rewardId, offerId);
    const RewardProvider* rewards = Rewards();
    if (RewardUIElement* view = slot.Get(); view && rewards && !rewards->GetRewardItems(rewardId).empty())
        view->Initialize(rewardId, 0, offerId);
}

}  // namespace game
