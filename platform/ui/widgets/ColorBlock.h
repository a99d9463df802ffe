#pragma once
// The tints a selectable's target graphic takes in each of its states, times
// colorMultiplier, faded over fadeDuration seconds of real time. The tint
// multiplies the graphic's own colour when it is drawn, so a button keeps the
// colour its scene gives it while normal (white leaves it as it is).

#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"

namespace platform {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.95f, 0.95f, 0.95f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.95f, 0.95f, 0.95f, 1};
    // Greyed and half transparent: a switched-off control reads as unavailable.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

HF_RECORD(ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor, colorMultiplier,
          fadeDuration)

}  // namespace platform
