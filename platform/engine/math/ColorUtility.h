#pragma once
// HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in
// either case) or a colour name such as "red" or "orange" (case-insensitive).
// The stored form, used in saves and settings, is "RRGGBBAA" without '#'.

#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"

namespace platform {

struct ColorUtility final {
    // True and sets color on success; on failure returns false and leaves color unchanged.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Uppercase "RRGGBB" / "RRGGBBAA", each channel clamped and rounded half to even.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

} // namespace platform
