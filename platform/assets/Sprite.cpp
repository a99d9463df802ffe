/*
 * Takes an image's width and height from the first 24 bytes of a PNG, without decoding any pixels.
 */
#include "platform/assets/Sprite.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// The most significant byte comes first: 00 00 01 2C gives 1 * 256 + 44 = 300. The caller must
// ensure that four bytes exist from offset on.
std::uint32_t ReadBigEndian32(std::span<const std::byte> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | std::to_integer<std::uint32_t>(bytes[offset + i]);
    return value;
}

} // namespace

std::optional<PngSize> ReadPngSize(std::span<const std::byte> bytes) {
    // Signature (8), then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4).
    if (bytes.size() < 24) return std::nullopt;
    for (std::size_t i = 0; i < kPngSignature.size(); ++i)
        if (std::to_integer<std::uint8_t>(bytes[i]) != kPngSignature[i]) return std::nullopt;
    const char ihdr[] = {'I', 'H', 'D', 'R'};
    for (std::size_t i = 0; i < 4; ++i)
        if (std::to_integer<char>(bytes[12 + i]) != ihdr[i]) return std::nullopt;
    // Height ends at byte 23, the last one the 24-byte minimum guarantees.
    std::uint32_t width = ReadBigEndian32(bytes, 16);
    std::uint32_t height = ReadBigEndian32(bytes, 20);
    // The format limits both to 2^31 - 1 and forbids zero.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return std::nullopt;
    // The upper limit checked above is what lets both values fit a 32-bit int.
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace platform
