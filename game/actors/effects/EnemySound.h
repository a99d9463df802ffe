#pragma once
// One of a creature's sounds: a clip loaded from the packaged resources and an
// audio source made on the owner the first time the sound needs one, with the
// routing and range of the game's template source (AudioSettingsBehaviour).

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct EnemySound {
    platform::WeakRef<platform::GameObject> owner;
    // Resource path of the clip, as the template sets it (blanks allowed around it).
    std::string clipPath;
    platform::WeakRef<platform::AudioClip> clip;
    float volume = 1;

    // The path with leading and trailing blanks removed.
    std::string clipResource() const;
    // The source, created on the owner on first use; null without an owner.
    platform::AudioSource* source();
    // A source exists and plays.
    bool isPlaying() const;
    // A source exists.
    bool WasSourceCreated() const;
    // The clip has been loaded.
    bool IsReady() const { return clip.Get() != nullptr; }

    // A one-shot of the clip at the sound's volume; nothing when not ready.
    void Play();
    // Stops the source when there is one.
    void Stop();
    // Destroys the source (when one was created) after delay seconds; a use
    // after it has gone makes a new one.
    void DestroySource(float delay = 0);

private:
    platform::WeakRef<platform::AudioSource> source_;
};
HF_RECORD(EnemySound, clipPath, volume)

} // namespace game
