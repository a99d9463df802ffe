/*
 * Expands composite format strings in one left-to-right pass. FormatArgs copies literal text, cuts
 * each item into index, alignment and format, has FormatArg::Render produce the text and then pads
 * it. For numbers, Render chooses by the shape of the format: none gives the default form, a
 * letter with optional digits is a standard format, and anything else goes to CustomPattern.
 * Fixed, grouped, percent and custom output share ToFixed, where their rounding happens. Malformed
 * input leaves through ThrowBadFormat, so no partial text is returned.
 */
#include "platform/runtime/Format.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Text.h"

namespace platform {

namespace {

[[noreturn]] void ThrowBadFormat() {
    throw FormatError("Input string was not in a correct format.");
}

// |value| as decimal digits with exactly `decimals` fraction digits, halves
// rounded away from zero.
struct Fixed {
    std::string integer;   // no leading zeros; "0" for zero
    std::string fraction;  // exactly `decimals` digits
    bool IsZero() const { return integer == "0" && fraction.find_first_not_of('0') == std::string::npos; }
};

// Expects a magnitude without sign; callers take the absolute value and write the sign themselves,
// which is what makes halves move away from zero.
Fixed ToFixed(double magnitude, int decimals) {
    // Extra digits decide the rounding; to_chars gives them exactly.
    constexpr int kGuard = 30;
    // The largest double has 309 integer digits, so 330 leaves room for those and the point.
    std::vector<char> buffer(static_cast<std::size_t>(330 + decimals + kGuard));
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed,
                                      decimals + kGuard);
    if (error != std::errc()) ThrowBadFormat();
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto point = text.find('.');
    std::string digits(text.substr(0, point));
    digits += text.substr(point + 1, static_cast<std::size_t>(decimals));
    // The first digit past the wanted ones decides. 2.25 to one decimal sees '5' and becomes 2.3,
    // while 2.675 to two decimals is stored slightly below that value, sees '4' and stays 2.67.
    const char next = text[point + 1 + static_cast<std::size_t>(decimals)];
    if (next >= '5') {
        // Adds one in the last place, carrying through nines across the point, which is why both
        // parts sit in one string. 9.996 to two decimals gives "999", turns to "000" and gains a
        // leading 1: "1000".
        std::size_t i = digits.size();
        for (;;) {
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                break;
            }
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
    }
    // Counted from the right, so a digit gained by the carry lands in the integer part: "1000"
    // with two decimals splits into "10" and "00".
    const std::size_t split = digits.size() - static_cast<std::size_t>(decimals);
    Fixed out{digits.substr(0, split), digits.substr(split)};
    const auto firstNonZero = out.integer.find_first_not_of('0');
    out.integer = firstNonZero == std::string::npos ? "0" : out.integer.substr(firstNonZero);
    return out;
}

// A comma follows a digit when a multiple of three digits is still to come: "1234567" has six left
// after the 1 and three after the 4, giving "1,234,567". Expects digits only, without a sign.
std::string Group(const std::string& integer) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        out += integer[i];
        const std::size_t left = n - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Reads the digits after the format letter; nullopt when there are none, so each format can apply
// its own default. "F3" gives 3, and "F1000" is refused.
std::optional<int> Precision(std::string_view format) {
    if (format.size() == 1) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), value);
    if (error != std::errc() || end != format.data() + format.size() || value < 0 || value > 999) ThrowBadFormat();
    return value;
}

// Only the shape is tested: "D3" passes, "0.0" does not and is treated as a custom pattern. A lone
// letter without a meaning, such as "Z", also passes and is refused later by the switch in Render.
bool IsStandard(std::string_view format) {
    if (format.empty()) return false;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    for (std::size_t i = 1; i < format.size(); ++i)
        if (format[i] < '0' || format[i] > '9') return false;
    return true;
}

std::string FixedText(double value, int decimals, bool grouped) {
    const Fixed fixed = ToFixed(std::fabs(value), decimals);
    std::string out;
    // The sign depends on the rounded digits, so -0.04 with one decimal shows "0.0" and not
    // "-0.0".
    if (value < 0 && !fixed.IsZero()) out += '-';
    out += grouped ? Group(fixed.integer) : fixed.integer;
    if (decimals > 0) {
        out += '.';
        out += fixed.fraction;
    }
    return out;
}

