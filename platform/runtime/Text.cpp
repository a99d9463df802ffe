/*
 * Measures and cuts UTF-8 text in UTF-16 units, and turns numbers and booleans into text and back.
 * The UTF-16 functions walk the bytes one code point at a time through one decoder. Parsing trims
 * the text, takes off a sign, and gives the rest to std::from_chars, writing the result at the
 * end. Formatting goes the other way: std::to_chars yields scientific notation, which is taken
 * apart into digits and a decimal exponent and then laid out again in fixed or exponent form.
 */
#include "platform/runtime/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Unicode.h"

namespace platform {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length in bytes and in UTF-16 units of the code point at the start of `s`; an
// invalid sequence is one byte and one unit.
struct CodePoint {
    std::size_t bytes;
    std::size_t units;
    bool valid;
};

CodePoint Decode(std::string_view s) {
    std::size_t length = 0;
    bool valid = false;
    const char32_t cp = DecodeUtf8One(s, length, valid);
    // An invalid sequence still consumes one byte, so the loops that strip decoded bytes from the
    // front keep moving forward.
    if (!valid) return {1, 1, false};
    // Code points from U+10000 up need a surrogate pair: U+1F600 is four bytes and two units,
    // while U+20AC is three bytes and one unit.
    return {length, cp >= 0x10000 ? 2u : 1u, true};
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Trailing NUL characters go along with the white space, but leading ones stay and make the number
// parsers fail.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsSpace(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class T>
bool ParseInteger(std::string_view text, T& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One sign at most has been removed, so a lone "-" is empty here and "+-5" still starts with a
    // sign; both are refused.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    // Parse the magnitude unsigned so that the minimum value fits.
    using U = std::make_unsigned_t<T>;
    U magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The end must be that of the text, which refuses "12a"; the error covers a magnitude too
    // large even for the unsigned type.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    // The negative side reaches one further: for 32 bits the limit is 2147483647, or 2147483648
    // after a minus sign.
    const U limit = negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
    if (magnitude > limit) return false;
    // Negating in unsigned arithmetic wraps instead of overflowing: 0 - 2147483648 is 2147483648
    // again, which converts to the 32-bit minimum.
    out = negative ? static_cast<T>(U(0) - magnitude) : static_cast<T>(magnitude);
    return true;
}

template <class T>
bool ParseFloating(std::string_view text, T& out) {
    text = Trim(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty()) return false;
    if (EqualsIgnoreCase(body, "infinity")) {
        out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(body, "nan")) {
        out = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    // std::from_chars would also take spellings such as "inf", so the text must start with a digit
    // or a point and hold nothing but number characters. Misplaced signs, as in "1+2", pass this
    // filter and fail the end check below.
    if (!((body.front() >= '0' && body.front() <= '9') || body.front() == '.')) return false;
    for (char c : body)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return false;
    T value{};
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // Tested before the range error, because from_chars still reports the end of the number when
    // its value does not fit: "1e999" goes on, "1e999-" fails here.
    if (end != body.data() + body.size()) return false;
    if (error == std::errc::result_out_of_range) {
        // Too large becomes infinity, too small becomes zero.
        const auto e = body.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < body.size() && body[e + 1] == '-';
        value = tiny ? T(0) : std::numeric_limits<T>::infinity();
    } else if (error != std::errc()) {
        return false;
    }
    // The sign goes on last, so "-0" gives negative zero and an overflowing negative number gives
    // negative infinity.
    out = negative ? -value : value;
    return true;
}

// Lays out significant digits d1d2d3... with decimal exponent e (value =
// d1.d2d3... * 10^e): fixed notation when -5 < e < fixedLimit, else
// "d1.d2d3E+XX" with at least two exponent digits.
std::string Layout(bool negative, const std::string& digits, int exponent, int fixedLimit) {
    std::string result;
    if (negative) result += '-';
    const auto n = static_cast<int>(digits.size());
    if (exponent > -5 && exponent < fixedLimit) {
        if (exponent >= 0) {
            // With digits "15", exponent 3 needs four places and pads to "1500". With "12345" and
            // exponent 2, the point falls after three digits: "123.45".
            if (n <= exponent + 1) {
                result += digits;
                result.append(static_cast<std::size_t>(exponent + 1 - n), '0');
            } else {
                result += digits.substr(0, static_cast<std::size_t>(exponent + 1));
                result += '.';
                result += digits.substr(static_cast<std::size_t>(exponent + 1));
            }
        } else {
            result += "0.";
            // The zeros fill the places between the point and the first digit: "15" with exponent
            // -3 gets two and becomes "0.0015".
            result.append(static_cast<std::size_t>(-exponent - 1), '0');
            result += digits;
        }
        return result;
    }
    result += digits[0];
    if (n > 1) {
        result += '.';
        result += digits.substr(1);
    }
    result += 'E';
    result += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    // Pads the exponent to two digits: "15" with exponent -5 becomes "1.5E-05", while an exponent
    // of 100 stays as it is.
    if (magnitude < 10) result += '0';
    result += std::to_string(magnitude);
    return result;
}

// `precision` < 0 asks for the shortest digits that read back the same;
// otherwise that many significant digits, correctly rounded, trailing zeros
// dropped.
template <class T>
std::string FormatGeneral(T value, int precision, int fixedLimit) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero compares equal to zero, so the sign bit has to be asked for its minus.
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    char buffer[64];
    // Scientific precision counts the digits after the point, hence one less than the significant
    // digits. Rounding happens here, so the exponent read below already includes a carry: 9.99 to
    // two digits is "1.0e+01".
    auto [end, error] =
        precision < 0
            ? std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, precision - 1);
    (void)error;  // the buffer is large enough for any float or double
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));  // "-1.2345e+07"
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    const auto ePos = text.find('e');
    // Keeps the digits without the point and drops trailing zeros, but leaves at least one digit
    // for Layout to index. "1.50e+03" gives "15".
    std::string digits;
    for (char c : text.substr(0, ePos))
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    std::string_view expText = text.substr(ePos + 1);
    // std::from_chars accepts a minus sign but no plus, so the plus must go first.
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    return Layout(negative, digits, exponent, fixedLimit);
}

}  // namespace

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    while (!utf8.empty()) {
        const auto cp = Decode(utf8);
        units += cp.units;
        utf8.remove_prefix(cp.bytes);
    }
    return units;
}

