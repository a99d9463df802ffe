#include "services/time/TimeConversions.h"

#include "platform/runtime/Numeric.h"

namespace services {

std::int64_t TimeConversions::ToUnixMs(platform::DateTime value) {
    double ms = static_cast<double>(value.Ticks() - platform::DateTime::UnixEpochTicks) /
                static_cast<double>(platform::TimeSpan::TicksPerMillisecond);
    return platform::CastToInt64(ms);
}

platform::DateTime TimeConversions::FromUnixMs(std::int64_t milliseconds) {
    return platform::DateTime::UnixEpoch().AddTicks(milliseconds * platform::TimeSpan::TicksPerMillisecond);
}

std::int64_t TimeConversions::SecondsToMs(double seconds) { return platform::CastToInt64(seconds * 1000.0); }

platform::DateTime TimeConversions::StartOfDay(platform::DateTime value) {
    return platform::DateTime(value.Date().Ticks(), platform::DateTimeKind::Utc);
}

} // namespace services
