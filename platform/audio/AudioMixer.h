#pragma once
// The one mixer: groups Master, Music (under Master) and Sound (under Master),
// with their volumes exposed in decibels as "VolumeMusic" and "VolumeSound".
// There are no snapshots. Each engine owns one (AudioMixer::Main()), made by
// InstallAudio; sources route to a group by outputAudioMixerGroup.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {

class AudioMixer;

class AudioMixerGroup : public Object {
    HF_TYPE_BODY(AudioMixerGroup)
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}
    const std::string& Name() const { return name_; }
    AudioMixerGroup* Parent() const { return parent_; }
    // dB, -80 (silent) to 20.
    float Volume() const { return volume_; }
    void SetVolume(float dB);
    // This group's and its parents' volumes as one linear factor.
    float Gain() const;

private:
    std::string name_;
    AudioMixerGroup* parent_;
    float volume_ = 0;
};

HF_TYPE(AudioMixerGroup, "Platform.Audio.AudioMixerGroup", HF_BASES(Object), .module = "Platform", .creatable = false)

class AudioMixer : public Object {
    HF_TYPE_BODY(AudioMixer)
public:
    static constexpr float kMinDecibels = -80;
    static constexpr float kMaxDecibels = 20;

    AudioMixer();
    ~AudioMixer() override;

    // The running engine's mixer; throws InvalidOperationError without one.
    static AudioMixer& Main();

    // An exposed parameter in dB, clamped to [-80, 20]; false for an unknown name.
    bool SetFloat(std::string_view name, float dB);
    bool GetFloat(std::string_view name, float& dB) const;
    // Back to 0 dB; false for an unknown name.
    bool ClearFloat(std::string_view name);

    AudioMixerGroup& Master() const { return *groups_[0]; }
    AudioMixerGroup& Music() const { return *groups_[1]; }
    AudioMixerGroup& Sound() const { return *groups_[2]; }
    // By name ("Music"), or nullptr.
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // A linear setting (a volume slider's 0..1) to dB and back: 20·log10, with
    // anything at or below 0.0001 (or -80 dB) meaning silence.
    static float LinearToDecibels(float linear);
    static float DecibelsToLinear(float dB);

private:
    AudioMixerGroup* Exposed(std::string_view name) const;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

HF_TYPE(AudioMixer, "Platform.Audio.AudioMixer", HF_BASES(Object), .module = "Platform", .creatable = false)

}  // namespace platform
