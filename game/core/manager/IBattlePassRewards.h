#pragma once
// The battle pass's reward side: the rewards controller finds it in the
// controller registry and sends it the battle pass reward actions (levels,
// experience, the premium track).

#include <cstdint>

namespace game {

class IBattlePassRewards {
public:
    virtual ~IBattlePassRewards() = default;
    virtual void AddLevels(std::int32_t levels) = 0;
    virtual void AddExperience(std::int32_t experience) = 0;
    virtual void SetActivePremium() = 0;
};

}  // namespace game
