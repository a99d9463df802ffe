#pragma once
// A sound: its length and format, read from the file header (resources/*.wav
// and *.ogg); the samples are not decoded headless. The asset database owns
// loaded clips; Create makes one for tests and generated sounds.

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "platform/assets/Asset.h"

namespace platform {

class AssetDatabase;

class AudioClip : public Asset {
    HF_TYPE_BODY(AudioClip)
public:
    AudioClip() = default;
    AudioClip(std::string name, int samples, int channels, int frequency);

    static std::unique_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency) {
        return std::make_unique<AudioClip>(std::move(name), samples, channels, frequency);
    }
    // RIFF/WAVE: the "fmt " and "data" chunks. Throws FormatError naming what is missing.
    static std::unique_ptr<AudioClip> FromWav(std::string name, std::span<const std::byte> bytes);
    // Ogg Vorbis: the rate from the identification header, the samples from
    // the last page's granule position.
    static std::unique_ptr<AudioClip> FromOgg(std::string name, std::span<const std::byte> bytes);
    // Adds the ".wav" and ".ogg" kinds to a database's loaders.
    static void RegisterKind(AssetDatabase& database);

    // Seconds.
    float Length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0; }
    int Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }

private:
    int samples_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
};

HF_TYPE(AudioClip, "Platform.Audio.AudioClip", HF_BASES(Asset), .module = "Platform", .creatable = false)

}  // namespace platform
