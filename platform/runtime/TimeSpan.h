#pragma once
// A signed duration counted in 100 ns ticks.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    // Fractions are kept to the nearest tick.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan Zero() { return TimeSpan(); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, each carrying the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        ticks_ += other.ticks_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        ticks_ -= other.ticks_;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "c": [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;
    // "c", "g" ([-][d:]h:mm:ss[.FFFFFFF]), "G" ([-]d:hh:mm:ss.fffffff), or a
    // custom pattern of d, hh, h, mm, m, ss, s, f..fffffff, F..FFFFFFF, with
    // literals quoted or escaped by a backslash ("hh\:mm\:ss"). Throws
    // FormatError("Input string was not in a correct format.") for a bad pattern.
    std::string ToString(std::string_view format) const;

    // The invariant forms "[-]d", "[-][d.]h:mm[:ss[.fffffff]]" (also what "c"
    // and "g" write, with ':' after the days accepted too); white space around
    // allowed. Hours 0-23, minutes and seconds 0-59, up to 7 fraction digits.
    static bool TryParse(std::string_view text, TimeSpan& out);
    // Throws FormatError("String '{0}' was not recognized as a valid TimeSpan.").
    static TimeSpan Parse(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

}  // namespace platform
