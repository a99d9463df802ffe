#include "ui/audio/AudioSettingsBehaviour.h"

#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/Errors.h"

namespace game::audio {
namespace {

float Level(float volume, float top) {
    if (volume < 0) return AudioSettingsBehaviour::kMinDecibels;
    float t = volume <= 1 ? volume : 1;
    return AudioSettingsBehaviour::kMinDecibels + (top - AudioSettingsBehaviour::kMinDecibels) * t;
}

}  // namespace

AudioSettingsBehaviour& AudioSettingsBehaviour::Instance() {
    platform::Engine& engine = platform::Engine::Current();
    if (auto* live = engine.Instance<AudioSettingsBehaviour>(); live && !platform::IsDestroyed(live)) return *live;
    auto* prefab = platform::Resources::Load<platform::Prefab>("AudioSettings");
    if (!prefab) throw platform::InvalidOperationError("The resource \"AudioSettings\" is missing");
    platform::GameObject* made = platform::Instantiate(*prefab);
    auto* settings = made ? made->GetComponent<AudioSettingsBehaviour>() : nullptr;
    if (!settings) throw platform::InvalidOperationError("The resource \"AudioSettings\" has no AudioSettingsBehaviour");
    made->SetName("AudioSettings");
    platform::DontDestroyOnLoad(*made);
    engine.SetInstance<AudioSettingsBehaviour>(settings);
    return *settings;
}

float AudioSettingsBehaviour::MusicDecibels(float volume) { return Level(volume, kMusicTopDecibels); }
float AudioSettingsBehaviour::SoundDecibels(float volume) { return Level(volume, kSoundTopDecibels); }

platform::AudioSource* AudioSettingsBehaviour::RouteToSoundGroup(platform::AudioSource* source) const {
    if (source) source->outputAudioMixerGroup = soundGroup;
    return source;
}

platform::AudioSource* AudioSettingsBehaviour::RouteToMusicGroup(platform::AudioSource* source) const {
    if (source) source->outputAudioMixerGroup = musicGroup;
    return source;
}

void AudioSettingsBehaviour::SetMixerMusicVolume(float volume) { mixer->SetFloat("VolumeMusic", MusicDecibels(volume)); }
void AudioSettingsBehaviour::SetMixerSoundVolume(float volume) { mixer->SetFloat("VolumeSound", SoundDecibels(volume)); }

void AudioSettingsBehaviour::Awake() {
    if (!mixer) mixer = &platform::AudioMixer::Main();
    if (!soundGroup) soundGroup = &mixer->Sound();
    if (!musicGroup) musicGroup = &mixer->Music();
}

void AudioSettingsBehaviour::OnDestroy() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine && engine->Instance<AudioSettingsBehaviour>() == this) engine->SetInstance<AudioSettingsBehaviour>(nullptr);
}

}  // namespace game::audio
