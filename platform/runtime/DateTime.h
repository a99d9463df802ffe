#pragma once
// Calendar dates and times: 100 ns ticks since 0001-01-01 00:00 (proleptic
// Gregorian) plus a kind saying whether the ticks are UTC, local or
// unspecified. The default value is MinValue. Comparisons look at ticks only,
// whatever the kinds. Local time is UTC plus the DeviceClock's offset.
//
// The 64-bit binary form the saves use (ToBinary/FromBinary):
//   Unspecified  ticks
//   Utc          ticks | 2^62
//   Local        UTC ticks (plus 2^62 when negative) | 2^63, a negative number
// Reading a local value converts back with the current offset, so the local
// time round-trips on one device.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/TimeSpan.h"

namespace platform {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws ArgumentError outside [MinTicks, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentError for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
        : DateTime(year, month, day, hour, minute, second, 0, kind) {}

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    // Read the DeviceClock.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DayOfWeek GetDayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Each throws ArgumentError when the result leaves the representable range.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the day, clamped to the new month's length.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Utc stays; Local and Unspecified are taken as local.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;

    std::int64_t ToBinary() const;
    // Throws ArgumentError when the ticks leave the representable range.
    static DateTime FromBinary(std::int64_t data);

    // "o" (yyyy-MM-ddTHH:mm:ss.fffffffK), "G" (MM/dd/yyyy HH:mm:ss), the other
    // invariant standard formats (d D f F g M O R s t T u Y), or a custom
    // pattern. The invariant "G" is ToString().
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    // The "o" form, fraction optional (1 to 7 digits). With a zone ("Z" or
    // "+hh:mm") the result is converted to Local; without, Unspecified. With
    // `keepUtc`, "Z" gives Utc instead (round-trip kind).
    static bool TryParseRoundTrip(std::string_view text, DateTime& out, bool keepUtc = false);
    // Invariant text: the "o" form as above, "yyyy-MM-dd[ HH:mm[:ss]]", or
    // "M/d/yyyy[ H:mm[:ss]][ AM|PM]". Unspecified unless a zone is given.
    static bool TryParse(std::string_view text, DateTime& out);
    // Exactly `format` (a custom pattern of numeric fields, K/zzz and literals,
    // or "o", "G", "s", "u"). Unspecified unless the pattern reads a zone.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& out);
    // Throw FormatError("String '{0}' was not recognized as a valid DateTime.").
    static DateTime Parse(std::string_view text);
    static DateTime ParseExact(std::string_view text, std::string_view format);

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Milliseconds since 1970-01-01 UTC; Unspecified is taken as local.
std::int64_t ToUnixMilliseconds(DateTime value);
// A Utc DateTime.
DateTime FromUnixMilliseconds(std::int64_t milliseconds);
// The ticks of a Unix millisecond count (UTC).
constexpr std::int64_t UnixMsToTicks(std::int64_t milliseconds) {
    return milliseconds * TimeSpan::TicksPerMillisecond + DateTime::UnixEpochTicks;
}

}  // namespace platform
