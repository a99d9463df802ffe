#include "ui/audio/AudioClipInfo.h"

namespace game::audio {
namespace {

void Start(platform::AudioSource& source, platform::AudioClip* clip, float volume, float pitch, bool loop) {
    source.volume = volume;
    source.pitch = pitch;
    source.loop = loop;
    source.clip = clip;
    source.Play();
}

}  // namespace

void AudioSourceExtensionMethods::Play(platform::AudioSource& source, const AudioClipInfo& info) {
    Start(source, info.audioClip, info.volume, info.pitch, info.loop);
}

void AudioSourceExtensionMethods::Play(platform::AudioSource& source, const LocalizedAudioClipInfo& info) {
    Start(source, info.audioClip.val(), info.volume, info.pitch, info.loop);
}

}  // namespace game::audio
