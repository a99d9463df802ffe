#pragma once
// A balance row: the indicator view an enemy type is shown with. The first
// row is the default for types without a row of their own.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct EnemyTrackingConfig {
    std::int32_t MobID = 0;
    std::string ViewID;
};
HF_RECORD(EnemyTrackingConfig, MobID, ViewID)
HF_TYPE(EnemyTrackingConfig, "Scripts.EnemyTracking.Controllers.EnemyTrackingConfig", HF_NO_BASES, .module = "Game")

} // namespace game
