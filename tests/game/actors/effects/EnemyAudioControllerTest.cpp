// A creature's sounds: which of them may start over which, the clips that
// have not arrived yet, and the sources made, routed and removed on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/effects/EnemyAudioController.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/UiTypes.h"

namespace effectstest {
namespace {

using game::EnemyAudioController;
using platform::AudioEventKind;

// Plays sounds on a zombie and judges the outcome from the audio log and from the AudioSource
// components on its object. MakeZombie sets the clip paths, activates the object, normally runs
// the engine until the clips are loaded, and clears the log, so a test sees just the events it
// causes itself. Time moves only through Wait and Step, which lets the tests place a moment just
// before or just after a clip's end. Sources are removed with a delay, so checks for their absence
// come after a Step.
class EnemyAudioControllerTest : public platform::testing::TestWorld {
protected:
    // The game's template sound source comes from the "AudioSettings" resource.
    EnemyAudioControllerTest() { game::general::RegisterUiComponents(); }

    // A zombie whose four clips have loaded (or are still loading when wait is false).
    EnemyAudioController& MakeZombie(bool wait = true, const char* hurtPath = "Sounds/Enemies/ZombieHurt") {
        platform::GameObject& go = platform::GameObject::Create("Zombie");
        // Keeps the controller from starting before its paths are set; they have to be in place
        // when the object is activated below.
        go.SetActive(false);
        auto& audio = go.AddComponent<EnemyAudioController>();
        audio.chase.clipPath = "Sounds/Enemies/ZombieChase";
        // The blank and the tab around the path are deliberate input: the attack must still load
        // and be heard as "ZombieAttack".
        audio.attack.clipPath = " Sounds/Enemies/ZombieAttack\t";
        audio.hurt.clipPath = hurtPath;
        audio.death.clipPath = "Sounds/Enemies/ZombieDeath";
        audio.attack.volume = 0.5f;
        go.SetActive(true);
        if (wait) {
            EXPECT_TRUE(engine.RunUntil([&] { return audio.ClipsLoaded(); }, 20));
        }
        platform::AudioLog::Clear();
        return audio;
    }

    // The clips started as one-shots, in order.
    static std::vector<std::string> Started() {
        // Keeps one-shot events alone, so the Stop that an attack causes for the chase does not
        // show up in the expected lists.
        std::vector<std::string> clips;
        for (const auto& e : platform::AudioLog::Events())
            if (e.kind == AudioEventKind::OneShot) clips.push_back(e.clip);
        return clips;
    }

