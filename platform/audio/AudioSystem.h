#pragma once
// The engine's audio: the mixer, the log, the sources that are playing and the
// "One shot audio" objects to clear away. One per engine, made by InstallAudio
// and owned by the engine's phase hook. Sources are held as WeakRefs: one
// destroyed while playing is simply dropped.

#include <vector>

#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioMixer.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

class AudioSource;
class Engine;
class GameObject;

class AudioSystem {
public:
    explicit AudioSystem(Engine& engine) : engine_(engine) {}

    // The running engine's system, or nullptr.
    static AudioSystem* Current();

    AudioMixer& Mixer() { return mixer_; }
    std::vector<AudioEvent>& Log() { return log_; }
    // The real clock audio runs on.
    double Now() const;

    void Playing(AudioSource& source);
    // Destroyed once its source has stopped.
    void DisposeWhenDone(GameObject& holder, AudioSource& source);
    // Each frame: ends finished sounds and clears away finished one-shot objects.
    void Update();

private:
    struct Disposable {
        WeakRef<GameObject> holder;
        WeakRef<AudioSource> source;
    };

    Engine& engine_;
    AudioMixer mixer_;
    std::vector<AudioEvent> log_;
    std::vector<WeakRef<AudioSource>> playing_;
    std::vector<Disposable> disposables_;
};

// Registers AudioSource and the clip asset kinds with engine and hooks the
// audio update.
void InstallAudio(Engine& engine);

}  // namespace platform
