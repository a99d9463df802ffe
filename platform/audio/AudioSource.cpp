/*
 * Models playback as time spans on the audio system's clock: each start stores a Voice with a
 * start and an end. Play and PlayDelayed replace the single main voice, PlayOneShot adds to a
 * list, and both routes meet in StartVoice, which logs the start and registers the source with
 * AudioSystem. The system then calls Expire, which logs natural ends; Stop logs the sounds it cuts
 * off. Without a current AudioSystem, nothing is started or logged.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>
#include <limits>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}  // namespace

AudioMixerGroup* AudioSource::OutputGroup() const {
    // A set pointer wins over the name. The name is looked up afresh on each call, so a changed
    // mixerGroup counts from the next one.
    if (outputAudioMixerGroup || mixerGroup.empty()) return outputAudioMixerGroup;
    AudioSystem* system = AudioSystem::Current();
    return system ? system->Mixer().FindGroup(mixerGroup) : nullptr;
}

void AudioSource::Record(AudioEventKind kind, const std::string& clipName, float volumeScale, float delay) const {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return;
    AudioEvent event;
    event.kind = kind;
    event.clip = clipName;
    event.source = Name();
    event.sourceId = GetInstanceID();
    AudioMixerGroup* group = OutputGroup();
    event.group = group ? group->Name() : "";
    // Uses the source's settings at this moment: volume 0.8, scale 0.5 and a group gain of 0.5
    // give 0.4 and an effective 0.2.
    event.volume = mute ? 0.0f : volume * volumeScale;
    event.effectiveVolume = event.volume * (group ? group->Gain() : 1.0f);
    event.pitch = pitch;
    event.spatialBlend = spatialBlend;
    event.loop = loop && kind == AudioEventKind::Play;
    event.delay = delay;
    event.realtime = system->Now();
    system->Log().push_back(std::move(event));
}

void AudioSource::StartVoice(AudioClip& played, float volumeScale, float delay, bool oneShot) {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return;
    Voice voice;
    voice.clip = &played;
    voice.clipName = played.Name();
    voice.start = system->Now() + std::max(delay, 0.0f);
    // A 3-second clip at pitch -1.5 lasts 2 seconds. The end is fixed here, so a later change of
    // pitch or loop does not move it.
    const double seconds = pitch == 0 ? kForever : played.Length() / std::abs(pitch);
    voice.end = (!oneShot && loop) ? kForever : voice.start + seconds;
    voice.volumeScale = volumeScale;
    if (oneShot) {
        oneShots_.push_back(std::move(voice));
    } else {
        main_ = std::move(voice);
        hasMain_ = true;
    }
    Record(oneShot ? AudioEventKind::OneShot : AudioEventKind::Play, played.Name(), volumeScale, delay);
    // Registration is what gets Expire called for this source.
    system->Playing(*this);
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip || !IsActiveAndEnabled()) return;
    AudioSystem* system = AudioSystem::Current();
    // Must come before StartVoice, which overwrites main_. One-shots are left playing.
    if (hasMain_ && system && system->Now() < main_.end)
        Record(AudioEventKind::Stop, main_.clipName, main_.volumeScale, 0);
    StartVoice(*clip, 1, delay, false);
}

void AudioSource::PlayOneShot(AudioClip& played, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    StartVoice(played, volumeScale, 0, true);
}

void AudioSource::Stop() {
    // Sounds already over (but not yet expired by the audio update) just go.
    AudioSystem* system = AudioSystem::Current();
    const double now = system ? system->Now() : 0;
    if (hasMain_ && now < main_.end) Record(AudioEventKind::Stop, main_.clipName, main_.volumeScale, 0);
    for (const Voice& v : oneShots_)
        if (now < v.end) Record(AudioEventKind::Stop, v.clipName, v.volumeScale, 0);
    hasMain_ = false;
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return false;
    const double now = system->Now();
    if (hasMain_ && now < main_.end) return true;
    for (const Voice& v : oneShots_)
        if (now < v.end) return true;
    return false;
}

float AudioSource::Time() const {
    AudioSystem* system = AudioSystem::Current();
    if (!system || !hasMain_) return 0;
    const double now = system->Now();
    // Covers the wait of a delayed start, when IsPlaying is already true.
    if (now < main_.start || now >= main_.end) return 0;
    double played = (now - main_.start) * std::abs(pitch);
    AudioClip* c = main_.clip.Get();
    // Wraps looped sounds: 7 seconds into a 3-second clip reads 1.
    if (c && c->Length() > 0) played = std::fmod(played, c->Length());
    return static_cast<float>(played);
}

void AudioSource::Expire(double now) {
    if (hasMain_ && now >= main_.end) {
        hasMain_ = false;
        Record(AudioEventKind::End, main_.clipName, main_.volumeScale, 0);
    }
    for (std::size_t i = 0; i < oneShots_.size();) {
        if (now >= oneShots_[i].end) {
            // Moved out first because the erase destroys the entry whose name is still to be
            // logged. The next voice then slides into slot i, so i stays.
            Voice ended = std::move(oneShots_[i]);
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
            Record(AudioEventKind::End, ended.clipName, ended.volumeScale, 0);
        } else {
            ++i;
        }
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::PlayClipAtPoint(AudioClip& played, Vector3 position, float volumeScale) {
    AudioSystem* system = AudioSystem::Current();
    if (!system) return;
    GameObject& holder = GameObject::Create("One shot audio");
    holder.GetTransform().SetPosition(position);
    auto& source = holder.AddComponent<AudioSource>();
    // Set before Play, which needs the clip and logs the volume and blend. Until now clip is null,
    // so playOnAwake has nothing to start.
    source.clip = &played;
    source.spatialBlend = 1;
    source.volume = volumeScale;
    source.Play();
    system->DisposeWhenDone(holder, source);
}

}  // namespace platform
