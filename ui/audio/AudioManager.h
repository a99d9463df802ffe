#pragma once
// Plays short clips for the whole game on a fixed pool of sources, all routed to
// the sound group. Callers queue a record; a record for a clip that is already
// waiting is dropped, and at most one queued clip starts per frame on the first
// idle source (the oldest entry is taken out even when no source is free: it is
// lost with a warning). A separate source serves one-shot interface sounds that
// must not overlap themselves.
//
// The queue, the pool and the one-shot source are the running engine's (kept in
// its state holder), so clips may be queued before any manager exists; creating
// the manager discards them.

#include <deque>
#include <memory>
#include <vector>

#include "platform/runtime/WeakRef.h"
#include "ui/audio/AudioClipInfo.h"
#include "ui/general/ManagerBase.h"

namespace platform {
class GameObject;
}

namespace game::audio {

class AudioManager : public general::ManagerBase<AudioManager> {
    HF_TYPE_BODY(AudioManager)
public:
    static constexpr int kEnableAfterFrames = 5;

    // Queues the record (not a copy). Nothing for a null record or clip; a warning,
    // and still queued, when no manager exists; dropped when the clip is waiting.
    static void PlayClip(std::shared_ptr<AudioClipInfo> info);
    // The same with a new record at volume 1, pitch 1, no loop.
    static void PlayAudioClip(platform::AudioClip* clip);
    // False, playing nothing, while the previous one-shot plays; else plays clip
    // once at volume clamped to 0..1. Needs a manager.
    static bool TryPlayOneShot(platform::AudioClip& clip, float volume);

    // The clips waiting, oldest first.
    static std::vector<std::shared_ptr<AudioClipInfo>> Queued();
    // The pool (null entries for sources destroyed meanwhile).
    static std::vector<platform::AudioSource*> Sources();

    void Update() override;

protected:
    void OnCreated() override;

private:
    void CreateSources();
    platform::AudioSource* FindFreeSource() const;
    static platform::AudioSource& UiSource();
};
HF_TYPE(AudioManager, "Tessary.Audio.AudioManager", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::audio
