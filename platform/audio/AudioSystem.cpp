/*
 * Tracks which sources are sounding and clears up after them. StartVoice calls Playing, then
 * Update expires those sources each frame, drops the silent or destroyed ones and destroys
 * finished one-shot holders. Current finds the system through the running engine, so AudioLog and
 * the sources reach the same log.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Errors.h"

namespace platform {

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->Instance<AudioSystem>() : nullptr;
}

double AudioSystem::Now() const {
    return engine_.GetTime().RealtimeSinceStartup();
}

void AudioSystem::Playing(AudioSource& source) {
    // One entry per source, however many sounds it has, so Update expires it once a frame.
    for (const auto& entry : playing_)
        if (entry.Get() == &source) return;
    playing_.emplace_back(&source);
}

void AudioSystem::DisposeWhenDone(GameObject& holder, AudioSource& source) {
    disposables_.push_back({&holder, &source});
}

void AudioSystem::Update() {
    const double now = Now();
    // Expiring only logs, so no entry can be destroyed while this runs.
    for (const auto& entry : playing_)
        if (AudioSource* source = entry.Get()) source->Expire(now);
    std::erase_if(playing_, [](const WeakRef<AudioSource>& entry) {
        AudioSource* source = entry.Get();
        return !source || !source->IsPlaying();
    });
    std::vector<GameObject*> done;
    std::erase_if(disposables_, [&done](const Disposable& d) {
        GameObject* holder = d.holder.Get();
        if (!holder) return true;
        AudioSource* source = d.source.Get();
        // A holder whose source is gone is finished too.
        if (source && source->IsPlaying()) return false;
        done.push_back(holder);
        return true;
    });
    // Destroyed after the walk, so nothing this sets off can alter disposables_ while erase_if is
    // going through it.
    for (GameObject* holder : done) Destroy(*holder);
}

namespace AudioLog {

std::span<const AudioEvent> Events() {
    AudioSystem* system = AudioSystem::Current();
    if (!system) throw InvalidOperationError("No engine with audio is running");
    // The span views the live log; a later event or Clear can invalidate it.
    return system->Log();
}

void Clear() {
    if (AudioSystem* system = AudioSystem::Current()) system->Log().clear();
}

}  // namespace AudioLog

}  // namespace platform
