#pragma once
#include <cstdint>

#include "platform/runtime/DateTime.h"

namespace services {

// Conversions between date-times and the time service's millisecond counts.
struct TimeConversions {
    // Milliseconds of (value − 1970-01-01), whatever the value's kind: a local
    // reading gives local milliseconds.
    static std::int64_t ToUnixMs(platform::DateTime value);
    // 1970-01-01 (Utc) plus the milliseconds.
    static platform::DateTime FromUnixMs(std::int64_t milliseconds);
    static std::int64_t SecondsToMs(double seconds);
    // The same date at 00:00, labelled Utc.
    static platform::DateTime StartOfDay(platform::DateTime value);
};

} // namespace services
