#pragma once
// The time-span form of balance cells and tables: the invariant text
// "[-][d.]hh:mm[:ss[.fffffff]]" ("1.00:00:00" is one day). A text that does
// not read fails with "TimeSpan :Parse Error: " and the text.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Errors.h"
#include "platform/runtime/TimeSpan.h"

namespace framework {

inline constexpr std::string_view kTimeSpanParseError = "TimeSpan :Parse Error: ";

inline platform::TimeSpan ParseTimeSpanCell(std::string_view text) {
    platform::TimeSpan value;
    if (!platform::TimeSpan::TryParse(text, value))
        throw platform::FormatError(std::string(kTimeSpanParseError) + std::string(text));
    return value;
}

// A number of whole seconds.
inline platform::TimeSpan TimeSpanFromSecondsCell(std::int64_t seconds) {
    return platform::TimeSpan(seconds * platform::TimeSpan::TicksPerSecond);
}

} // namespace framework
