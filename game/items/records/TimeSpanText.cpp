/*
 * Turns a tick count into text by peeling off fraction, seconds, minutes and hours with
 * remainders, leaving whole days.
 */
#include "game/items/records/TimeSpanText.h"

#include <cstdio>

namespace game {

std::string TimeSpanText(std::int64_t ticks) {
    constexpr std::int64_t kPerSecond = 10000000;
    std::string text;
    // The magnitude as unsigned, so that the smallest span has one too.
    std::uint64_t rest = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    if (ticks < 0) text = "-";
    const std::uint64_t fraction = rest % kPerSecond;
    rest /= kPerSecond;
    const std::uint64_t seconds = rest % 60;
    rest /= 60;
    const std::uint64_t minutes = rest % 60;
    rest /= 60;
    // Hours wrap at 24 and the rest moves to days: 90061 seconds give 1 day and 1:01:01, written
    // "1:1:01:01".
    const std::uint64_t hours = rest % 24;
    const std::uint64_t days = rest / 24;
    char buffer[64];
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%llu:", static_cast<unsigned long long>(days));
        text += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                  static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
    text += buffer;
    if (fraction != 0) {
        // Padding to seven digits keeps the place value: 500000 ticks become "0500000" and, once
        // trimmed, ".05". Unpadded they would read ".5".
        std::snprintf(buffer, sizeof buffer, "%07llu", static_cast<unsigned long long>(fraction));
        std::string digits = buffer;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}

}  // namespace game
