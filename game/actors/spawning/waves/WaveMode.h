#pragma once
// The kind of the attack wave that runs last at the home base; stored and compared as an integer.
#include <cstdint>

#include "platform/codec/EnumNames.h"

namespace game {

enum class WaveMode : std::int32_t { Zombie = 0, Raider = 1, None = 2 };
HF_ENUM(WaveMode, Zombie, Raider, None)

} // namespace game
