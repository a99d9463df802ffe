#pragma once
// The daily reward streak as its views read it: one state per reward day with
// the reward it gives now, its upgraded option and its saved status.

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class IItemBase;

// Saved as its number.
enum class RewardStatus : std::int32_t { Disabled = 0, Active = 1, Missed = 2, Recieved = 3 };

struct DailyRewardInfo {
    std::int32_t ItemId = 0;
    const IItemBase* Item = nullptr;  // the catalogue's definition; null for an unknown id
    std::int32_t Count = 0;
};

struct DailyRewardDayState {
    std::int32_t Index = 0;  // 0-based day of the streak
    // The day's options: the basic reward, then the upgraded one.
    std::vector<DailyRewardInfo> Rewards;
    DailyRewardInfo Reward;  // what a claim gives now
    std::optional<DailyRewardInfo> UpgradedReward;
    RewardStatus Status = RewardStatus::Disabled;
};

}  // namespace game
