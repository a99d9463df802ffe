#pragma once
// The saved form of a paid gathering that has not been collected yet: the
// site, the experience and the drawn items with their ticks. The gathering
// controller keeps it up to date in AutoGatherRewardModel; it is written with every
// other model at the save points, in the same commit as the provisions that
// paid for it, so a restart (or a kill after the last save point) finds the
// reward and the provisions in step.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct AutoGatherPendingItem {
    std::int32_t ItemId = 0;
    std::int32_t Count = 0;
    bool IsChecked = true;

    friend bool operator==(const AutoGatherPendingItem&, const AutoGatherPendingItem&) = default;
};
HF_RECORD(AutoGatherPendingItem, ItemId, Count, IsChecked)

struct AutoGatherPendingReward {
    std::string LocationName;
    std::int32_t Experience = 0;
    std::vector<AutoGatherPendingItem> Items;

    friend bool operator==(const AutoGatherPendingReward&, const AutoGatherPendingReward&) = default;
};
HF_RECORD(AutoGatherPendingReward, LocationName, Experience, Items)

struct AutoGatherData {
    // None while nothing waits to be collected.
    std::optional<AutoGatherPendingReward> Pending;
};
HF_TYPE(AutoGatherData, "Scripts.Map.AutoGather.AutoGatherData", HF_NO_BASES, .module = "Game")
HF_RECORD(AutoGatherData, Pending)

} // namespace game
