#pragma once
// A reward shown through one slot: its first item.

#include "game/monetisation/rewards/views/RewardUIElement.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"

namespace game {

class SingleRewardView : public AbstractRewardsUIElement {
    HF_TYPE_BODY(SingleRewardView)
public:
    platform::WeakRef<RewardUIElement> slot;

    void InitializeReward(std::int32_t rewardId, std::int32_t offerId) override;
};
HF_TYPE(SingleRewardView, "Scripts.Shop.View.SingleRewardView", HF_BASES(AbstractRewardsUIElement), .module = "Game")
HF_RECORD_DERIVED(SingleRewardView, AbstractRewardsUIElement, slot)

}  // namespace game
