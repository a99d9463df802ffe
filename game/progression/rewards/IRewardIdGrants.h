#pragma once
// Where a reward config is paid by its id: the rewards controller answers it
// among the scene's controllers, for the features below it that grant rewards.

#include <cstdint>
#include <string>

namespace game {

class IRewardIdGrants {
public:
    // Pays the config of the id once; an id no config has is logged there.
    virtual void GrantRewardById(std::int32_t rewardId, const std::string& source) = 0;
    virtual bool HasReward(std::int32_t rewardId) const = 0;

protected:
    ~IRewardIdGrants() = default;
};

} // namespace game
