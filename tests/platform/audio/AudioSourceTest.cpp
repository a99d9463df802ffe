// Sources play on the real clock: how long IsPlaying holds, one-shots, loops,
// delays, activation, and one-shot objects.

#include <functional>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

namespace {

class Audio : public TestWorld {
protected:
    // Half a second.
    std::unique_ptr<AudioClip> shot = AudioClip::Create("Shot", 22050, 1, 44100);

    AudioSource& MakeSource(const std::string& name = "Gun") {
        auto& source = GameObject::Create(name).AddComponent<AudioSource>();
        source.clip = shot.get();
        return source;
    }

    std::vector<AudioEventKind> Kinds() const {
        std::vector<AudioEventKind> out;
        for (const auto& e : AudioLog::Events()) out.push_back(e.kind);
        return out;
    }
};

struct PlayCase {
    const char* name;
    std::function<void(AudioSource&, AudioClip&)> start;
    float timeScale;
    int framesPlaying;  // frames after the start during which IsPlaying holds
};

class PlayLength : public Audio, public ::testing::WithParamInterface<PlayCase> {};

}  // namespace

TEST_P(PlayLength, HoldsForLengthOverPitchInRealTime) {
    const PlayCase& c = GetParam();
    AudioSource& source = MakeSource();
    Time::SetTimeScale(c.timeScale);
    c.start(source, *shot);
    EXPECT_TRUE(source.IsPlaying()) << "at once";
    Step(c.framesPlaying - 1);
    EXPECT_TRUE(source.IsPlaying());
    Step(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioLog::Events().back().kind, AudioEventKind::End);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayLength,
    ::testing::Values(
        // 0.5 s at 1/30 s a frame.
        PlayCase{"Play", [](AudioSource& s, AudioClip&) { s.Play(); }, 1.0f, 15},
        PlayCase{"IgnoresTimeScaleZero", [](AudioSource& s, AudioClip&) { s.Play(); }, 0.0f, 15},
        PlayCase{"IgnoresSlowMotion", [](AudioSource& s, AudioClip&) { s.Play(); }, 0.25f, 15},
        PlayCase{"DoublePitchHalves",
                 [](AudioSource& s, AudioClip&) {
                     s.pitch = -2.0f;  // the sign does not matter
                     s.Play();
                 },
                 1.0f, 8},
        PlayCase{"OneShot", [](AudioSource& s, AudioClip& c) { s.PlayOneShot(c, 0.5f); }, 1.0f, 15},
        PlayCase{"Delayed", [](AudioSource& s, AudioClip&) { s.PlayDelayed(0.5f); }, 0.0f, 30}),
    [](const ::testing::TestParamInfo<PlayCase>& param) { return std::string(param.param.name); });

TEST_F(Audio, LoopPlaysUntilStopped) {
    AudioSource& source = MakeSource();
    source.loop = true;
    source.Play();
    Step(100);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), std::fmod(100.0 / 30.0, 0.5), 1e-3);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop}));
    EXPECT_TRUE(AudioLog::Events()[0].loop);
}

TEST_F(Audio, PlayOnAwakeStartsInOnEnableAndDeactivationStops) {
    GameObject& go = GameObject::Create("Ambience");
    go.SetActive(false);
    auto& source = go.AddComponent<AudioSource>();
    source.clip = shot.get();
    source.loop = true;
    EXPECT_TRUE(AudioLog::Events().empty());
    go.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    go.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop}));
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "an inactive source does not play";
}

TEST_F(Audio, OneShotsLayerAndStopEndsThemAll) {
    AudioSource& source = MakeSource();
    source.volume = 0.5f;
    source.PlayOneShot(*shot, 0.5f);
    Step(5);
    source.PlayOneShot(*shot);
    ASSERT_EQ(AudioLog::Events().size(), 2u);
    EXPECT_FLOAT_EQ(AudioLog::Events()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(AudioLog::Events()[1].volume, 0.5f);
    Step(12);  // the first has ended, the second plays on
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::OneShot, AudioEventKind::OneShot,
                                                    AudioEventKind::End, AudioEventKind::Stop}));
}

TEST_F(Audio, ClipAtPointPlaysOnAnObjectThatGoesWhenItEnds) {
    AudioSource::PlayClipAtPoint(*shot, {1, 2, 3}, 0.7f);
    GameObject* holder = GameObject::Find("One shot audio");
    ASSERT_NE(holder, nullptr);
    WeakRef<GameObject> alive(holder);
    EXPECT_EQ(holder->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(AudioLog::Events()[0].volume, 0.7f);
    EXPECT_FLOAT_EQ(AudioLog::Events()[0].spatialBlend, 1.0f);
    Time::SetTimeScale(0);  // real time still runs out
    Step(14);
    EXPECT_TRUE(alive);
    Step(2);
    EXPECT_FALSE(alive);

    // One destroyed before its clip ends is simply forgotten.
    AudioSource::PlayClipAtPoint(*shot, {}, 1.0f);
    DestroyImmediate(*GameObject::Find("One shot audio"));
    Step(20);
}

TEST_F(Audio, SourceDestroyedWhilePlayingIsDropped) {
    AudioSource& first = MakeSource("First");
    AudioSource& second = MakeSource("Second");
    first.loop = true;
    first.Play();
    second.Play();
    DestroyImmediate(first.GetGameObject());
    Step(20);
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Play,
                                                    AudioEventKind::Stop, AudioEventKind::End}));
    EXPECT_EQ(AudioLog::Events()[3].source, "Second");
    Destroy(second.GetGameObject());
    Step(1);
}

}  // namespace platform::testing
