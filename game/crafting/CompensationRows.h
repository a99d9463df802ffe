#pragma once
// The compensation table (the lowest old level a row applies to and the
// reward it gives) and the compensation model's saved record.

#include <cstdint>

#include "framework/state/ISerializable.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct CompensationConfig {
    std::int32_t Level = 0;
    std::int32_t RewardID = 0;
    bool operator==(const CompensationConfig&) const = default;
};
HF_RECORD(CompensationConfig, Level, RewardID)
HF_TYPE(CompensationConfig, "game.CompensationConfig", HF_NO_BASES, .module = "Game")

// IsCleared: the start-up check has run; IsCompensated: the reward was claimed
// or there was nothing to compensate; CompensationLevel: the old save's level.
struct CompensationData : framework::ISavedData {
    bool IsCompensated = false;
    bool IsCleared = false;
    std::int32_t CompensationLevel = 0;
    bool operator==(const CompensationData&) const = default;
};
HF_RECORD(CompensationData, IsCompensated, IsCleared, CompensationLevel)
HF_TYPE(CompensationData, "Scripts.Compensation.CompensationData", HF_BASES(framework::ISavedData), .module = "Game")

}  // namespace game
