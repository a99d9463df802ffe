/*
 * Searches for the smallest multiplier that turns the quotient of two sizes into a whole number,
 * to two decimals. The other overloads and the screen helpers end in the Vector2 form of
 * Calculate, which also turns away sizes without a ratio.
 */
#include "ui/screenshape/AspectRatio.h"

#include <cmath>
#include <string>

#include "platform/engine/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numeric.h"

namespace game::screenshape {

namespace {

// Trims to_string's six decimals for the log: 1080.000000 becomes 1080, and 0.500000 becomes 0.5.
std::string Text(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

platform::Vector2 AspectRatio::Calculate(platform::Vector2 xy) {
    // Written as a negated test so that NaN, which fails every comparison, lands here too.
    if (!(xy.x > 0 && xy.y > 0 && std::isfinite(xy.x) && std::isfinite(xy.y))) {
        platform::Log::Warning("[AspectRatio] size " + Text(xy.x) + " x " + Text(xy.y) +
                               " is not positive; the ratio counts as 1:1");
        return {1, 1};
    }
    const float q = xy.x / xy.y;
    for (int a = 1;; ++a) {
        const double p = static_cast<float>(q * static_cast<float>(a));
        const double r = platform::RoundDecimals(p, 2);
        const int n = platform::CastToInt32(platform::RoundHalfEven(p));
        // Two decimals of tolerance let near ratios end early: 1125 x 2436 gives q = 0.46182, and
        // 13 x q = 6.0037 rounds to 6.00, so the result is (6, 13).
        if (r == static_cast<double>(n)) return {static_cast<float>(r), static_cast<float>(a)};
    }
}

platform::Vector2 AspectRatio::Calculate(int x, int y) {
    return Calculate(platform::Vector2(static_cast<float>(x), static_cast<float>(y)));
}

platform::Vector2 AspectRatio::Calculate(int x, int y, bool) { return Calculate(x, y); }

platform::Vector2 AspectRatio::Calculate(platform::Vector2 xy, bool) { return Calculate(xy); }

platform::Vector2 AspectRatio::OfScreen() { return Calculate(platform::Screen::height(), platform::Screen::width()); }

bool AspectRatio::IsTallScreen() {
    const platform::Vector2 ratio = OfScreen();
    // y holds the width here, so this is width over height; a screen without a size counts as 1:1
    // and is not tall.
    return ratio.y / ratio.x >= 2.0f;
}

}  // namespace game::screenshape
