/*
 * Hands the bounds straight to the random source; whole numbers from 1 to 4 can give 1, 2 or 3.
 */
#include "ui/general/utility/MinMaxRange.h"

#include "platform/runtime/Random.h"

namespace game::general {

int MinMaxRange::GetRandom() const { return platform::Random::Range(min, max); }

float FMinMaxRange::GetRandom() const { return platform::Random::Range(min, max); }

// One call makes three separate draws, x first.
platform::Vector3 MinMaxVector3::GetRandom() const {
    const float x = platform::Random::Range(min.x, max.x);
    const float y = platform::Random::Range(min.y, max.y);
    const float z = platform::Random::Range(min.z, max.z);
    return {x, y, z};
}

}  // namespace game::general
