#pragma once
// The headless record of what played: every start, one-shot, stop and natural
// end, with the volume it played at. Kept by the running engine's AudioSystem
// (each engine starts empty); tests read it.

#include <span>
#include <string>

namespace platform {

enum class AudioEventKind { Play, OneShot, Stop, End };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;    // the clip's name
    std::string source;  // the source's object name
    int sourceId = 0;    // the source's instance id
    std::string group;   // the mixer group, empty when unrouted
    float volume = 0;    // the source's volume × the one-shot scale (0 when muted)
    // volume × the group's gain up to Master: what would reach the speaker.
    float effectiveVolume = 0;
    float pitch = 1;
    float spatialBlend = 0;
    bool loop = false;
    float delay = 0;        // PlayDelayed's seconds
    double realtime = 0;    // the engine's real clock when it happened
};

namespace AudioLog {
// Throws InvalidOperationError without a running engine.
std::span<const AudioEvent> Events();
void Clear();
}  // namespace AudioLog

}  // namespace platform
