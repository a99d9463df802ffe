#pragma once
// The side one strike of the home zombie wave comes from.
#include <cstdint>

#include "platform/codec/EnumNames.h"

namespace game {

enum class WaveDirection : std::int32_t { FromTop = 0, FromBottom = 1, FromRight = 2, FromLeft = 3 };
HF_ENUM(WaveDirection, FromTop, FromBottom, FromRight, FromLeft)

// Declared beside the wave directions; nothing uses it.
enum class MoveDirection : std::int32_t { Up = 0, Left = 1, Right = 2, Down = 3 };

} // namespace game
