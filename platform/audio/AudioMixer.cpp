/*
 * Keeps a small tree of groups whose volumes are held in decibels and turned into linear factors
 * when Gain is called. SetFloat, GetFloat and ClearFloat reach only the groups Exposed knows;
 * Master's volume is changed through the group itself.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/runtime/Errors.h"

namespace platform {

void AudioMixerGroup::SetVolume(float dB) {
    volume_ = std::clamp(dB, AudioMixer::kMinDecibels, AudioMixer::kMaxDecibels);
}

float AudioMixerGroup::Gain() const {
    float gain = 1;
    // Factors multiply up the chain: Music at -6 dB under Master at -6 dB gives about 0.5 × 0.5 =
    // 0.25.
    for (const AudioMixerGroup* g = this; g; g = g->parent_) gain *= AudioMixer::DecibelsToLinear(g->volume_);
    return gain;
}

AudioMixer::AudioMixer() {
    // The order matters: Exposed and the header's accessors pick groups by index, and Master must
    // exist before its children point to it.
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
    groups_.push_back(std::make_unique<AudioMixerGroup>("Music", groups_[0].get()));
    groups_.push_back(std::make_unique<AudioMixerGroup>("Sound", groups_[0].get()));
}

AudioMixer::~AudioMixer() = default;

AudioMixer& AudioMixer::Main() {
    AudioSystem* system = AudioSystem::Current();
    if (!system) throw InvalidOperationError("No engine with audio is running");
    return system->Mixer();
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view name) const {
    if (name == "VolumeMusic") return groups_[1].get();
    if (name == "VolumeSound") return groups_[2].get();
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float dB) {
    AudioMixerGroup* group = Exposed(name);
    // NaN fails both comparisons of a clamp, so it is turned away before SetVolume.
    if (!group || std::isnan(dB)) return false;
    group->SetVolume(dB);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
    const AudioMixerGroup* group = Exposed(name);
    if (!group) return false;
    dB = group->Volume();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    return SetFloat(name, 0);
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->Name() == name) return g.get();
    return nullptr;
}

float AudioMixer::LinearToDecibels(float linear) {
    if (!(linear > 0.0001f)) return kMinDecibels;
    return std::min(20.0f * std::log10(linear), kMaxDecibels);
}

float AudioMixer::DecibelsToLinear(float dB) {
    // The floor is true silence, not the 0.0001 that the formula would give at -80 dB.
    if (!(dB > kMinDecibels)) return 0;
    return std::pow(10.0f, std::min(dB, kMaxDecibels) / 20.0f);
}

}  // namespace platform
