#pragma once
// A reward shown through a fixed list of slots, one per item position: the
// slots the reward fills show its items, the rest are hidden.

#include <vector>

#include "game/monetisation/rewards/views/RewardUIElement.h"
#include "game/monetisation/rewards/views/AbstractRewardsUIElement.h"

namespace game {

class RewardSlotsView : public AbstractRewardsUIElement {
    HF_TYPE_BODY(RewardSlotsView)
public:
    std::vector<platform::WeakRef<RewardUIElement>> slots;

    void InitializeReward(std::int32_t rewardId, std::int32_t offerId) override;
};
HF_TYPE(RewardSlotsView, "Scripts.Shop.View.RewardSlotsView", HF_BASES(AbstractRewardsUIElement), .module = "Game")
HF_RECORD_DERIVED(RewardSlotsView, AbstractRewardsUIElement, slots)

}  // namespace game
