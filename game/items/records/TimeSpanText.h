#pragma once
// The short general text of a time span, as the analytics records carry
// durations: [-][d:]h:mm:ss[.fffffff] with hours without a leading zero, a
// fraction (trailing zeros dropped) only when it is not zero and days only
// when there are any. 1 h 2 min 3.5 s gives "1:02:03.5".

#include <cstdint>
#include <string>

namespace game {

// 100-nanosecond ticks per millisecond.
inline constexpr std::int64_t kTicksPerMillisecond = 10000;

std::string TimeSpanText(std::int64_t ticks);
inline std::string TimeSpanTextFromMilliseconds(std::int64_t milliseconds) {
    return TimeSpanText(milliseconds * kTicksPerMillisecond);
}

}  // namespace game
