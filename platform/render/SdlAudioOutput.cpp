/*
 * Plays what the audio log records by mixing voices into an SDL device. Two threads meet here:
 * Update, on the caller's side, reads new log events, loads clips and changes voices_, while SDL
 * calls Mix on its audio thread to advance and add up the same voices. The device lock guards
 * voices_, and SDL holds it during Mix. The clip cache, the file index and the log position belong
 * to the caller's side and need no lock.
 */
#include "platform/render/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/AudioLog.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace platform {

// Failure to open sound is a warning, not an exception. A device_ of 0 means no output, and
// Update, VoiceCount and the destructor then return early.
SdlAudioOutput::SdlAudioOutput(Engine& engine) : engine_(engine) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] No sound output: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Mix;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The 0 for allowed changes makes SDL convert to the hardware's format itself, so Mix can
    // count on stereo floats at rate_.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("[Audio] No sound output: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens a device paused, and Mix is not called until this.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) return;
    // After the close returns Mix runs no more, so the voices can be destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::VoiceCount() const {
    if (device_ == 0) return 0;
    SDL_LockAudioDevice(device_);
    const int count = static_cast<int>(voices_.size());
    SDL_UnlockAudioDevice(device_);
    return count;
}

void SdlAudioOutput::Mix(void* self, unsigned char* stream, int length) {
    auto& out = *static_cast<SdlAudioOutput*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    // The length is in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(float);
    // SDL does not clear the buffer, and the voices add to what it holds.
    std::fill(samples, samples + count, 0.0f);
    for (Voice& v : out.voices_) {
        const std::vector<float>& clip = v.clip->samples;
        for (std::size_t i = 0; i + 1 < count; i += 2) {
            // The delay counts stereo frames, so a voice can start partway through a buffer: with
            // a delay of 500, its first sample lands in frame 500.
            if (v.delay > 0) {
                --v.delay;
                continue;
            }
            if (v.position + 1 >= clip.size()) {
                if (!v.loop || clip.empty()) break;
                v.position = 0;
            }
            samples[i] += clip[v.position] * v.volume;
            samples[i + 1] += clip[v.position + 1] * v.volume;
            v.position += 2;
        }
    }
    // A voice still waiting out its delay is kept, and a looping one stays until a stop removes
    // it. The cache also holds each clip, so erasing a voice here frees no samples on the audio
    // thread.
    std::erase_if(out.voices_, [](const Voice& v) { return !v.loop && v.delay == 0 && v.position + 1 >= v.clip->samples.size(); });
    // Clamped after all voices are added: two at 0.8 give 1.6, which goes out as 1.0.
    for (std::size_t i = 0; i < count; ++i) samples[i] = std::clamp(samples[i], -1.0f, 1.0f);
}

// Null results are cached as well, so a missing clip is looked up and warned about once per name.
std::shared_ptr<const SdlAudioOutput::Clip> SdlAudioOutput::Load(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // The folder is walked once, so files added later are not found. Clips are known by file name
    // without folder or extension; of two with the same name, the first one met is kept. A missing
    // folder leaves the index empty.
    if (!indexed_) {
        indexed_ = true;
        const auto root = engine_.Options().contentDir / "resources";
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().extension() == ".wav") files_.emplace(it->path().stem().string(), it->path());
        }
    }
    std::shared_ptr<Clip> clip;
    auto file = files_.find(name);
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (file != files_.end() && SDL_LoadWAV(file->second.string().c_str(), &wavFormat, &buffer, &bytes)) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, 2, rate_) >= 0) {
            // SDL converts in place, so the buffer must have room for the largest result. 1000
            // bytes of 16-bit mono at the same rate grow fourfold to 4000 bytes, or 1000 floats.
            std::vector<Uint8> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
            std::memcpy(work.data(), buffer, bytes);
            cvt.buf = work.data();
            cvt.len = static_cast<int>(bytes);
            if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
                clip = std::make_shared<Clip>();
                // len_mult is only an upper bound, so the true size is len_cvt, which is set only
                // when a conversion ran.
                const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
                clip->samples.resize(converted / sizeof(float));
                std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(float));
            }
        }
        SDL_FreeWAV(buffer);
    }
    if (!clip) Log::Warning("[Audio] Clip '" + name + "' has no WAV file to play");
    clips_.emplace(name, clip);
    return clip;
}

void SdlAudioOutput::Update() {
    if (device_ == 0) return;
    const auto events = AudioLog::Events();
    if (events.size() < seen_) seen_ = 0;  // the log was cleared
    // In the log's order: a stop ends what its source started before it.
    struct Change {
        int stop = 0;  // a source id, 0 for a start
        Voice start;
    };
    // Changes are gathered before the lock is taken, because Load may read and convert a file and
    // Mix would have to wait for it.
    std::vector<Change> changes;
    for (; seen_ < events.size(); ++seen_) {
        const AudioEvent& e = events[seen_];
        if (e.kind == AudioEventKind::Stop) {
            changes.push_back({e.sourceId, {}});
        } else if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) {
            // A Play restarts its source; a one-shot plays beside it.
            if (e.kind == AudioEventKind::Play) changes.push_back({e.sourceId, {}});
            // Delay turns from seconds into frames: 0.5 at a rate of 48000 is 24000. A one-shot
            // never loops, whatever its event says.
            if (auto clip = Load(e.clip))
                changes.push_back({0, Voice{clip, 0, static_cast<long long>(e.delay * static_cast<float>(rate_)),
                                            e.effectiveVolume, e.loop && e.kind == AudioEventKind::Play, e.sourceId}});
        }
    }
    if (changes.empty()) return;
    SDL_LockAudioDevice(device_);
    for (Change& c : changes) {
        // This removes all of the source's voices, one-shots included.
        if (c.stop != 0) std::erase_if(voices_, [id = c.stop](const Voice& v) { return v.sourceId == id; });
        else voices_.push_back(std::move(c.start));
    }
    SDL_UnlockAudioDevice(device_);
}

}  // namespace platform