    // Advances the whole time in a single frame: Wait(700) is one frame of 0.7 s.
    void Wait(int ms) { engine.StepFrames(1, static_cast<float>(ms) / 1000.0f); }
};

TEST_F(EnemyAudioControllerTest, SoundsKeepFromCuttingEachOtherOff) {
    // Clip lengths: chase 1.2 s, attack 0.6 s, hurt 0.45 s, death 1.6 s.
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // a sound to play, or "wait <ms>"
        std::vector<std::string> heard;
    };
    // The waits are chosen around the clip lengths. Hurt right after an attack is dropped, but 700
    // ms later the 0.6 s attack is over and hurt plays. 500 ms outlasts the 0.45 s hurt clip,
    // while 100 ms is far short of the 1.2 s chase. The 3000 ms after death exceed its 1.6 s, so
    // the silence there cannot come from a clip still playing.
    const Case cases[] = {
        {"death silences the rest", {"death", "attack", "chase", "hurt"}, {"ZombieDeath"}},
        {"and stays so once its clip has ended",
         {"death", "wait 3000", "attack", "chase", "hurt"},
         {"ZombieDeath"}},
        {"hurt waits for the attack to end", {"attack", "hurt", "wait 700", "hurt"}, {"ZombieAttack", "ZombieHurt"}},
        {"hurt does not start over itself", {"hurt", "hurt", "wait 500", "hurt"}, {"ZombieHurt", "ZombieHurt"}},
        {"chase does not start over itself", {"chase", "wait 100", "chase"}, {"ZombieChase"}},
        {"an attack plays over an attack", {"attack", "attack"}, {"ZombieAttack", "ZombieAttack"}},
        {"death plays over the attack", {"attack", "hurt", "death"}, {"ZombieAttack", "ZombieDeath"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyAudioController& audio = MakeZombie();
        for (const std::string& step : c.steps) {
            // A match at position 0 means the step begins with "wait "; the number starts after
            // those five characters.
            if (step.rfind("wait ", 0) == 0) Wait(std::stoi(step.substr(5)));
            else if (step == "chase") audio.PlayChaseSound();
            else if (step == "attack") audio.PlayAttackSound();
            else if (step == "hurt") audio.PlayHurtSound();
            else if (step == "death") audio.PlayDeathSound();
        }
        EXPECT_EQ(Started(), c.heard);
        // Removes this zombie before the next case makes its own, so no sources carry over between
        // cases.
        platform::DestroyImmediate(audio.GetGameObject());
    }
}

TEST_F(EnemyAudioControllerTest, AnAttackStopsTheChaseAndPlaysAtItsVolume) {
    EnemyAudioController& audio = MakeZombie();
    audio.PlayChaseSound();
    audio.PlayAttackSound();
    const auto events = platform::AudioLog::Events();
    // The three events are the chase starting, the chase being stopped and the attack starting, in
    // that order; the indexes below rely on it.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, AudioEventKind::Stop);
    EXPECT_EQ(events[1].sourceId, events[0].sourceId) << "the chase's own source";
    EXPECT_EQ(events[2].clip, "ZombieAttack");
    EXPECT_NE(events[2].sourceId, events[0].sourceId);
    EXPECT_FLOAT_EQ(events[2].volume, 0.5f);
    EXPECT_FALSE(audio.chase.isPlaying());
}

TEST_F(EnemyAudioControllerTest, ASoundWhoseClipHasNotArrivedIsSkipped) {
    // No frame runs between activation and the calls below, so the clips are still on their way.
    EnemyAudioController& audio = MakeZombie(false);
    audio.PlayAttackSound();
    audio.PlayDeathSound();
    EXPECT_TRUE(Started().empty());
    EXPECT_FALSE(audio.attack.WasSourceCreated()) << "no source for a sound that did not play";
    EXPECT_FALSE(audio.death.WasSourceCreated());

    // A sound without a path never loads; the others still do, in turn.
    EnemyAudioController& quiet = MakeZombie(true, "   ");
    // MakeZombie has already waited for ClipsLoaded here, so a blank path counts as settled and
    // does not hold up the other three clips.
    quiet.PlayHurtSound();
    quiet.PlayAttackSound();
    EXPECT_EQ(Started(), (std::vector<std::string>{"ZombieAttack"}));
    EXPECT_FALSE(quiet.hurt.WasSourceCreated());
}

TEST_F(EnemyAudioControllerTest, SourcesAreMadeOnDemandWithTheTemplatesRouting) {
    EnemyAudioController& audio = MakeZombie();
    // Loaded clips alone create no source; the first sound that really plays does.
    EXPECT_TRUE(audio.GetGameObject().GetComponents<platform::AudioSource>().empty());
    audio.PlayHurtSound();
    const auto sources = audio.GetGameObject().GetComponents<platform::AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->mixerGroup, "Sound");
    EXPECT_FALSE(sources[0]->playOnAwake) << "copied from the template source";
    EXPECT_EQ(platform::AudioLog::Events().back().group, "Sound");
}

TEST_F(EnemyAudioControllerTest, TheDeathSourceOutlivesItsClipByASecond) {
    EnemyAudioController& audio = MakeZombie();
    audio.PlayChaseSound();
    audio.PlayAttackSound();
    audio.PlayDeathSound();
    // Death drops the chase and attack sources, and the frame lets their removal take effect.
    Step();
    EXPECT_FALSE(audio.chase.WasSourceCreated());
    EXPECT_FALSE(audio.attack.WasSourceCreated());
    // The source is due to go 1.6 s + 1 s = 2.6 s after the start. It must still be there at about
    // 2.4 s, and the next wait takes the time to about 2.8 s.
    Wait(2400);  // 1.6 s clip + 0.8 s
    EXPECT_TRUE(audio.death.WasSourceCreated());
    Wait(400);
    Step();
    EXPECT_FALSE(audio.death.WasSourceCreated());
}

TEST_F(EnemyAudioControllerTest, RemovingTheControllerRemovesItsSourcesButLetsTheDeathSoundFinish) {
    EnemyAudioController& walking = MakeZombie();
    platform::GameObject& walker = walking.GetGameObject();
    walking.PlayChaseSound();
    walking.PlayAttackSound();
    ASSERT_EQ(walker.GetComponents<platform::AudioSource>().size(), 2u);
    // Destroys the component and not the zombie, so the object can still be asked for its sources
    // afterwards.
    platform::Destroy(walking);
    Step();
    EXPECT_TRUE(walker.GetComponents<platform::AudioSource>().empty()) << "chase and attack go at once";

    EnemyAudioController& dying = MakeZombie();
    platform::GameObject& corpse = dying.GetGameObject();
    dying.PlayDeathSound();
    platform::Destroy(dying);
    // 1.5 s is just inside the 1.6 s clip, so the source has to be playing although its controller
    // is gone.
    Wait(1500);
    ASSERT_EQ(corpse.GetComponents<platform::AudioSource>().size(), 1u) << "the death clip plays on";
    EXPECT_TRUE(corpse.GetComponents<platform::AudioSource>()[0]->IsPlaying());
    // Brings the total to about 2.7 s, past the clip and its extra second. The source is cleaned
    // up even without the controller.
    Wait(1200);
    Step();
    EXPECT_TRUE(corpse.GetComponents<platform::AudioSource>().empty());
}

} // namespace
} // namespace effectstest
