#include "platform/codec/Base64.h"

#include <array>
#include <cstdint>

#include "platform/runtime/Errors.h"

namespace platform::Base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr std::array<std::int8_t, 256> kDecode = MakeDecodeTable();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

[[noreturn]] void Invalid() {
    throw FormatError("The input is not a valid Base-64 string");
}

}  // namespace

std::string Encode(std::span<const std::byte> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const auto group = (std::to_integer<std::uint32_t>(bytes[i]) << 16) |
                           (std::to_integer<std::uint32_t>(bytes[i + 1]) << 8) |
                           std::to_integer<std::uint32_t>(bytes[i + 2]);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = std::to_integer<std::uint32_t>(bytes[i]) << 16;
        if (rest == 2) group |= std::to_integer<std::uint32_t>(bytes[i + 1]) << 8;
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::vector<std::byte> Decode(std::string_view text) {
    std::vector<std::byte> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;    // characters of the current group, padding included
    int padding = 0;  // '=' seen; only more '=' (and space) may follow
    for (const char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            // Padding fills the last one or two places of a group.
            if (count < 2) Invalid();
            ++padding;
            ++count;
        } else {
            const std::int8_t value = kDecode[static_cast<unsigned char>(c)];
            if (value < 0 || padding > 0) Invalid();
            group = (group << 6) | static_cast<std::uint32_t>(value);
            ++count;
        }
        if (count == 4) {
            group <<= 6 * padding;
            out.push_back(static_cast<std::byte>((group >> 16) & 0xFF));
            if (padding < 2) out.push_back(static_cast<std::byte>((group >> 8) & 0xFF));
            if (padding < 1) out.push_back(static_cast<std::byte>(group & 0xFF));
            if (padding > 0) {
                // Nothing but space may follow a padded group.
                count = -1;
            } else {
                count = 0;
                group = 0;
            }
        }
    }
    if (count != 0 && count != -1) Invalid();
    return out;
}

}  // namespace platform::Base64
