#pragma once
// The four stages of a day, in the order they come; stored and compared as integers.
#include <cstdint>

#include "platform/codec/EnumNames.h"

namespace game {

enum class DayStage : std::int32_t { Dawn = 0, Day = 1, Dusk = 2, Night = 3 };
HF_ENUM(DayStage, Dawn, Day, Dusk, Night)

} // namespace game
