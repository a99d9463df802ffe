#include "game/actors/effects/EnemySound.h"

#include "platform/engine/ObjectApi.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace game {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

platform::AudioSource* Live(const platform::WeakRef<platform::AudioSource>& ref) {
    platform::AudioSource* source = ref.Get();
    return source && !platform::IsDestroyed(source) ? source : nullptr;
}

} // namespace

std::string EnemySound::clipResource() const {
    std::size_t begin = 0;
    std::size_t end = clipPath.size();
    while (begin < end && IsBlank(clipPath[begin])) ++begin;
    while (end > begin && IsBlank(clipPath[end - 1])) --end;
    return clipPath.substr(begin, end - begin);
}

platform::AudioSource* EnemySound::source() {
    if (platform::AudioSource* existing = Live(source_)) return existing;
    platform::GameObject* target = owner.Get();
    if (!target) return nullptr;
    auto& made = target->AddComponent<platform::AudioSource>();
    const platform::AudioSource* shape = audio::AudioSettingsBehaviour::Instance().templateSource;
    if (shape) {
        made.spatialBlend = shape->spatialBlend;
        made.mixerGroup = shape->mixerGroup;
        made.outputAudioMixerGroup = shape->outputAudioMixerGroup;
        made.playOnAwake = shape->playOnAwake;
        made.maxDistance = shape->maxDistance;
        made.rolloffMode = shape->rolloffMode;
    }
    source_ = &made;
    return &made;
}

bool EnemySound::isPlaying() const {
    const platform::AudioSource* playing = Live(source_);
    return playing && playing->IsPlaying();
}

bool EnemySound::WasSourceCreated() const { return Live(source_) != nullptr; }

void EnemySound::Play() {
    platform::AudioClip* loaded = clip.Get();
    if (!loaded) return;
    if (platform::AudioSource* target = source()) target->PlayOneShot(*loaded, volume);
}

void EnemySound::Stop() {
    if (platform::AudioSource* playing = Live(source_)) playing->Stop();
}

void EnemySound::DestroySource(float delay) {
    // A delayed destroy lets the source play out and keeps answering isPlaying
    // until it goes; once it has gone, a later use makes a new one.
    if (platform::AudioSource* created = Live(source_)) platform::Destroy(*created, delay);
}

} // namespace game
