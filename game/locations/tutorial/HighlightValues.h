#pragma once
// What a tutorial hint shows: the elliptic hole in the darkened screen and
// where its bubble and arrow stand, in the mask's canvas units.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace game {

struct HoleValue {
    HoleValue() = default;
    HoleValue(float centerX, float centerY, float semiXValue, float semiYValue)
        : center(centerX, centerY, 0.0f, 0.0f), semiX(semiXValue), semiY(semiYValue) {}
    platform::Vector4 center;
    float semiX = 0.0f;
    float semiY = 0.0f;
};

struct BubbleValue {
    platform::Vector2 imagePosition;
    platform::Vector2 pivot;
    platform::Vector2 arrowPosition;
    float arrowAngle = 0.0f;  // degrees
};

} // namespace game
