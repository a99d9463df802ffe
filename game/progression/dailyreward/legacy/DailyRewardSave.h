#pragma once
// One saved reward slot of the older daily reward: the item and how many, kept
// in the preferences under "DailyReward_ID_<index>" and
// "DailyReward_Amount_<index>". A slot never saved reads item 0, amount 0.

#include <cstdint>
#include <string>

#include "platform/runtime/TypeInfo.h"

namespace platform {
class Sprite;
}

namespace game {

struct DailyRewardSave {
    static constexpr const char* kIdKey = "DailyReward_ID_";
    static constexpr const char* kAmountKey = "DailyReward_Amount_";

    std::int32_t itemID = 0;
    std::int32_t amount = 0;

    static DailyRewardSave Load(int index);
    void Save(int index) const;
    // The item's icon from the item catalogue; null for an item it does not list
    // (item 0 of an empty slot among them) or without a catalogue.
    const platform::Sprite* Icon() const;

    bool operator==(const DailyRewardSave&) const = default;
};
HF_TYPE(DailyRewardSave, "Survival.DailyReward.DailyRewardSave", HF_NO_BASES, .module = "Game")

}  // namespace game