std::string ScientificText(double value, int decimals, char e) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, decimals);
    if (error != std::errc()) ThrowBadFormat();
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto ePos = text.find('e');
    std::string out(text.substr(0, ePos));
    out += e;
    const char sign = text[ePos + 1];
    // to_chars writes at least two exponent digits, while this format shows at least three: 1234.5
    // with two decimals goes from "1.23e+03" to "1.23E+003".
    std::string exponent(text.substr(ePos + 2));
    while (exponent.size() < 3) exponent.insert(exponent.begin(), '0');
    out += sign;
    out += exponent;
    return out;
}

std::string Hex(std::uint64_t bits, int width, bool upper) {
    static constexpr char kUpper[] = "0123456789ABCDEF";
    static constexpr char kLower[] = "0123456789abcdef";
    std::string digits;
    // The body runs once even for zero, so that zero yields "0" and not an empty text.
    do {
        digits.insert(digits.begin(), (upper ? kUpper : kLower)[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
    return digits;
}

// A custom numeric pattern: 0 and # placeholders, one '.', ',' for grouping,
// '%' to show hundredths, quoted or escaped literals, ';' sections.
class CustomPattern {
public:
    static std::string Apply(std::string_view format, double value) {
        std::vector<std::string_view> sections = Split(format);
        if (sections.size() > 3) ThrowBadFormat();
        std::string_view section = sections[0];
        bool writeSign = true;
        // A negative section replaces the automatic minus, so "0;(0)" shows -5 as "(5)". When that
        // section is empty, the first one is used and the minus is kept.
        if (value < 0 && sections.size() >= 2 && !sections[1].empty()) {
            section = sections[1];
            writeSign = false;
        }
        CustomPattern pattern(section);
        // Scaled before rounding, so the decimals count in the percentage: 0.256 with "0%" becomes
        // 25.6 and shows "26%".
        const double shown = std::fabs(value) * (pattern.percent_ ? 100.0 : 1.0);
        Fixed fixed = ToFixed(shown, pattern.maxDecimals_);
        // Chosen by the rounded result, not the raw value: 0.04 with "0.0;;none" rounds to zero
        // and shows "none". The zero section then rounds to its own number of decimals.
        if (fixed.IsZero() && sections.size() == 3 && !sections[2].empty()) {
            CustomPattern zero(sections[2]);
            return zero.Render(ToFixed(0, zero.maxDecimals_), false);
        }
        return pattern.Render(fixed, writeSign && value < 0 && !fixed.IsZero());
    }

private:
    // First of two walks over the section: it measures the placeholders, because Render must know
    // how many there are before it can place the first digit. It also throws on bad quoting before
    // anything is rendered.
    explicit CustomPattern(std::string_view section) : section_(section) {
        bool afterPoint = false;
        int integerPlaces = 0;
        int firstZero = -1;
        ForEachToken([&](char c, std::string_view) {
            if (c == '.') {
                afterPoint = true;
            } else if (c == '0' || c == '#') {
                if (afterPoint) {
                    ++maxDecimals_;
                    // The last '0' after the point sets the minimum, so a '#' before it counts as
                    // required: "0.#0" keeps two decimals, "0.0#" keeps one.
                    if (c == '0') minDecimals_ = maxDecimals_;
                } else {
                    if (c == '0' && firstZero < 0) firstZero = integerPlaces;
                    ++integerPlaces;
                }
            } else if (c == ',') {
                // A comma counts only between the first integer placeholder and the point;
                // elsewhere it changes nothing and is not printed either.
                if (!afterPoint && integerPlaces > 0) grouping_ = true;
            } else if (c == '%') {
                percent_ = true;
            }
        });
        integerPlaces_ = integerPlaces;
        // Every integer placeholder from the first '0' on demands a digit: "#0#" has three places
        // with the first zero at 1, so at least two digits are shown.
        minIntegerDigits_ = firstZero < 0 ? 0 : integerPlaces - firstZero;
    }

    std::string Render(const Fixed& fixed, bool negative) const {
        // A zero integer part starts out empty and comes back only through the padding below, so
        // 0.5 shows as ".5" with "#.##" but as "0.5" with "0.##".
        std::string integer = fixed.integer == "0" ? "" : fixed.integer;
        while (static_cast<int>(integer.size()) < minIntegerDigits_) integer.insert(integer.begin(), '0');
        std::string fraction = fixed.fraction;
        while (static_cast<int>(fraction.size()) > minDecimals_ && fraction.back() == '0') fraction.pop_back();
        // Done after the padding, so added zeros are grouped as well: 12 with "0,000" becomes
        // "0012" and then "0,012".
        if (grouping_) integer = Group(integer);

        std::string out;
        if (negative) out += '-';
        bool afterPoint = false;
        int integerSeen = 0;
        std::size_t fractionUsed = 0;
        // Digits beyond the placeholders, or, when negative, leading placeholders with no digit to
        // show. It is used only without grouping, since the commas are counted in the length here.
        const int extra = static_cast<int>(integer.size()) - integerPlaces_;
        ForEachToken([&](char c, std::string_view literal) {
            if (c == '.') {
                afterPoint = true;
                // The point disappears together with the fraction, so 3 with "0.##" shows "3".
                if (!fraction.empty()) out += '.';
            } else if (c == '0' || c == '#') {
                if (afterPoint) {
                    if (fractionUsed < fraction.size()) out += fraction[fractionUsed++];
                } else if (grouping_) {
                    // Grouped digits cannot be spread over placeholders: all go at the first.
                    if (integerSeen++ == 0) out += integer;
                } else {
                    // Digits are matched to placeholders from the right. 12 with "####" starts at
                    // position -2, so two placeholders print nothing. 1234 with "00" has two extra
                    // digits, which the first placeholder prints ahead of its own. Literals
                    // between placeholders stay in place: 5551234 with "###-####" gives
                    // "555-1234".
                    const int position = extra + integerSeen;
                    if (integerSeen == 0 && extra > 0) out += integer.substr(0, static_cast<std::size_t>(extra));
                    if (position >= 0) out += integer[static_cast<std::size_t>(position)];
                    ++integerSeen;
                }
            } else if (c == ',') {
                // Grouping is decided once for the whole number.
            } else {
                // Other characters print as they are, including '%', whose scaling was already
                // applied in Apply.
                out += literal;
            }
        });
        return out;
    }

    // Calls visit with a character and the text it stands for. Quoted and escaped text arrives
    // under the quote character, so a '0' or '.' inside it is never taken for a placeholder or the
    // point. Both walks use this function and therefore agree on the tokens.
    template <class F>
    void ForEachToken(F&& visit) const {
        const std::string_view s = section_;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '\'' || c == '"') {
                const auto close = s.find(c, i + 1);
                if (close == std::string_view::npos) ThrowBadFormat();
                visit('\'', s.substr(i + 1, close - i - 1));
                i = close;
            } else if (c == '\\') {
                if (i + 1 >= s.size()) ThrowBadFormat();
                visit('\'', s.substr(i + 1, 1));
                ++i;
            } else {
                visit(c, s.substr(i, 1));
            }
        }
    }

    // Cuts at semicolons outside quotes and not after a backslash. There is at least one section,
    // even for an empty format, so Apply may read the first without a check.
    static std::vector<std::string_view> Split(std::string_view format) {
        std::vector<std::string_view> sections;
        std::size_t start = 0;
        char quote = 0;
        for (std::size_t i = 0; i < format.size(); ++i) {
            const char c = format[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '\\') {
                ++i;
            } else if (c == ';') {
                sections.push_back(format.substr(start, i - start));
                start = i + 1;
            }
        }
        sections.push_back(format.substr(start));
        return sections;
    }

    // A view into the caller's format text, so a pattern must not outlive it; Apply uses its
    // patterns only within the call.
    std::string_view section_;
    int integerPlaces_ = 0;
    int minIntegerDigits_ = 0;
    int minDecimals_ = 0;
    int maxDecimals_ = 0;
    bool grouping_ = false;
    bool percent_ = false;
};

constexpr int kMaxAlignment = 1000000;

void Align(std::string& text, int alignment) {
    // Negating cannot overflow, as FormatArgs admits only widths strictly between -kMaxAlignment
    // and kMaxAlignment.
    const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = Utf16Length(text);
    // Text that is already wide enough is left whole, never cut.
    if (length >= width) return;
    const std::string pad(width - length, ' ');
    text = alignment < 0 ? text + pad : pad + text;
}

}  // namespace

