#include "platform/runtime/DateTime.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

constexpr std::int64_t kLocalMask = static_cast<std::int64_t>(0x8000000000000000ull);
constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFFll;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;
constexpr int kKindShift = 62;

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = y / 400;  // year >= 0 here
    const int yoe = y - era * 400;
    const int mp = (month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shift from the 0000-03-01 origin of the algorithm to 0001-01-01.
    return static_cast<std::int64_t>(era) * 146097 + doe - 306;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = z / 146097;
    const auto doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    const int year = static_cast<int>(yoe + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

[[noreturn]] void ThrowUnrepresentable() {
    throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
}

[[noreturn]] void ThrowBadBinary() {
    throw ArgumentError(
        "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
        "DateTime.MaxValue.Ticks.");
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        throw ArgumentError("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw ArgumentError("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentError("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999) throw ArgumentError("Valid values are between 0 and 999, inclusive.");
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    return DeviceClock::UtcNow();
}
DateTime DateTime::Now() {
    return DeviceClock::Now();
}
DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw ArgumentError("Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const auto days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    if (ticks > MaxTicks - ticks_ || ticks < MinTicks - ticks_) ThrowUnrepresentable();
    return DateTime(ticks_ + ticks, kind_);
}

namespace {
// Whole milliseconds, rounded half away from zero, as time additions count them.
std::int64_t ScaledMilliseconds(double value, double millisecondsPerUnit) {
    const double ms = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    if (!(ms > -315537897600000.0 && ms < 315537897600000.0)) ThrowUnrepresentable();
    return static_cast<std::int64_t>(ms);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(ScaledMilliseconds(value, 1) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(ScaledMilliseconds(value, 1000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(ScaledMilliseconds(value, 60000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(ScaledMilliseconds(value, 3600000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(ScaledMilliseconds(value, 86400000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw ArgumentError("Months value must be between +/-120000.");
    const auto date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    int index = date.year * 12 + (date.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    if (year < 1 || year > 9999) ThrowUnrepresentable();
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const std::int64_t utc = ticks_ - DeviceClock::LocalOffset().Ticks();
    // Clamp rather than fail at the ends of the range.
    return DateTime(std::clamp(utc, MinTicks, MaxTicks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const std::int64_t local = ticks_ + DeviceClock::LocalOffset().Ticks();
    return DateTime(std::clamp(local, MinTicks, MaxTicks), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        std::int64_t stored = ticks_ - DeviceClock::LocalOffset().Ticks();
        if (stored < 0) stored += kTicksCeiling;
        return stored | kLocalMask;
    }
    return ticks_ | (static_cast<std::int64_t>(kind_) << kKindShift);
}

DateTime DateTime::FromBinary(std::int64_t data) {
    if ((data & kLocalMask) != 0) {
        std::int64_t ticks = data & kTicksMask;
        // Negative UTC ticks were stored at the top of the range.
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        ticks += DeviceClock::LocalOffset().Ticks();
        // A time just before 0001-01-01 wraps to that day, keeping its time of day.
        if (ticks < 0) ticks += TimeSpan::TicksPerDay;
        if (ticks < MinTicks || ticks > MaxTicks) ThrowBadBinary();
        return DateTime(ticks, DateTimeKind::Local);
    }
    const std::int64_t ticks = data & kTicksMask;
    if (ticks > MaxTicks) ThrowBadBinary();
    return DateTime(ticks, static_cast<DateTimeKind>((data >> kKindShift) & 1));
}

std::int64_t ToUnixMilliseconds(DateTime value) {
    const DateTime utc = value.ToUniversalTime();
    return utc.Ticks() / TimeSpan::TicksPerMillisecond - DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t kMin = -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t kMax = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < kMin || milliseconds > kMax)
        throw ArgumentError("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(UnixMsToTicks(milliseconds), DateTimeKind::Utc);
}

}  // namespace platform
