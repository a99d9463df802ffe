#pragma once
// Plays clips on its object. Audio runs on the engine's real clock and ignores
// the time scale: a sound plays for length/|pitch| real seconds (forever when
// looping or at pitch 0) unless stopped. IsPlaying holds while the main sound
// or any one-shot does, a delayed one included. playOnAwake starts in OnEnable;
// deactivating or disabling the source stops it. Every start and stop goes to
// AudioLog.

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioMixer.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };
HF_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom)

class AudioSource : public Behaviour {
    HF_TYPE_BODY(AudioSource)
public:
    void Play();
    // Starts after delay real seconds; IsPlaying is true meanwhile.
    void PlayDelayed(float delay);
    void Stop();
    // Plays clip once over whatever plays, at volume × volumeScale.
    void PlayOneShot(AudioClip& clip, float volumeScale = 1);
    bool IsPlaying() const;
    // Seconds into the main sound (wrapped when looping); 0 when not playing.
    float Time() const;

    // A "One shot audio" object at position that plays clip and is destroyed
    // once it has finished.
    static void PlayClipAtPoint(AudioClip& clip, Vector3 position, float volume = 1);

    // The group by name when outputAudioMixerGroup is not set.
    AudioMixerGroup* OutputGroup() const;

    void OnEnable() override;
    void OnDisable() override;

    // Called by the audio system each frame: ends the sounds that are over.
    void Expire(double now);

    AudioClip* clip = nullptr;
    float volume = 1;  // 0..1
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;  // 0 = 2D, 1 = 3D
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    // Scene files name the group ("Music", "Sound"); code may set the pointer.
    std::string mixerGroup;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

private:
    struct Voice {
        WeakRef<AudioClip> clip;
        std::string clipName;
        double start = 0;  // real clock
        double end = 0;
        float volumeScale = 1;
    };

    void StartVoice(AudioClip& played, float volumeScale, float delay, bool oneShot);
    void Record(AudioEventKind kind, const std::string& clipName, float volumeScale, float delay) const;

    bool hasMain_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

HF_TYPE(AudioSource, "Platform.Audio.AudioSource", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(AudioSource, clip, volume, pitch, loop, mute, playOnAwake, spatialBlend, rolloffMode, minDistance,
          maxDistance, mixerGroup, outputAudioMixerGroup)

}  // namespace platform
