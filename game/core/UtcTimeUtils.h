#pragma once
// Conversions between Unix milliseconds and dates, and small time helpers.

#include <cstdint>

#include "platform/runtime/DateTime.h"

namespace game {

struct UtcTimeUtils {
    static platform::DateTime Epoch() { return platform::DateTime::UnixEpoch(); }
    // The date converted to UTC (local and unspecified dates are local time),
    // minus the epoch, in whole milliseconds cut toward zero.
    static std::int64_t ToUnixMilliseconds(platform::DateTime date) { return platform::ToUnixMilliseconds(date); }
    static platform::DateTime FromUnixMilliseconds(std::int64_t ms) { return platform::FromUnixMilliseconds(ms); }
    static std::int64_t SecondsToMilliseconds(std::int64_t seconds) { return seconds * 1000; }
    // 00:00:00 UTC of the date's own year, month and day (no conversion).
    static platform::DateTime DateOnlyUtc(platform::DateTime date) {
        return platform::DateTime::SpecifyKind(date.Date(), platform::DateTimeKind::Utc);
    }
};

} // namespace game
