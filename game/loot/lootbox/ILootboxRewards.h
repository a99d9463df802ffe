#pragma once
// Where the items won from a loot box are paid: the rewards controller answers
// it among the scene's controllers.

#include <string>

#include "game/items/RewardRows.h"

namespace game {

class ILootboxRewards {
public:
    virtual void AddRewardItem(const RewardItem& rewardItem, const std::string& source) = 0;

protected:
    ~ILootboxRewards() = default;
};

} // namespace game
