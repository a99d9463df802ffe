#include "game/monetisation/rewards/views/RewardSlotsView.h"

namespace game {

void RewardSlotsView::InitializeReward(std::int32_t rewardId, std::int32_t offerId) {
    AbstractRewardsUIElement::InitializeReward(rewardId, offerId);
    const RewardProvider* rewards = Rewards();
    const std::size_t items = rewards ? rewards->GetRewardItems(rewardId).size() : 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        RewardUIElement* slot = slots[i].Get();
        if (!slot) continue;
        if (i < items) {
            slot->Initialize(rewardId, static_cast<std::int32_t>(i), offerId);
            slot->SetActive(true);
        } else {
            slot->SetActive(false);
        }
    }
}

}  // namespace game
