#pragma once
// Reduces a pixel size to a small whole-number ratio: Calculate(x, y) returns
// (r, a) with r whole and r / a close to x / y, e.g. (1080, 1920) -> (9, 16),
// (1080, 2160) -> (1, 2), (1536, 2048) -> (3, 4). The screen helpers pass
// (rendering height, rendering width), so the result reads height to width.
//
// A size that is not positive and finite (a minimised window, a headless
// screen without a size) has no ratio: it gives (1, 1) with a warning, rather
// than searching for a multiplier for ever.

#include "platform/engine/math/Vector2.h"

namespace game::screenshape {

struct AspectRatio {
    static platform::Vector2 Calculate(int x, int y);
    static platform::Vector2 Calculate(platform::Vector2 xy);
    // The debug flag changes nothing; the forms exist for callers that pass it.
    static platform::Vector2 Calculate(int x, int y, bool debug);
    static platform::Vector2 Calculate(platform::Vector2 xy, bool debug);

    // The main display's (height, width) ratio.
    static platform::Vector2 OfScreen();
    // True on screens of 2:1 and wider (18:9 counts, 16:9 does not).
    static bool IsTallScreen();
};

}  // namespace game::screenshape
