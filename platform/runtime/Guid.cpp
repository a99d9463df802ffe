#include "platform/runtime/Guid.h"

#include <mutex>
#include <random>

#include "platform/runtime/Errors.h"

namespace platform {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads 32 hex digits, with hyphens after digits 8, 12, 16 and 20 when `dashed`.
bool ReadDigits(std::string_view text, bool dashed, std::array<std::uint8_t, 16>& bytes) {
    std::size_t pos = 0;
    for (int digit = 0; digit < 32; digit += 2) {
        if (dashed && (digit == 8 || digit == 12 || digit == 16 || digit == 20)) {
            if (pos >= text.size() || text[pos] != '-') return false;
            ++pos;
        }
        if (pos + 2 > text.size()) return false;
        const int high = HexValue(text[pos]);
        const int low = HexValue(text[pos + 1]);
        if (high < 0 || low < 0) return false;
        bytes[static_cast<std::size_t>(digit / 2)] = static_cast<std::uint8_t>(high * 16 + low);
        pos += 2;
    }
    return pos == text.size();
}

}  // namespace

Guid Guid::NewGuid() {
    static std::mutex mutex;
    static std::mt19937_64 engine{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    {
        std::lock_guard lock(mutex);
        const std::uint64_t a = engine();
        const std::uint64_t b = engine();
        for (int i = 0; i < 8; ++i) {
            bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(a >> (8 * i));
            bytes[static_cast<std::size_t>(i + 8)] = static_cast<std::uint8_t>(b >> (8 * i));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    return Guid(bytes);
}

bool Guid::TryParse(std::string_view text, Guid& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::array<std::uint8_t, 16> bytes{};
    bool ok = false;
    if (text.size() == 36) {
        ok = ReadDigits(text, true, bytes);
    } else if (text.size() == 32) {
        ok = ReadDigits(text, false, bytes);
    } else if (text.size() == 38 &&
               ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        ok = ReadDigits(text.substr(1, 36), true, bytes);
    }
    if (ok) out = Guid(bytes);
    return ok;
}

Guid Guid::Parse(std::string_view text) {
    Guid value;
    if (!TryParse(text, value))
        throw FormatError("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
    return value;
}

std::string Guid::ToString(std::string_view format) const {
    const bool dashed = format.empty() || format == "D" || format == "d" || format == "B" || format == "b" ||
                        format == "P" || format == "p";
    if (!dashed && format != "N" && format != "n")
        throw FormatError("Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    if (format == "B" || format == "b") out += '{';
    if (format == "P" || format == "p") out += '(';
    for (std::size_t i = 0; i < 16; ++i) {
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += kHex[bytes_[i] >> 4];
        out += kHex[bytes_[i] & 0xF];
    }
    if (format == "B" || format == "b") out += '}';
    if (format == "P" || format == "p") out += ')';
    return out;
}

}  // namespace platform
