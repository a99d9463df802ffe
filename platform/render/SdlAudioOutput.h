#pragma once
// Plays what the engine's AudioLog records through SDL while the window is
// open: each start or one-shot plays its clip (a WAV file of that name under
// content/resources) at the volume that would reach the speaker, loops when
// the source loops, and stops with its source. Clips in other formats are
// skipped (logged once each). Mixed on SDL's audio thread; Update runs on the
// main thread once a frame.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

class SdlAudioOutput {
public:
    // Opens the default audio device; Opened() is false (logged) without one.
    explicit SdlAudioOutput(Engine& engine);
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Opened() const { return device_ != 0; }
    // Starts and stops voices for the log's new entries.
    void Update();
    // Voices playing now.
    int VoiceCount() const;

    struct Clip {
        std::vector<float> samples;  // interleaved stereo at the device's rate
    };
    struct Voice {
        std::shared_ptr<const Clip> clip;
        std::size_t position = 0;
        long long delay = 0;  // frames of silence first
        float volume = 1;
        bool loop = false;
        int sourceId = 0;
    };

private:
    static void Mix(void* self, unsigned char* stream, int length);
    std::shared_ptr<const Clip> Load(const std::string& name);

    Engine& engine_;
    unsigned device_ = 0;
    int rate_ = 48000;
    std::size_t seen_ = 0;
    std::map<std::string, std::filesystem::path> files_;
    bool indexed_ = false;
    std::map<std::string, std::shared_ptr<const Clip>> clips_;
    std::vector<Voice> voices_;  // guarded by the device lock
};

}  // namespace platform