std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length) {
    const std::size_t total = Utf16Length(utf8);
    if (start > total) throw ArgumentError("startIndex cannot be larger than length of string.");
    // Compared by subtraction, which cannot wrap because start is at most total; start + length
    // could wrap for a huge length.
    if (length > total - start) throw ArgumentError("Index and length must refer to a location within the string.");
    const std::size_t end = start + length;
    std::string result;
    std::size_t unit = 0;
    while (!utf8.empty() && unit < end) {
        const auto cp = Decode(utf8);
        const std::size_t next = unit + cp.units;
        // A code point wholly inside the range is copied byte for byte. For "a", U+1F600, "b", the
        // pair covers units 1 and 2: asking for two units from 0 gives "a" and a replacement, and
        // two units from 2 gives a replacement and "b".
        if (unit >= start && next <= end)
            result.append(utf8.substr(0, cp.bytes));
        else if (next > start)
            result.append(kReplacement);  // one half of a pair
        unit = next;
        utf8.remove_prefix(cp.bytes);
    }
    return result;
}

std::string Utf16Substring(std::string_view utf8, std::size_t start) {
    const std::size_t total = Utf16Length(utf8);
    if (start > total) throw ArgumentError("startIndex cannot be larger than length of string.");
    return Utf16Substring(utf8, start, total - start);
}

// Folds A to Z alone; other bytes must match exactly, so accented letters that differ in case are
// unequal.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::string FloatToRoundTrip(float value) {
    // The limit of 15 holds for floats too: 1e14 prints all its digits, 1e15 prints as "1E+15".
    return FormatGeneral(value, -1, 15);
}
std::string DoubleToRoundTrip(double value) {
    return FormatGeneral(value, -1, 15);
}
std::string FloatToDisplay(float value) {
    return FormatGeneral(value, 7, 7);
}
std::string DoubleToGeneral(double value, int significantDigits) {
    // A negative count passed on would select the shortest form in FormatGeneral instead of
    // failing.
    if (significantDigits < 1) throw ArgumentError("significantDigits must be positive");
    // The count is also the fixed-notation limit: with 3 digits, 123.4 gives "123" and 1234.5
    // gives "1.23E+03".
    return FormatGeneral(value, significantDigits, significantDigits);
}

bool TryParseInt(std::string_view text, std::int32_t& out) {
    return ParseInteger(text, out);
}
bool TryParseInt64(std::string_view text, std::int64_t& out) {
    return ParseInteger(text, out);
}
bool TryParseFloat(std::string_view text, float& out) {
    return ParseFloating(text, out);
}
bool TryParseDouble(std::string_view text, double& out) {
    return ParseFloating(text, out);
}

bool TryParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

std::string_view BoolToString(bool value) {
    return value ? "True" : "False";
}

std::vector<std::string> SplitOn(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        // After a trailing separator start equals the text's size, which find and substr both
        // accept, so "a," yields "a" and an empty part.
        start = at + 1;
    }
}

}  // namespace platform
