/*
 * Turns a screen size into a canvas scale factor.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace platform {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // For 1600 x 600 against 800 x 600 the logs are 1 and 0; a match of 0.5 gives 2^0.5, about
    // 1.41.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

}  // namespace platform
