#pragma once
// The Next Day event's rewards, a data asset in content/resources: the main
// reward granted when the event's window closes, the rewards the HUD panel
// lists and claims, and a 16-bit setting the manager reads.

#include <cstdint>
#include <vector>

#include "game/progression/rewards/ItemAmountRecord.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class NextDayData : public platform::DataAsset {
    HF_TYPE_BODY(NextDayData)
public:
    static constexpr const char* kResource = "NextDayData";

    std::uint16_t setting = 0;
    ItemAmountRecord mainReward;
    std::vector<ItemAmountRecord> rewards;

    const IItemAmount& MainReward() const { return mainReward; }
    const std::vector<ItemAmountRecord>& Rewards() const { return rewards; }
    std::uint16_t Setting() const { return setting; }
    // The same under the names the manager uses.
    std::uint16_t Duration() const { return setting; }
    const IItemAmount& StartReward() const { return mainReward; }
    const std::vector<ItemAmountRecord>& ChestRewards() const { return rewards; }

    static void RegisterAssetType();
};
HF_TYPE(NextDayData, "Survival.NextDay.NextDayData", HF_BASES(platform::DataAsset), .module = "Game")

}  // namespace game
