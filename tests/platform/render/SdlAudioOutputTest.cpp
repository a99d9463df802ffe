// Sound through SDL while the window is open: the audio log's starts and stops
// become voices of the WAV clips of that name (on SDL's dummy device here).

#include <cstdlib>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SdlAudioOutput.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace platform::testing {

namespace {

// A content folder holding resources/Sounds/beep.wav: one second of 8 kHz mono.
std::string ContentWithBeep(const TemporaryFolder& folder) {
    const auto dir = folder.Path() / "resources" / "Sounds";
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / "beep.wav", std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t samples = 8000;
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 40 < 20) ? 8000 : -8000));
    return folder.Path().string();
}

class SoundOutput : public TestWorld {
protected:
    SoundOutput() : TestWorld(ContentWithBeep(folder_)) {}
    // Static: the base engine is built before any member would be.
    static inline TemporaryFolder folder_;
};

}  // namespace

TEST_F(SoundOutput, StartsAndStopsFollowTheAudioLog) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOutput output(engine);
    ASSERT_TRUE(output.Opened());
    auto clip = AudioClip::Create("beep", 8000, 1, 8000);
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = clip.get();
    source.loop = true;
    source.Play();
    output.Update();
    EXPECT_EQ(output.VoiceCount(), 1);
    source.Play();  // a restart replaces the source's voice
    output.Update();
    EXPECT_EQ(output.VoiceCount(), 1);
    source.PlayOneShot(*clip);
    output.Update();
    EXPECT_EQ(output.VoiceCount(), 2);
    source.Stop();
    output.Update();
    EXPECT_EQ(output.VoiceCount(), 0) << "a stop ends the source's voices";

    auto missing = AudioClip::Create("silence", 100, 1, 8000);
    source.clip = missing.get();
    source.Play();
    output.Update();
    EXPECT_EQ(output.VoiceCount(), 0);
    EXPECT_TRUE(log.Contains("Clip 'silence' has no WAV file to play"));
}

}  // namespace platform::testing
