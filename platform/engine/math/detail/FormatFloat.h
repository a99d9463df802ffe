/*
 * Builds bracketed, comma-separated component lists from floats with std::to_chars, which ignores
 * the locale.
 */
#pragma once
// Invariant fixed-point text for the maths types' ToString (never locale based).

#include <charconv>
#include <initializer_list>
#include <string>

namespace platform::detail {

inline void AppendFixed(std::string& out, float value, int decimals = 2) {
    // The largest float has 39 digits before the point, so with sign, point and two decimals it
    // takes 43 characters. Keep decimals at 23 or below to fit.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    out.append(buffer, result.ptr);
}

inline std::string FormatComponents(std::initializer_list<float> values) {
    std::string out = "(";
    bool first = true;
    for (float v : values) {
        if (!first) out += ", ";
        AppendFixed(out, v);
        first = false;
    }
    out += ')';
    return out;
}

} // namespace platform::detail
