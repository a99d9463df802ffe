#pragma once
// Owns the routing of every game sound: the mixer, its music and sound groups
// and a template source. Reached only through Instance(), which instantiates
// the "AudioSettings" template from the packaged resources when none lives and
// keeps it across scene loads.
//
// The engine has one mixer (AudioMixer::Main()); the template leaves the mixer
// and groups unset and they are taken from it when the object wakes.

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace game::audio {

class AudioSettingsBehaviour : public platform::Behaviour {
    HF_TYPE_BODY(AudioSettingsBehaviour)
public:
    static constexpr float kMinDecibels = -80;
    static constexpr float kSoundTopDecibels = 0;
    static constexpr float kMusicTopDecibels = -10;

    // The live instance, created from the "AudioSettings" template when there is none.
    // Throws when the template is missing.
    static AudioSettingsBehaviour& Instance();

    // Volume 0..1 to the mixer level: -80 below 0, else linear in dB up to the top.
    static float MusicDecibels(float volume);
    static float SoundDecibels(float volume);

    // Route a source to a group; a null source stays null.
    platform::AudioSource* RouteToSoundGroup(platform::AudioSource* source) const;
    platform::AudioSource* RouteToMusicGroup(platform::AudioSource* source) const;

    void SetMixerMusicVolume(float volume);
    void SetMixerSoundVolume(float volume);

    void Awake() override;
    void OnDestroy() override;

    platform::AudioMixer* mixer = nullptr;
    platform::AudioMixerGroup* soundGroup = nullptr;
    platform::AudioMixerGroup* musicGroup = nullptr;
    platform::AudioSource* templateSource = nullptr;
};
HF_TYPE(AudioSettingsBehaviour, "Scripts.Audio.AudioSettingsBehaviour", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(AudioSettingsBehaviour, templateSource)

}  // namespace game::audio
