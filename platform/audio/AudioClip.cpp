/*
 * Builds clips from the headers of WAV and Ogg Vorbis bytes without decoding sound. FromWav walks
 * the chunks forward; FromOgg reads the first packet, then searches back for the last page. Both
 * end in Create, with samples counted per channel, and throw FormatError on headers they cannot
 * use. Of the byte helpers, Tag checks its own bounds, while Le relies on its caller to have done
 * so.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

std::uint32_t Le(std::span<const std::byte> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    // Starts at the highest byte so the lowest ends up last: 44 AC 00 00 gives 0x0000AC44, or
    // 44100.
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

bool Tag(std::span<const std::byte> bytes, std::size_t at, const char* tag) {
    const std::size_t n = std::strlen(tag);
    return at + n <= bytes.size() && std::memcmp(bytes.data() + at, tag, n) == 0;
}

int ToInt(std::uint64_t value, const char* what) {
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        throw FormatError(std::string(what) + " is out of range");
    return static_cast<int>(value);
}

}  // namespace

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : Asset(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::byte> bytes) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
        throw FormatError("not a RIFF/WAVE file");
    int channels = 0, frequency = 0, blockAlign = 0;
    bool haveFormat = false;
    // Each chunk is a 4-byte tag, a 4-byte size and then the body; a remainder shorter than that
    // header ends the walk.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) throw FormatError("the 'fmt ' chunk is too short");
            channels = static_cast<int>(Le(bytes, body + 2, 2));
            frequency = ToInt(Le(bytes, body + 4, 4), "the sample rate");
            blockAlign = static_cast<int>(Le(bytes, body + 12, 2));
            if (channels <= 0 || frequency <= 0 || blockAlign <= 0) throw FormatError("the 'fmt ' chunk is invalid");
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) throw FormatError("the 'data' chunk comes before the 'fmt ' chunk");
            // A truncated file plays what it holds.
            const std::uint64_t held = std::min<std::uint64_t>(size, bytes.size() - body);
            // blockAlign covers one sample of every channel, so 176400 bytes of 16-bit stereo
            // (blockAlign 4) give 44100 samples, one second at 44100 Hz.
            return Create(std::move(name), ToInt(held / blockAlign, "the sample count"), channels, frequency);
        }
        // Odd-sized chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    throw FormatError(haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk");
}

std::unique_ptr<AudioClip> AudioClip::FromOgg(std::string name, std::span<const std::byte> bytes) {
    if (bytes.size() < 28 || !Tag(bytes, 0, "OggS")) throw FormatError("not an Ogg file");
    // The page header's 27 bytes are followed by a table whose length is in byte 26, so one entry
    // puts the packet at 28.
    const std::size_t firstPacket = 27 + static_cast<std::uint8_t>(bytes[26]);
    if (firstPacket + 16 > bytes.size() || static_cast<std::uint8_t>(bytes[firstPacket]) != 1 ||
        !Tag(bytes, firstPacket + 1, "vorbis"))
        throw FormatError("no Vorbis identification header");
    const int channels = static_cast<int>(static_cast<std::uint8_t>(bytes[firstPacket + 11]));
    const int frequency = ToInt(Le(bytes, firstPacket + 12, 4), "the sample rate");
    if (channels <= 0 || frequency <= 0) throw FormatError("the Vorbis identification header is invalid");
    // Starting 14 bytes from the end keeps the 8-byte granule at offset 6 in bounds; the size
    // check above rules out wrapping below zero.
    for (std::size_t at = bytes.size() - 14;; --at) {
        if (Tag(bytes, at, "OggS")) {
            std::uint64_t granule = Le(bytes, at + 6, 4) | (static_cast<std::uint64_t>(Le(bytes, at + 10, 4)) << 32);
            return Create(std::move(name), ToInt(granule, "the sample count"), channels, frequency);
        }
        if (at == 0) break;
    }
    throw FormatError("no Ogg page");
}

void AudioClip::RegisterKind(AssetDatabase& database) {
    database.Loaders().Add<AudioClip>({".wav"}, [](const AssetLoadContext& context) {
        auto bytes = context.ReadBytes();
        return FromWav(context.name, bytes);
    });
    database.Loaders().Add<AudioClip>({".ogg"}, [](const AssetLoadContext& context) {
        auto bytes = context.ReadBytes();
        return FromOgg(context.name, bytes);
    });
}

}  // namespace platform