std::string FormatArg::Render(std::string_view format) const {
    // Text and bools ignore the format, so "{0:D3}" with a string prints the string unchanged.
    if (kind_ == Kind::Text) return text_;
    if (kind_ == Kind::Bool) return std::string(BoolToString(unsigned_ != 0));
    const bool integral = kind_ == Kind::Signed || kind_ == Kind::Unsigned;
    // Used by the custom patterns and the fixed, grouped, percent and scientific forms; D, X and
    // the default form work on the stored integers.
    const double number = kind_ == Kind::Signed     ? static_cast<double>(signed_)
                          : kind_ == Kind::Unsigned ? static_cast<double>(unsigned_)
                                                    : double_;
    if (format.empty() || ((format[0] == 'G' || format[0] == 'g') && format.size() == 1)) {
        if (kind_ == Kind::Signed) return std::to_string(signed_);
        if (kind_ == Kind::Unsigned) return std::to_string(unsigned_);
        return kind_ == Kind::Float ? FloatToDisplay(static_cast<float>(double_)) : DoubleToRoundTrip(double_);
    }
    if (!IsStandard(format)) return CustomPattern::Apply(format, number);

    const char c = format[0];
    const std::optional<int> precision = Precision(format);
    if (!integral && std::isnan(number)) return "NaN";
    if (!integral && std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    switch (c) {
        case 'D':
        case 'd': {
            if (!integral) ThrowBadFormat();
            // Negated as unsigned because the smallest 64-bit value has no positive signed
            // counterpart. The precision counts digits without the sign: -5 with D3 gives "-005".
            std::string digits = kind_ == Kind::Signed
                                     ? std::to_string(signed_ < 0 ? 0 - static_cast<std::uint64_t>(signed_)
                                                                  : static_cast<std::uint64_t>(signed_))
                                     : std::to_string(unsigned_);
            while (static_cast<int>(digits.size()) < precision.value_or(0)) digits.insert(digits.begin(), '0');
            return (kind_ == Kind::Signed && signed_ < 0 ? "-" : "") + digits;
        }
        case 'X':
        case 'x': {
            if (!integral) ThrowBadFormat();
            std::uint64_t bits = kind_ == Kind::Signed ? static_cast<std::uint64_t>(signed_) : unsigned_;
            // The value was widened to 64 bits when captured, so an 8-bit -1 would show sixteen F
            // digits without the mask and shows "FF" with it. The test also keeps the shift below
            // 64, where it would be undefined.
            if (bits_ < 64) bits &= (std::uint64_t{1} << bits_) - 1;  // a negative value shows its own width
            return Hex(bits, precision.value_or(0), c == 'X');
        }
        case 'F':
        case 'f':
            return FixedText(number, precision.value_or(2), false);
        case 'N':
        case 'n':
            return FixedText(number, precision.value_or(2), true);
        case 'P':
        case 'p':
            return FixedText(number * 100.0, precision.value_or(2), true) + " %";
        case 'E':
        case 'e':
            return ScientificText(number, precision.value_or(6), c);
        case 'G':
        case 'g':
            // A bare G was handled above, so the precision is set here and may be dereferenced. G0
            // asks for the default number of digits.
            if (integral && *precision == 0) return Render("");
            return DoubleToGeneral(kind_ == Kind::Float ? static_cast<double>(static_cast<float>(number)) : number,
                                   *precision == 0 ? (kind_ == Kind::Float ? 7 : 15) : *precision);
        case 'R':
        case 'r':
            if (integral) return Render("");
            return kind_ == Kind::Float ? FloatToRoundTrip(static_cast<float>(double_)) : DoubleToRoundTrip(double_);
        default:
            ThrowBadFormat();
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            ThrowBadFormat();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so a format inside an item cannot contain one,
        // not even quoted.
        const auto close = format.find('}', i + 1);
        if (close == std::string_view::npos) ThrowBadFormat();
        std::string_view item = format.substr(i + 1, close - i - 1);
        i = close;

        std::string_view itemFormat;
        // The format is cut off before the comma is looked for; otherwise the comma in "{0:#,##0}"
        // would be read as the start of an alignment.
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            std::string_view text = item.substr(comma + 1);
            while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
            // Widths of a million and more are refused, as a hostile text could ask for gigabytes.
            if (!TryParseInt(text, alignment) || alignment <= -kMaxAlignment || alignment >= kMaxAlignment)
                ThrowBadFormat();
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Spaces are allowed after the index but not before it: "{0 }" works and "{ 0}" is
        // refused, as from_chars skips no blanks. With two arguments the highest index is 1.
        std::size_t index = 0;
        auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || error != std::errc() || end != item.data() + item.size() || index >= args.size())
            ThrowBadFormat();
        std::string text = args[index].Render(itemFormat);
        Align(text, alignment);
        out += text;
    }
    return out;
}

}  // namespace platform
