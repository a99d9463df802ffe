#include "platform/codec/detail/JsonLexing.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace platform::detail {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whitespace between tokens, by byte.
constexpr auto kSpace = [] {
    std::array<bool, 256> space{};
    for (const char c : {' ', '\t', '\n', '\r'}) space[static_cast<unsigned char>(c)] = true;
    return space;
}();

// The bytes a text holds as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The length of the well-formed UTF-8 sequence that starts with a byte past ASCII, or 0.
std::size_t Utf8Length(const char* at, const char* end) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(at[i]); };
    const unsigned char lead = byte(0);
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - at) < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

// At least one digit.
bool SkipDigits(const char*& at, const char* end) {
    if (at == end || !IsDigit(*at)) return false;
    while (at != end && IsDigit(*at)) ++at;
    return true;
}

}  // namespace

// The loops run on a local copy of the cursor: a char read may alias the
// caller's pointer, which would otherwise be read again after every byte.
void SkipJsonSpace(const char*& at, const char* end) {
    const char* p = at;
    while (p != end && kSpace[static_cast<unsigned char>(*p)]) ++p;
    at = p;
}

bool ReadJsonString(const char*& at, const char* end, std::string& out) {
    const char* p = at + 1;
    const char* run = p;  // the start of the bytes not yet copied
    out.clear();
    for (;;) {
        while (p != end && kPlain[static_cast<unsigned char>(*p)]) ++p;
        if (p == end) return false;
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(p, end);
            if (length == 0) return false;
            p += length;
            continue;
        }
        out.append(run, p);
        ++p;
        if (c == '"') {
            at = p;
            return true;
        }
        if (c != '\\' || p == end) return false;  // a control character, or a text cut short
        switch (*p++) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: return false;  // \u and the invalid ones
        }
        run = p;
    }
}

bool ReadJsonNumber(const char*& at, const char* end, JsonNumber& out) {
    const char* p = at;
    const char* start = p;
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    if (p == end || !IsDigit(*p)) return false;
    if (*p == '0')
        ++p;
    else
        SkipDigits(p, end);
    bool integral = true;
    if (p != end && *p == '.') {
        ++p;
        if (!SkipDigits(p, end)) return false;
        integral = false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        if (!SkipDigits(p, end)) return false;
        integral = false;
    }
    if (!integral) {
        // nlohmann reads out-of-range values differently (1e400 is an error, 1e-400 zero).
        double value = 0;
        const auto [stop, error] = std::from_chars(start, p, value);
        if (error != std::errc() || stop != p) return false;
        out.kind = JsonNumber::Kind::Float;
        out.floatValue = value;
        at = p;
        return true;
    }
    std::uint64_t magnitude = 0;
    for (const char* digit = negative ? start + 1 : start; digit != p; ++digit) {
        const auto d = static_cast<std::uint64_t>(*digit - '0');
        // Past 64 bits nlohmann makes a float of it.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return false;
        magnitude = magnitude * 10 + d;
    }
    if (!negative) {
        out.kind = JsonNumber::Kind::Unsigned;
        out.unsignedValue = magnitude;
    } else {
        constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;  // the magnitude of the least int64
        if (magnitude > kLimit) return false;
        out.kind = JsonNumber::Kind::Integer;
        out.integerValue = magnitude == kLimit ? std::numeric_limits<std::int64_t>::min()
                                               : -static_cast<std::int64_t>(magnitude);
    }
    at = p;
    return true;
}

}  // namespace platform::detail
