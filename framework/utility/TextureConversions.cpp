/*
 * Turns a texture into a sprite that refers to the texture's file, or into a complete PNG held in
 * memory. The PNG path copies the pixels into filtered rows, compresses them and appends each part
 * through PutChunk, which adds its length and checksum. The Base64 form encodes that same result,
 * so it shares ToPng's need for readable pixels.
 */
#include "framework/utility/TextureConversions.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/codec/Base64.h"
#include "platform/codec/Zlib.h"

namespace framework::TextureConversions {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;

// CRC-32 of ISO 3309 (polynomial 0xEDB88320), the check of every PNG chunk.
std::uint32_t Crc32(std::span<const std::byte> bytes, std::uint32_t crc = 0xFFFFFFFFu) {
    // Built on the first call and kept. Entry n holds the effect of shifting the eight bits of n
    // through the polynomial, which lets the loop below consume a whole byte per step.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (std::byte b : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (crc >> 8);
    // Returned without the final inversion, which PutChunk applies; another caller that needs the
    // standard CRC must do the same.
    return crc;
}

void PutUInt32(std::vector<std::byte>& out, std::uint32_t v) {
    // Most significant byte first, as PNG requires: 258 is written as 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::byte>((v >> shift) & 0xFF));
}

void PutChunk(std::vector<std::byte>& out, std::string_view type, std::span<const std::byte> data) {
    PutUInt32(out, static_cast<std::uint32_t>(data.size()));
    // Marks where the checksum starts: it covers the type and the data but not the length written
    // just before.
    const std::size_t typeAt = out.size();
    for (char c : type) out.push_back(static_cast<std::byte>(c));
    out.insert(out.end(), data.begin(), data.end());
    const std::uint32_t crc = Crc32(std::span<const std::byte>(out).subspan(typeAt)) ^ 0xFFFFFFFFu;
    PutUInt32(out, crc);
}

}  // namespace

std::unique_ptr<platform::Sprite> ToSprite(const platform::Texture2D& texture) {
    auto sprite = std::make_unique<platform::Sprite>(
        texture.Name(), platform::Vector2(static_cast<float>(texture.Width()), static_cast<float>(texture.Height())));
    sprite->SetPivot({0.5f, 0.5f});
    sprite->SetPixelsPerUnit(100.0f);
    sprite->SetTextureFile(texture.File());
    return sprite;
}

std::vector<std::byte> ToPng(const platform::Texture2D& texture) {
    const std::span<const platform::Color32> pixels = texture.GetPixels32();  // throws when not readable
    const auto width = static_cast<std::size_t>(texture.Width());
    const auto height = static_cast<std::size_t>(texture.Height());

    // Each row starts with its filter type, 0 (none); PNG rows run top down.
    std::vector<std::byte> raw;
    // The exact final size, filter bytes included: a 2 by 2 texture takes 2 * (1 + 8) = 18 bytes.
    raw.reserve(height * (1 + width * 4));
    for (std::size_t row = 0; row < height; ++row) {
        raw.push_back(std::byte{0});
        // Flips the image vertically. With height 3 and width 4, output row 0 reads from index 8
        // and row 2 from index 0.
        const std::size_t source = (height - 1 - row) * width;
        for (std::size_t x = 0; x < width; ++x) {
            const platform::Color32 p = pixels[source + x];
            raw.insert(raw.end(), {std::byte{p.r}, std::byte{p.g}, std::byte{p.b}, std::byte{p.a}});
        }
    }

    std::vector<std::byte> png;
    for (std::uint8_t b : kSignature) png.push_back(static_cast<std::byte>(b));
    std::vector<std::byte> header;
    PutUInt32(header, static_cast<std::uint32_t>(width));
    PutUInt32(header, static_cast<std::uint32_t>(height));
    // These five bytes follow two 4-byte sizes and complete the 13 bytes that an IHDR chunk must
    // have.
    header.insert(header.end(), {std::byte{kBitDepth}, std::byte{kColourTypeRgba}, std::byte{0}, std::byte{0},
                                 std::byte{0}});  // deflate, adaptive filtering, no interlace
    PutChunk(png, "IHDR", header);
    // All rows go into a single IDAT chunk, compressed together with their filter bytes.
    PutChunk(png, "IDAT", platform::Zlib::Compress(raw));
    PutChunk(png, "IEND", {});
    return png;
}

std::string ToBase64Png(const platform::Texture2D& texture) {
    return platform::Base64::Encode(ToPng(texture));
}

}  // namespace framework::TextureConversions
