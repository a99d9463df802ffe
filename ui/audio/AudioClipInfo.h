#pragma once
// What to play on a source: a clip with its volume, pitch and loop. A reference
// record: the audio manager queues the caller's record itself, so changes made
// before it starts take effect.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "ui/general/localization/LocalizationManager.h"

namespace game::audio {

struct AudioClipInfo {
    platform::AudioClip* audioClip = nullptr;
    float volume = 1;  // 0..1
    float pitch = 1;
    bool loop = false;
};
HF_RECORD(AudioClipInfo, audioClip, volume, pitch, loop)

// The same with a clip per language, taken at the moment of playing.
struct LocalizedAudioClipInfo {
    general::LocalizedAudioClip audioClip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

struct AudioSourceExtensionMethods {
    // Sets volume, pitch, loop and clip from the record and starts the source.
    static void Play(platform::AudioSource& source, const AudioClipInfo& info);
    static void Play(platform::AudioSource& source, const LocalizedAudioClipInfo& info);
};

}  // namespace game::audio
