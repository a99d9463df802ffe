/*
 * Converts time spans, held as a signed 64-bit count of ticks, from floating-point units and to
 * and from text. Formatting splits the unsigned magnitude into days, hours, minutes, seconds and a
 * seven-digit fraction, then writes a standard layout or walks a custom pattern. Parsing reads the
 * same parts from left to right, checks their ranges, and adds them up unsigned before applying
 * the sign. The standard layouts can be read back by the parser.
 */
#include "platform/runtime/TimeSpan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/runtime/Errors.h"

namespace platform {

namespace {

TimeSpan FromUnits(double value, double ticksPerUnit) {
    if (std::isnan(value)) throw ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
    // Rounds to a whole tick, with halves going away from zero, before the range is checked.
    const double ticks = std::round(value * ticksPerUnit);
    // The lower bound, -2^63, fits a 64-bit integer, but the upper, 2^63, does not, so it is
    // excluded. Converting a double outside this range would be undefined behaviour; infinities
    // are refused here too.
    if (!(ticks >= -9.2233720368547758e18 && ticks < 9.2233720368547758e18))
        throw ArgumentError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// The width is a minimum: 5 at width 2 gives "05", and 123 at width 2 is written whole.
void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

[[noreturn]] void ThrowBadFormat() {
    throw FormatError("Input string was not in a correct format.");
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, static_cast<double>(TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, static_cast<double>(TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, static_cast<double>(TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, static_cast<double>(TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return FromUnits(ms, static_cast<double>(TicksPerMillisecond));
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    // Magnitude parts; the minimum value has no positive counterpart, so work unsigned.
    const bool negative = ticks_ < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    // Each quotient counts whole units, and the remainder removes those that belong to the next
    // larger unit. 90061 seconds make 25 hours, hence 1 day and 1 hour, then 1 minute and 1
    // second. Days have no larger unit and keep their full count.
    const auto days = static_cast<std::int64_t>(magnitude / TicksPerDay);
    const auto hours = static_cast<std::int64_t>(magnitude / TicksPerHour % 24);
    const auto minutes = static_cast<std::int64_t>(magnitude / TicksPerMinute % 60);
    const auto seconds = static_cast<std::int64_t>(magnitude / TicksPerSecond % 60);
    const auto fraction = static_cast<std::int64_t>(magnitude % TicksPerSecond);

    std::string out;
    // Days and fraction appear when they are not zero: "02:03:04", or "1.02:03:04.5000000" with
    // both. An empty format means this layout as well.
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (negative) out += '-';
        if (days != 0) {
            out += std::to_string(days);
            out += '.';
        }
        AppendPadded(out, hours, 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (fraction != 0) {
            out += '.';
            AppendPadded(out, fraction, 7);
        }
        return out;
    }
    // The short form separates days with a colon, leaves hours unpadded and trims the fraction:
    // "1:2:03:04.5".
    if (format == "g") {
        if (negative) out += '-';
        if (days != 0) {
            out += std::to_string(days);
            out += ':';
        }
        out += std::to_string(hours);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (fraction != 0) {
            std::string digits;
            // The fraction is not zero here, so trimming stops at a non-zero digit before the
            // string runs empty. Padding comes first because the leading zeros carry its scale.
            AppendPadded(digits, fraction, 7);
            while (digits.back() == '0') digits.pop_back();
            out += '.';
            out += digits;
        }
        return out;
    }
    // The long form writes all parts even when they are zero: "0:02:03:04.0000000".
    if (format == "G") {
        if (negative) out += '-';
        out += std::to_string(days);
        out += ':';
        AppendPadded(out, hours, 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        out += '.';
        AppendPadded(out, fraction, 7);
        return out;
    }
    // Any other single character is refused as an unknown standard format. To use one specifier
    // alone as a custom pattern, put a percent sign before it, as in "%h".
    if (format.size() == 1) ThrowBadFormat();

    // Custom patterns write no sign; a caller that wants one adds it.
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        // A run of the same character is one specifier, and its length is the minimum width: "hh"
        // writes 2 hours as "02".
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        const int width = static_cast<int>(n);
        switch (c) {
            case 'd':
                if (n > 8) ThrowBadFormat();
                AppendPadded(out, days, width);
                break;
            case 'h':
                if (n > 2) ThrowBadFormat();
                AppendPadded(out, hours, width);
                break;
            case 'm':
                if (n > 2) ThrowBadFormat();
                AppendPadded(out, minutes, width);
                break;
            case 's':
                if (n > 2) ThrowBadFormat();
                AppendPadded(out, seconds, width);
                break;
            case 'f':
            case 'F': {
                if (n > 7) ThrowBadFormat();
                // Dropping low digits truncates rather than rounds: 1234567 under "fff" is divided
                // by ten four times and gives "123". The padding then restores leading zeros lost
                // in the division.
                std::int64_t scaled = fraction;
                for (std::size_t k = n; k < 7; ++k) scaled /= 10;
                std::string digits;
                AppendPadded(digits, scaled, width);
                // The capital form also trims trailing zeros, so 5000000 under "FFF" gives "5" and
                // a zero fraction writes nothing.
                if (c == 'F')
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                // Searches for the same kind of quote, so the other kind may stand inside. The
                // index then jumps past the closing quote, and continue skips the run-length step
                // at the bottom, as in the two cases below.
                const auto close = format.find(c, i + 1);
                if (close == std::string_view::npos) ThrowBadFormat();
                out += format.substr(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            // Writes the next character literally, which is how separators get into a pattern
            // without quotes: "hh\:mm".
            case '\\':
                if (i + 1 >= format.size()) ThrowBadFormat();
                out += format[i + 1];
                i += 2;
                continue;
            // Skips itself alone, so the character after it is read as an ordinary specifier.
            case '%':
                if (i + 1 >= format.size()) ThrowBadFormat();
                ++i;
                continue;
            default:
                // Unlike dates, time spans take no unquoted literals.
                ThrowBadFormat();
        }
        i += n;
    }
    return out;
}

namespace {

// Reads 1 to `maxDigits` digits.
bool ReadNumber(std::string_view& text, int maxDigits, std::int64_t& value) {
    int count = 0;
    value = 0;
    // Digits beyond the maximum stay in the text, where the caller's next check trips over them:
    // the minutes of "1:234" leave a "4" behind. The callers' limits of at most eight digits keep
    // the value far from overflow.
    while (!text.empty() && text.front() >= '0' && text.front() <= '9' && count < maxDigits) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++count;
    }
    return count > 0;
}

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // A minus sign must be followed directly by a digit, and a plus sign is not accepted.
    const bool negative = Take(text, '-');
    std::int64_t first = 0;
    // Eight digits are allowed because this may turn out to be days; if it is hours, the range
    // check below refuses more than 23.
    if (!ReadNumber(text, 8, first)) return false;
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    if (text.empty()) {
        days = first;  // a lone number counts days
    } else {
        // "d.h:mm..." or "d:h:mm:ss..." carry days; "h:mm..." does not.
        const auto colons = std::count(text.begin(), text.end(), ':');
        // A first colon is ambiguous, so the number of colons decides: "1:2:3:4" has three and
        // starts with a day, "1:02:03" has two and starts with an hour. In "1.02:03" the point
        // marks the day.
        if (text.front() == '.' || (text.front() == ':' && colons == 3)) {
            text.remove_prefix(1);
            days = first;
            if (!ReadNumber(text, 2, hours)) return false;
        } else {
            hours = first;
        }
        if (!Take(text, ':') || !ReadNumber(text, 2, minutes)) return false;
        if (Take(text, ':')) {
            if (!ReadNumber(text, 2, seconds)) return false;
            if (Take(text, '.')) {
                const std::size_t before = text.size();
                if (!ReadNumber(text, 7, fraction)) return false;
                // Scales the fraction to seven digits by the number of digits read: ".5" used one,
                // so six multiplications give 5000000, while ".05" gives 500000.
                for (std::size_t k = before - text.size(); k < 7; ++k) fraction *= 10;
            }
        }
        // Leftover text fails here, so "1:02x" is refused although its numbers were read.
        if (!text.empty() || hours > 23 || minutes > 59 || seconds > 59) return false;
    }
    // Up to eight digits of days reach past the tick count: add up unsigned, refuse what does not fit.
    std::uint64_t ticks = 0;
    const std::pair<std::int64_t, std::int64_t> parts[] = {
        {days, TicksPerDay}, {hours, TicksPerHour}, {minutes, TicksPerMinute}, {seconds, TicksPerSecond}, {fraction, 1}};
    for (const auto& [count, unit] : parts) {
        std::uint64_t part = 0;
        if (__builtin_mul_overflow(static_cast<std::uint64_t>(count), static_cast<std::uint64_t>(unit), &part) ||
            __builtin_add_overflow(ticks, part, &ticks))
            return false;
    }
    // A negative span may be one tick larger, which lets the minimum value through. The unsigned
    // negation below then wraps to the bit pattern of that minimum.
    const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (ticks > limit) return false;
    // Assigned after all checks have passed, so a failed parse leaves the caller's value as it
    // was.
    out = TimeSpan(negative ? static_cast<std::int64_t>(0 - ticks) : static_cast<std::int64_t>(ticks));
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan value;
    if (!TryParse(text, value))
        throw FormatError("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
    return value;
}

}  // namespace platform
