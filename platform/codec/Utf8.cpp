#include "platform/codec/Utf8.h"

#include "platform/runtime/Unicode.h"

#include <cstdint>

namespace platform::Utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void Append(std::string& out, char32_t c) { AppendUtf8(out, c); }

std::uint8_t At(std::span<const std::byte> bytes, std::size_t i) {
    return std::to_integer<std::uint8_t>(bytes[i]);
}

// Copies valid UTF-8 and replaces each maximal invalid part with U+FFFD.
std::string FromUtf8(std::span<const std::byte> bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = At(bytes, i);
        if (lead < 0x80) {
            // A run of ASCII is copied as it is, at once.
            std::size_t end = i + 1;
            while (end < bytes.size() && At(bytes, end) < 0x80) ++end;
            out.append(reinterpret_cast<const char*>(bytes.data()) + i, end - i);
            i = end;
            continue;
        }
        int length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
            minimum = 0x10000;
        }
        int taken = 1;
        bool valid = length > 0;
        while (valid && taken < length) {
            if (i + static_cast<std::size_t>(taken) >= bytes.size() || (At(bytes, i + taken) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (At(bytes, i + taken) & 0x3F);
            ++taken;
        }
        if (valid && (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
        Append(out, valid ? c : kReplacement);
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

std::string FromUtf16(std::span<const std::byte> bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) -> char32_t {
        const std::uint8_t a = At(bytes, i), b = At(bytes, i + 1);
        return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t first = unit(i);
        i += 2;
        if (first >= 0xD800 && first <= 0xDBFF) {
            if (i + 1 < bytes.size()) {
                const char32_t second = unit(i);
                if (second >= 0xDC00 && second <= 0xDFFF) {
                    Append(out, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
                    i += 2;
                    continue;
                }
            }
            Append(out, kReplacement);
        } else if (first >= 0xDC00 && first <= 0xDFFF) {
            Append(out, kReplacement);
        } else {
            Append(out, first);
        }
    }
    if (i < bytes.size()) Append(out, kReplacement);
    return out;
}

}  // namespace

std::string Decode(std::span<const std::byte> bytes) {
    if (bytes.size() >= 3 && At(bytes, 0) == 0xEF && At(bytes, 1) == 0xBB && At(bytes, 2) == 0xBF) {
        return FromUtf8(bytes.subspan(3));
    }
    if (bytes.size() >= 2 && At(bytes, 0) == 0xFF && At(bytes, 1) == 0xFE) return FromUtf16(bytes.subspan(2), false);
    if (bytes.size() >= 2 && At(bytes, 0) == 0xFE && At(bytes, 1) == 0xFF) return FromUtf16(bytes.subspan(2), true);
    return FromUtf8(bytes);
}

bool IsValid(std::string_view text) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(text.data()), text.size());
    // Only non-ASCII text needs the full check, and a valid text decodes to itself.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return FromUtf8(bytes) == text;
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    return FromUtf8(std::span<const std::byte>(reinterpret_cast<const std::byte*>(text.data()), text.size()));
}

std::vector<std::byte> Encode(std::string_view text) {
    std::vector<std::byte> out(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = static_cast<std::byte>(text[i]);
    return out;
}

}  // namespace platform::Utf8
