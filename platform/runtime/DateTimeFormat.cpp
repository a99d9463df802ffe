// Text forms of DateTime: invariant standard formats, custom patterns, and
// parsing of the same.

#include <array>
#include <climits>
#include <optional>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace platform {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

[[noreturn]] void ThrowBadFormat() {
    throw FormatError("Input string was not in a correct format.");
}

void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

void AppendOffset(std::string& out, TimeSpan offset, int style) {
    const std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    out += minutes < 0 ? '-' : '+';
    if (style == 1) {
        out += std::to_string(magnitude / 60);
        return;
    }
    AppendPadded(out, magnitude / 60, 2);
    if (style >= 3) {
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
    }
}

int RunLength(std::string_view format, std::size_t i) {
    std::size_t j = i;
    while (j < format.size() && format[j] == format[i]) ++j;
    return static_cast<int>(j - i);
}

// The pattern of a one-letter standard format, and whether it shows UTC.
std::optional<std::string_view> StandardPattern(char c, bool& toUtc) {
    toUtc = false;
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            toUtc = true;
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            toUtc = true;
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U':
            toUtc = true;
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return std::nullopt;
    }
}

std::string FormatCustom(const DateTime& value, std::string_view format) {
    std::string out;
    const int year = value.Year();
    const int month = value.Month();
    const int day = value.Day();
    const std::int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int n = RunLength(format, i);
        switch (c) {
            case 'y':
                if (n <= 2)
                    AppendPadded(out, year % 100, n);
                else
                    AppendPadded(out, year, n);
                break;
            case 'M':
                if (n <= 2)
                    AppendPadded(out, month, n);
                else
                    out += n == 3 ? kMonths[month - 1].substr(0, 3) : kMonths[month - 1];
                break;
            case 'd':
                if (n <= 2) {
                    AppendPadded(out, day, n);
                } else {
                    auto name = kDays[static_cast<int>(value.GetDayOfWeek())];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'H':
                AppendPadded(out, value.Hour(), std::min(n, 2));
                break;
            case 'h':
                AppendPadded(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, std::min(n, 2));
                break;
            case 'm':
                AppendPadded(out, value.Minute(), std::min(n, 2));
                break;
            case 's':
                AppendPadded(out, value.Second(), std::min(n, 2));
                break;
            case 'f':
            case 'F': {
                if (n > 7) ThrowBadFormat();
                std::int64_t scaled = fraction;
                for (int k = n; k < 7; ++k) scaled /= 10;
                std::string digits;
                AppendPadded(digits, scaled, n);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // A dropped fraction takes its separator with it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += value.Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM");
                break;
            case 'K':
                for (int k = 0; k < n; ++k) {
                    if (value.Kind() == DateTimeKind::Utc)
                        out += 'Z';
                    else if (value.Kind() == DateTimeKind::Local)
                        AppendOffset(out, DeviceClock::LocalOffset(), 3);
                }
                break;
            case 'z':
                AppendOffset(out, value.Kind() == DateTimeKind::Utc ? TimeSpan() : DeviceClock::LocalOffset(),
                             std::min(n, 3));
                break;
            case '\'':
            case '"': {
                const auto close = format.find(c, i + 1);
                if (close == std::string_view::npos) ThrowBadFormat();
                out += format.substr(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size()) ThrowBadFormat();
                out += format[i + 1];
                i += 2;
                continue;
            case '%':
                // "%d" is the custom specifier d alone; the next character stands by itself.
                if (i + 1 >= format.size() || format[i + 1] == '%') ThrowBadFormat();
                ++i;
                continue;
            default:
                out.append(static_cast<std::size_t>(n), c);
                break;
        }
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// Reads the fields a pattern names; the shared core of every parse.
class PatternReader {
public:
    explicit PatternReader(std::string_view text) : text_(text) {}

    // With `toEnd`, the text must hold nothing after the pattern.
    bool Read(std::string_view format, bool toEnd = true) {
        for (std::size_t i = 0; i < format.size();) {
            const char c = format[i];
            const int n = RunLength(format, i);
            bool ok = true;
            switch (c) {
                case 'y':
                    if (n <= 2) {
                        int yy = 0;
                        ok = Digits(2, 2, yy);
                        year_ = yy < 50 ? 2000 + yy : 1900 + yy;  // the two-digit year window ends at 2049
                    } else {
                        ok = Digits(n, std::max(n, 4), year_);
                    }
                    break;
                case 'M':
                    ok = n <= 2 ? Digits(n, 2, month_) : Name(kMonths, n == 3, month_);
                    month_ += n <= 2 ? 0 : 1;
                    break;
                case 'd':
                    if (n <= 2) {
                        ok = Digits(n, 2, day_);
                    } else {
                        int ignored = 0;
                        ok = Name(kDays, n == 3, ignored);
                    }
                    break;
                case 'H':
                    ok = Digits(std::min(n, 2), 2, hour_);
                    break;
                case 'h':
                    ok = Digits(std::min(n, 2), 2, hour_);
                    break;
                case 'm':
                    ok = Digits(std::min(n, 2), 2, minute_);
                    break;
                case 's':
                    ok = Digits(std::min(n, 2), 2, second_);
                    break;
                case 'f':
                case 'F':
                    ok = Fraction(c == 'f' ? n : 0, n);
                    break;
                case 't':
                    ok = Meridiem(n);
                    break;
                case 'K':
                    ok = Zone(true);
                    break;
                case 'z':
                    ok = Zone(false);
                    break;
                case '\'':
                case '"': {
                    const auto close = format.find(c, i + 1);
                    if (close == std::string_view::npos) return false;
                    if (!Literal(format.substr(i + 1, close - i - 1))) return false;
                    i = close + 1;
                    continue;
                }
                case '\\':
                    if (i + 1 >= format.size() || !Literal(format.substr(i + 1, 1))) return false;
                    i += 2;
                    continue;
                default:
                    ok = Literal(format.substr(i, static_cast<std::size_t>(n)));
                    break;
            }
            if (!ok) return false;
            i += static_cast<std::size_t>(n);
        }
        return !toEnd || pos_ == text_.size();
    }

    // An optional ".f{1,7}" (the round-trip form's fraction).
    bool OptionalFraction() {
        if (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            return Fraction(1, 7);
        }
        return true;
    }
    bool OptionalZone() { return pos_ == text_.size() || Zone(true); }
    bool AtEnd() const { return pos_ == text_.size(); }

    bool Build(DateTime& out, bool keepUtc) const {
        int hour = hour_;
        if (meridiem_ != 0) {
            if (hour < 1 || hour > 12) return false;
            if (meridiem_ == 1 && hour == 12) hour = 0;
            if (meridiem_ == 2 && hour != 12) hour += 12;
        }
        if (year_ < 1 || year_ > 9999 || month_ < 1 || month_ > 12 || day_ < 1 ||
            day_ > DateTime::DaysInMonth(year_, month_) || hour > 23 || minute_ > 59 || second_ > 59)
            return false;
        DateTime value(year_, month_, day_, hour, minute_, second_);
        std::int64_t ticks = value.Ticks() + fraction_;
        if (!zone_) {
            out = DateTime(ticks, DateTimeKind::Unspecified);
            return true;
        }
        ticks -= zone_->Ticks();  // now UTC
        if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) return false;
        const DateTime utc(ticks, DateTimeKind::Utc);
        out = (keepUtc && utcDesignator_) ? utc : utc.ToLocalTime();
        return true;
    }

private:
    bool Digits(int minimum, int maximum, int& value) {
        int count = 0;
        int result = 0;
        while (count < maximum && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // A long field (ten y's) can hold more than an int: keep it beyond every valid value.
            const int digit = text_[pos_] - '0';
            result = result > (INT_MAX - digit) / 10 ? INT_MAX : result * 10 + digit;
            ++pos_;
            ++count;
        }
        if (count < minimum) return false;
        value = result;
        return true;
    }

    template <std::size_t N>
    bool Name(const std::array<std::string_view, N>& names, bool abbreviated, int& index) {
        for (std::size_t k = 0; k < N; ++k) {
            const auto name = abbreviated ? names[k].substr(0, 3) : names[k];
            if (EqualsIgnoreCase(text_.substr(pos_, name.size()), name)) {
                pos_ += name.size();
                index = static_cast<int>(k);
                return true;
            }
        }
        return false;
    }

    bool Fraction(int minimum, int maximum) {
        // Ticks carry seven digits of a second.
        if (maximum > 7) return false;
        std::int64_t value = 0;
        int count = 0;
        while (count < maximum && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++count;
        }
        if (count < minimum) return false;
        for (int k = count; k < 7; ++k) value *= 10;
        fraction_ = value;
        return true;
    }

    bool Meridiem(int n) {
        const std::string_view am = n == 1 ? "A" : "AM";
        const std::string_view pm = n == 1 ? "P" : "PM";
        if (EqualsIgnoreCase(text_.substr(pos_, am.size()), am)) {
            meridiem_ = 1;
            pos_ += am.size();
            return true;
        }
        if (EqualsIgnoreCase(text_.substr(pos_, pm.size()), pm)) {
            meridiem_ = 2;
            pos_ += pm.size();
            return true;
        }
        return false;
    }

    // "Z" (when allowed) or ±hh[:mm]; K also accepts nothing.
    bool Zone(bool kStyle) {
        if (pos_ < text_.size() && (text_[pos_] == 'Z' || text_[pos_] == 'z') && kStyle) {
            ++pos_;
            zone_ = TimeSpan();
            utcDesignator_ = true;
            return true;
        }
        if (pos_ >= text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return kStyle;
        const bool negative = text_[pos_] == '-';
        ++pos_;
        int hours = 0;
        int minutes = 0;
        if (!Digits(1, 2, hours) || hours > 14) return false;
        if (pos_ < text_.size() && text_[pos_] == ':') {
            ++pos_;
            if (!Digits(2, 2, minutes) || minutes > 59) return false;
        }
        const TimeSpan offset(hours, minutes, 0);
        zone_ = negative ? -offset : offset;
        return true;
    }

    bool Literal(std::string_view literal) {
        if (text_.substr(pos_, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int year_ = 1;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    std::int64_t fraction_ = 0;
    int meridiem_ = 0;  // 1 AM, 2 PM
    bool utcDesignator_ = false;
    std::optional<TimeSpan> zone_;
};

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

[[noreturn]] void ThrowNotRecognized(std::string_view text) {
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString("G");
    if (format.size() == 1) {
        bool toUtc = false;
        auto pattern = StandardPattern(format[0], toUtc);
        if (!pattern) ThrowBadFormat();
        const DateTime shown = toUtc && kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
        return FormatCustom(shown, *pattern);
    }
    return FormatCustom(*this, format);
}

bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& out, bool keepUtc) {
    PatternReader reader(text);
    if (!reader.Read("yyyy'-'MM'-'dd'T'HH':'mm':'ss", false)) return false;
    if (!reader.OptionalFraction() || !reader.OptionalZone() || !reader.AtEnd()) return false;
    return reader.Build(out, keepUtc);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& out) {
    if (format.size() == 1) {
        if (format[0] == 'o' || format[0] == 'O') return TryParseRoundTrip(text, out);
        bool toUtc = false;
        auto pattern = StandardPattern(format[0], toUtc);
        if (!pattern) return false;
        PatternReader reader(text);
        if (!reader.Read(*pattern)) return false;
        if (!reader.Build(out, false)) return false;
        // "u" and "r" name UTC times.
        if (toUtc) out = SpecifyKind(out, DateTimeKind::Utc);
        return true;
    }
    PatternReader reader(text);
    return reader.Read(format) && reader.Build(out, false);
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
    text = TrimSpaces(text);
    if (TryParseRoundTrip(text, out)) return true;
    static constexpr std::string_view kPatterns[] = {
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd",    "M/d/yyyy h:mm:ss tt",
        "M/d/yyyy h:mm tt",    "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy",
    };
    for (auto pattern : kPatterns)
        if (TryParseExact(text, pattern, out)) return true;
    return false;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime value;
    if (!TryParse(text, value)) ThrowNotRecognized(text);
    return value;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateTime value;
    if (!TryParseExact(text, format, value)) ThrowNotRecognized(text);
    return value;
}

}  // namespace platform
