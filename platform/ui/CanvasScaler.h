#pragma once
// Sets its canvas's scale factor: a constant one, or one that follows the
// screen against a reference resolution:
//   scale = 2 ^ lerp(log2(width / ref.x), log2(height / ref.y), matchWidthOrHeight)

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace platform {

class CanvasScaler : public Behaviour {
    HF_TYPE_BODY(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    // The factor for a screen of the given size in pixels.
    float ScaleFor(Vector2 screen) const;
};

HF_TYPE(CanvasScaler, "Platform.UI.CanvasScaler", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(CanvasScaler, uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight)

}  // namespace platform
