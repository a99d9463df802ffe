// Mixer volumes: linear settings to decibels and back, the exposed names, and
// the gain a routed source plays at.

#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

namespace {
struct VolumeCase {
    float linear;
    float decibels;
    float back;  // the linear value the decibels give back
};
class MixerVolumes : public ::testing::TestWithParam<VolumeCase> {};
}  // namespace

TEST_P(MixerVolumes, LinearToDecibelsAndBack) {
    const VolumeCase& c = GetParam();
    EXPECT_NEAR(AudioMixer::LinearToDecibels(c.linear), c.decibels, 1e-3);
    EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.decibels), c.back, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Table, MixerVolumes,
                         ::testing::Values(VolumeCase{1.0f, 0.0f, 1.0f},            // full
                                           VolumeCase{0.5f, -6.0206f, 0.5f},        // half
                                           VolumeCase{0.1f, -20.0f, 0.1f},          //
                                           VolumeCase{0.001f, -60.0f, 0.001f},      //
                                           VolumeCase{0.0001f, -80.0f, 0.0f},       // the floor is silence
                                           VolumeCase{0.0f, -80.0f, 0.0f},          // a slider at zero
                                           VolumeCase{-1.0f, -80.0f, 0.0f},         // below the range
                                           VolumeCase{20.0f, 20.0f, 10.0f}));       // capped at +20 dB

class Mixer : public TestWorld {};

TEST_F(Mixer, ExposesMusicAndSoundVolumesInDecibels) {
    AudioMixer& mixer = AudioMixer::Main();
    float dB = 1;
    EXPECT_TRUE(mixer.GetFloat("VolumeMusic", dB));
    EXPECT_EQ(dB, 0.0f);
    EXPECT_TRUE(mixer.SetFloat("VolumeMusic", -12.0f));
    EXPECT_TRUE(mixer.SetFloat("VolumeSound", -200.0f));
    EXPECT_TRUE(mixer.GetFloat("VolumeMusic", dB));
    EXPECT_EQ(dB, -12.0f);
    EXPECT_TRUE(mixer.GetFloat("VolumeSound", dB));
    EXPECT_EQ(dB, -80.0f) << "clamped";
    EXPECT_FALSE(mixer.SetFloat("VolumeMaster", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("Snapshot", dB));
    EXPECT_EQ(mixer.Music().Parent(), &mixer.Master());
    EXPECT_EQ(mixer.FindGroup("Sound"), &mixer.Sound());
}

TEST_F(Mixer, TheLogShowsTheVolumeThroughTheGroup) {
    AudioMixer::Main().SetFloat("VolumeMusic", AudioMixer::LinearToDecibels(0.5f));
    auto clip = AudioClip::Create("Theme", 44100, 2, 44100);
    GameObject& go = GameObject::Create("Radio");
    auto& source = go.AddComponent<AudioSource>();
    source.mixerGroup = "Music";
    source.volume = 0.8f;
    source.clip = clip.get();
    source.Play();
    auto events = AudioLog::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].group, "Music");
    EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
    EXPECT_NEAR(events[0].effectiveVolume, 0.4f, 1e-5);
    source.Stop();
}

}  // namespace platform::testing
