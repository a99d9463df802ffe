#pragma once
// What a loot box inside a reward holds: when the reward's item at the given
// index adds a loot box, the held row shows the items of the box's own
// reward (the item's name is that reward's id). Any other item empties the
// row, so a reused cell never keeps the contents of another lot's box.

#include <cstdint>

#include "game/monetisation/rewards/views/RewardUIElement.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class RewardsUIElement;

class UnpackLootboxRewardUIElement : public RewardUIElement {
    HF_TYPE_BODY(UnpackLootboxRewardUIElement)
public:
    platform::WeakRef<RewardsUIElement> rewards;

    void Initialize(std::int32_t rewardId, std::int32_t index, std::int32_t offerId) override;
    // The reward inside the box last shown, or -1.
    std::int32_t BoxRewardId() const { return boxRewardId_; }

protected:
    // The held row sits below this panel, out of its cell's reach: it is bound here.
    void Inject() override;

private:
    std::int32_t boxRewardId_ = -1;
};
HF_TYPE(UnpackLootboxRewardUIElement, "Scripts.Shop.View.UnpackLootboxRewardUIElement", HF_BASES(RewardUIElement),
        .module = "Game")
HF_RECORD_DERIVED(UnpackLootboxRewardUIElement, RewardUIElement, rewards)

}  // namespace game
