#include "ui/audio/AudioManager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Routine.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/general/EngineState.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/TessaryLogger.h"

namespace game::audio {
namespace {

struct AudioState {
    std::vector<platform::WeakRef<platform::AudioSource>> sources;
    platform::WeakRef<platform::GameObject> sourcesRoot;
    std::deque<std::shared_ptr<AudioClipInfo>> queue;
    platform::WeakRef<platform::AudioSource> uiSource;
};

AudioState& State() { return general::EngineState<AudioState>(); }

// Counts frames, then turns the manager's per-frame step on.
platform::Routine EnableAfterFrames(platform::WeakRef<AudioManager> manager, int frames) {
    for (int i = 0; i < frames; ++i) co_await platform::NextFrame();
    if (AudioManager* live = manager.Get()) live->SetEnabled(true);
}

bool Waiting(const AudioState& state, const platform::AudioClip* clip) {
    return std::any_of(state.queue.begin(), state.queue.end(),
                       [clip](const auto& entry) { return entry && entry->audioClip == clip; });
}

// Steps 1 to 3 of a request: false when it is to be dropped.
bool Admit(const platform::AudioClip* clip) {
    if (!clip) return false;
    if (!AudioManager::instance())
        general::TessaryLogger::LogWarning("AudioManager not found, yet trying to play an audio clip....");
    return !Waiting(State(), clip);
}

}  // namespace

void AudioManager::PlayClip(std::shared_ptr<AudioClipInfo> info) {
    if (!info || !Admit(info->audioClip)) return;
    State().queue.push_back(std::move(info));
}

void AudioManager::PlayAudioClip(platform::AudioClip* clip) {
    if (!Admit(clip)) return;
    auto info = std::make_shared<AudioClipInfo>();
    info->audioClip = clip;
    State().queue.push_back(std::move(info));
}

bool AudioManager::TryPlayOneShot(platform::AudioClip& clip, float volume) {
    platform::AudioSource& source = UiSource();
    if (source.IsPlaying()) return false;
    source.PlayOneShot(clip, std::clamp(volume, 0.f, 1.f));
    return true;
}

std::vector<std::shared_ptr<AudioClipInfo>> AudioManager::Queued() {
    const AudioState& state = State();
    return {state.queue.begin(), state.queue.end()};
}

std::vector<platform::AudioSource*> AudioManager::Sources() {
    std::vector<platform::AudioSource*> out;
    for (const auto& source : State().sources) out.push_back(source.Get());
    return out;
}

platform::AudioSource& AudioManager::UiSource() {
    AudioState& state = State();
    if (platform::AudioSource* live = state.uiSource.Get()) return *live;
    platform::GameObject* root = state.sourcesRoot.Get();
    if (!root) throw platform::InvalidOperationError("AudioManager: no manager has created its sources");
    platform::AudioSource& made = root->AddComponent<platform::AudioSource>();
    made.playOnAwake = false;
    AudioSettingsBehaviour::Instance().RouteToSoundGroup(&made);
    state.uiSource = platform::WeakRef<platform::AudioSource>(&made);
    return made;
}

void AudioManager::OnCreated() {
    ManagerBase::OnCreated();
    StartRoutine(EnableAfterFrames(platform::WeakRef<AudioManager>(this), kEnableAfterFrames));
    SetEnabled(false);
    State().queue.clear();  // what was queued before the manager is discarded
    CreateSources();
}

void AudioManager::CreateSources() {
    AudioState& state = State();
    const int count = std::max(0, static_cast<int>(general::GeneralSettingsManager::Current().audioSourceCount));
    platform::GameObject& root = platform::GameObject::Create("_AudioSources");
    root.GetTransform().SetParent(&GetGameObject().GetTransform(), false);
    root.GetTransform().SetLocalPosition({0, 0, 0});
    state.sourcesRoot = platform::WeakRef<platform::GameObject>(&root);
    state.sources.clear();
    AudioSettingsBehaviour& settings = AudioSettingsBehaviour::Instance();
    for (int i = 0; i < count; ++i) {
        platform::AudioSource& source = root.AddComponent<platform::AudioSource>();
        source.playOnAwake = false;
        settings.RouteToSoundGroup(&source);
        state.sources.emplace_back(&source);
    }
}

platform::AudioSource* AudioManager::FindFreeSource() const {
    for (const auto& weak : State().sources)
        if (platform::AudioSource* source = weak.Get(); source && !source->IsPlaying()) return source;
    general::TessaryLogger::LogWarning("All sources taken, can't play audio clip...");
    return nullptr;
}

void AudioManager::Update() {
    AudioState& state = State();
    if (state.queue.empty()) return;
    platform::AudioSource* source = FindFreeSource();
    std::shared_ptr<AudioClipInfo> entry = std::move(state.queue.front());
    state.queue.pop_front();
    if (entry && entry->audioClip && source) AudioSourceExtensionMethods::Play(*source, *entry);
}

}  // namespace game::audio
