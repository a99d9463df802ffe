#pragma once
// The device's wall clock and time zone, injectable for tests. By default "now"
// is the system clock and the local offset is the system's current UTC offset
// (one fixed offset: no daylight-saving changes within a run). Tests fix either
// with ScopedDeviceClock. Thread-safe.

#include <optional>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace platform {

class DeviceClock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    // Local time minus UTC.
    static TimeSpan LocalOffset();

    // nullopt returns to the system's value.
    static void SetLocalOffset(std::optional<TimeSpan> offset);
    // Freezes "now" at a UTC instant; nullopt returns to the system clock.
    static void SetUtcNow(std::optional<DateTime> utcNow);
    // Moves a frozen "now"; throws InvalidOperationError when not frozen.
    static void Advance(TimeSpan span);

private:
    friend class ScopedDeviceClock;
    static std::optional<TimeSpan> OffsetOverride();
    static std::optional<DateTime> NowOverride();
};

// Sets the offset and (optionally) a frozen now, restoring the previous
// settings when it ends.
class ScopedDeviceClock {
public:
    explicit ScopedDeviceClock(TimeSpan localOffset, std::optional<DateTime> utcNow = std::nullopt);
    ~ScopedDeviceClock();
    ScopedDeviceClock(const ScopedDeviceClock&) = delete;
    ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

private:
    std::optional<TimeSpan> previousOffset_;
    std::optional<DateTime> previousNow_;
};

}  // namespace platform
