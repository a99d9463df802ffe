#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioLog.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/audio/AudioManager.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/UiTypes.h"

namespace game::audio {
namespace {

using platform::AudioEventKind;

class AudioManagerTest : public platform::testing::TestWorld {
protected:
    AudioManagerTest() { general::RegisterUiComponents(); }

    platform::AudioClip& Clip(const std::string& name, float seconds = 1) {
        clips.push_back(platform::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000));
        return *clips.back();
    }

    std::shared_ptr<AudioClipInfo> Info(platform::AudioClip& clip, float volume = 1) {
        auto info = std::make_shared<AudioClipInfo>();
        info->audioClip = &clip;
        info->volume = volume;
        return info;
    }

    // The manager, stepped through the frames it waits before it plays.
    AudioManager& Manager(int sourceCount = 8) {
        settings.audioSourceCount = sourceCount;
        platform::GameObject& managers = platform::GameObject::Create("_Managers");
        managers.SetActive(false);
        managers.AddComponent<general::GeneralSettingsManager>().settings = &settings;
        AudioManager& made = managers.AddComponent<AudioManager>();
        managers.SetActive(true);
        return made;
    }

    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& e : platform::AudioLog::Events())
            if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) out.push_back(e.clip);
        return out;
    }

    int Warnings(const std::string& text) const {
        int n = 0;
        for (const auto& entry : log.Entries())
            if (entry.level == platform::LogLevel::Warning && entry.message.find(text) != std::string::npos) ++n;
        return n;
    }

    general::GeneralSettings settings;
    std::vector<std::unique_ptr<platform::AudioClip>> clips;
};

TEST_F(AudioManagerTest, SourcesAreMadeOnceUnderTheManagerAndRoutedToSound) {
    AudioManager& manager = Manager();
    auto sources = AudioManager::Sources();
    ASSERT_EQ(sources.size(), 8u);
    for (auto* source : sources) {
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->GetGameObject().Name(), "_AudioSources");
        EXPECT_EQ(source->GetGameObject().GetTransform().Parent(), &manager.GetGameObject().GetTransform());
        EXPECT_EQ(source->OutputGroup(), &platform::AudioMixer::Main().Sound());
    }
}

TEST_F(AudioManagerTest, NothingStartsInTheFirstFiveFramesThenOneClipPerFrame) {
    Manager();
    platform::AudioClip& a = Clip("a");
    platform::AudioClip& b = Clip("b");
    AudioManager::PlayClip(Info(a));
    AudioManager::PlayClip(Info(b));
    Step(AudioManager::kEnableAfterFrames);
    EXPECT_TRUE(Played().empty());
    Step();
    EXPECT_EQ(Played(), (std::vector<std::string>{"a"}));
    Step();
    EXPECT_EQ(Played(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AudioManagerTest, ARequestForAWaitingClipIsDroppedAndOneThatStartedPlaysAgain) {
    Manager();
    Step(AudioManager::kEnableAfterFrames + 1);
    platform::AudioClip& click = Clip("click");
    auto first = Info(click, 0.5f);
    AudioManager::PlayClip(first);
    AudioManager::PlayClip(Info(click, 0.9f));
    EXPECT_EQ(AudioManager::Queued(), (std::vector<std::shared_ptr<AudioClipInfo>>{first}));
    first->volume = 0.25f;  // the queued record is the caller's
    Step(3);
    ASSERT_EQ(Played(), (std::vector<std::string>{"click"}));
    EXPECT_FLOAT_EQ(platform::AudioLog::Events().back().volume, 0.25f);

    AudioManager::PlayAudioClip(&click);
    Step();
    auto events = platform::AudioLog::Events();
    ASSERT_EQ(Played(), (std::vector<std::string>{"click", "click"})) << "overlapping, on another source";
    EXPECT_NE(events.front().sourceId, events.back().sourceId);
}

TEST_F(AudioManagerTest, TenClipsOnEightSources) {
    struct Case {
        const char* name;
        float seconds;  // length of each clip
        int played;
        int dropped;
    };
    // Frames are 1/60 s: short clips are over before the ninth starts.
    const Case cases[] = {{"long clips", 10, 8, 2}, {"clips shorter than a frame", 0.005f, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GameObject* old = platform::GameObject::Find("_Managers");
        if (old) platform::DestroyImmediate(*old);
        platform::AudioLog::Clear();
        log.Clear();
        Manager();
        Step(AudioManager::kEnableAfterFrames);
        for (int i = 0; i < 10; ++i) AudioManager::PlayClip(Info(Clip(std::string(c.name) + std::to_string(i), c.seconds)));
        for (int frame = 1; frame <= 10; ++frame) {
            Step();
            EXPECT_EQ(AudioManager::Queued().size(), static_cast<size_t>(10 - frame)) << "one entry leaves per frame";
        }
        EXPECT_EQ(static_cast<int>(Played().size()), c.played);
        EXPECT_EQ(Warnings("All sources taken, can't play audio clip..."), c.dropped);
    }
}

TEST_F(AudioManagerTest, RequestsBeforeTheManagerWarnAndAreDiscardedAtCreation) {
    platform::AudioClip& early = Clip("early");
    AudioManager::PlayClip(Info(early));
    EXPECT_EQ(Warnings("AudioManager not found, yet trying to play an audio clip...."), 1);
    EXPECT_EQ(AudioManager::Queued().size(), 1u);
    Manager();
    EXPECT_TRUE(AudioManager::Queued().empty());
    Step(10);
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerTest, MissingClipsAreIgnoredSilently) {
    AudioManager::PlayAudioClip(nullptr);
    AudioManager::PlayClip(nullptr);
    AudioManager::PlayClip(std::make_shared<AudioClipInfo>());
    EXPECT_TRUE(AudioManager::Queued().empty());
    EXPECT_EQ(Warnings("AudioManager"), 0);
}

TEST_F(AudioManagerTest, OneShotsDoNotOverlapAndClampTheirVolume) {
    struct Case {
        float asked, played;
    };
    Manager();
    platform::AudioClip& tick = Clip("tick", 0.01f);
    for (const Case& c : {Case{1.5f, 1}, Case{-1, 0}, Case{0.4f, 0.4f}}) {
        SCOPED_TRACE(c.asked);
        ASSERT_TRUE(AudioManager::TryPlayOneShot(tick, c.asked));
        EXPECT_FLOAT_EQ(platform::AudioLog::Events().back().volume, c.played);
        EXPECT_FALSE(AudioManager::TryPlayOneShot(tick, 1)) << "the previous one-shot still plays";
        Step(2);
    }
    EXPECT_EQ(Played().size(), 3u);
    EXPECT_EQ(platform::AudioLog::Events().back().group, "Sound");
}

TEST_F(AudioManagerTest, WithoutSourcesEveryEntryIsDroppedWithTheWarning) {
    Manager(0);
    EXPECT_TRUE(AudioManager::Sources().empty());
    Step(AudioManager::kEnableAfterFrames);
    AudioManager::PlayAudioClip(&Clip("a"));
    AudioManager::PlayAudioClip(&Clip("b"));
    Step(3);
    EXPECT_TRUE(AudioManager::Queued().empty());
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Warnings("All sources taken, can't play audio clip..."), 2);
}

}  // namespace
}  // namespace game::audio
