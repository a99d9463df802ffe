#pragma once
// Random ranges drawn from the game's random source: whole numbers with the
// maximum excluded, floats and vectors with both bounds included.

#include "platform/engine/math/Vector3.h"

namespace game::general {

struct MinMaxRange {
    int min = 0;
    int max = 0;
    // min inclusive, max exclusive (min when max <= min).
    int GetRandom() const;
};

struct FMinMaxRange {
    float min = 0;
    float max = 0;
    float GetRandom() const;
};

struct MinMaxVector3 {
    platform::Vector3 min;
    platform::Vector3 max;
    // Each component drawn like FMinMaxRange from the matching components.
    platform::Vector3 GetRandom() const;
};

}  // namespace game::general
