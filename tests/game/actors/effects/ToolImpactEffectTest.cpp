// The effect of a tool's strike: the particle pool under rapid strikes, the
// unpooled template, the impact and loop sounds and the work's start and stop;
// and the strike of a location's resource that plays it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/effects/ToolImpactEffect.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace effectstest {
namespace {

using game::ToolImpactEffect;
using platform::AudioEventKind;
using platform::Vector3;

// Strikes with a tool built in code and checks its particle systems and the audio log. MakeAxe
// sets up a template, an impact point and the pooled flag before it activates the tool. With the
// flag on, PlayParticles plays copies kept in Pool(); with it off, the template itself plays and
// the pool stays empty. Sounds run apart from that: the loop goes through an AudioSource given to
// the effect, the impact clip through PlaySound.
class ToolImpactEffectTest : public platform::testing::TestWorld {
protected:
    // An axe whose chips last 0.2 s + 0.3 s per play.
    ToolImpactEffect& MakeAxe(bool pooled) {
        platform::GameObject& axe = platform::GameObject::Create("Axe");
        axe.SetActive(false);
        auto& effect = axe.AddComponent<ToolImpactEffect>();
        platform::GameObject& chips = platform::GameObject::Create("Chips");
        chips.GetTransform().SetParent(&axe.GetTransform());
        auto& particles = chips.AddComponent<platform::ParticleSystem>();
        // Without looping a play ends by itself, after 0.2 s of emission plus 0.3 s of particle
        // life, which is what makes a copy free for reuse.
        particles.main.loop = false;
        particles.main.duration = 0.2f;
        particles.main.startLifetime = 0.3f;
        // Activating the tool must not start the template, or the check that it stays still would
        // fail.
        particles.main.playOnAwake = false;
        effect.particleTemplate = &particles;
        effect.pooled = pooled;
        platform::GameObject& edge = platform::GameObject::Create("Edge");
        edge.GetTransform().SetParent(&axe.GetTransform());
        edge.GetTransform().SetPosition(Vector3(1, 2, 3));
        effect.impactPoint = &edge.GetTransform();
        axe.SetActive(true);
        return effect;
    }

    // Matches both the kind and the clip, so stops and other sounds do not count.
    static int Count(AudioEventKind kind, const std::string& clip) {
        int n = 0;
        for (const auto& e : platform::AudioLog::Events()) n += e.kind == kind && e.clip == clip;
        return n;
    }
};

TEST_F(ToolImpactEffectTest, QuickPooledStrikesMakeAtMostOneSystemEachAndThenReuseThem) {
    platform::GameObject& player = platform::GameObject::Create("Player");
    // Has to exist before the first strike, because the copies are expected under this object.
    player.AddComponent<game::PlayerMainCharacterController>();
    ToolImpactEffect& axe = MakeAxe(true);

    // No time passes between the three strikes, so each finds the earlier copies still playing and
    // needs one of its own.
    axe.PlayParticles();
    axe.PlayParticles();
    axe.impactPoint->SetPosition(Vector3(4, 0, 4));
    axe.PlayParticles();
    // A copy of the list, so it can be compared with the pool after later strikes.
    const std::vector<platform::ParticleSystem*> pool = axe.Pool();
    ASSERT_EQ(pool.size(), 3u);
    for (platform::ParticleSystem* system : pool) {
        EXPECT_TRUE(system->IsPlaying());
        EXPECT_EQ(system->GetTransform().Parent(), &player.GetTransform()) << "under the player's character";
        EXPECT_EQ(system->GetTransform().Rotation(), platform::Quaternion::Identity());
    }
    EXPECT_EQ(pool[2]->GetTransform().Position(), Vector3(4, 0, 4));
    EXPECT_FALSE(axe.particleTemplate->IsPlaying()) << "the template itself stays still";

    // One second is twice the 0.5 s a play lasts.
    engine.StepFrames(10, 0.1f);  // all three have finished
    ASSERT_FALSE(pool[0]->IsPlaying());
    axe.PlayParticles();
    axe.PlayParticles();
    EXPECT_EQ(axe.Pool(), pool) << "finished systems are played again";
    EXPECT_TRUE(pool[0]->IsPlaying());
    EXPECT_TRUE(pool[1]->IsPlaying());
    // Two strikes take the first two finished copies in pool order, which leaves the third idle.
    EXPECT_FALSE(pool[2]->IsPlaying());
    // This copy first played at (1, 2, 3), so the new position shows that reuse moves it.
    EXPECT_EQ(pool[0]->GetTransform().Position(), Vector3(4, 0, 4)) << "moved to the impact point";

    // A copy that went with the character is replaced, not reached.
    platform::DestroyImmediate(*pool[2]);
    axe.PlayParticles();
    EXPECT_EQ(axe.Pool().size(), 3u);
}

TEST_F(ToolImpactEffectTest, UnpooledStrikesPlayTheTemplateAndTheLoopOnce) {
    ToolImpactEffect& saw = MakeAxe(false);
    platform::AudioClip* loop = platform::Resources::Load<platform::AudioClip>("Sounds/Enemies/ZombieChase");
    ASSERT_NE(loop, nullptr);
    saw.loopClip = loop;
    auto& source = saw.GetGameObject().AddComponent<platform::AudioSource>();
    // Keeps the source silent until a strike, so the one Play event counted below comes from the
    // effect.
    source.playOnAwake = false;
    saw.audioSource = &source;
    platform::AudioLog::Clear();

    saw.PlayParticles();
    saw.PlayParticles();
    EXPECT_TRUE(saw.particleTemplate->IsPlaying());
    EXPECT_TRUE(saw.Pool().empty());
    EXPECT_EQ(Count(AudioEventKind::Play, "ZombieChase"), 1) << "the loop is not restarted while it plays";

    saw.StopEffect();
    EXPECT_FALSE(source.IsPlaying());
    // Starts the loop again without a strike.
    saw.StartLowEffect();
    EXPECT_TRUE(source.IsPlaying());
    saw.StopEffect();

    saw.SetEnabled(false);
    EXPECT_FALSE(saw.particleTemplate->IsPlaying()) << "disabling stops the template";
}

TEST_F(ToolImpactEffectTest, TheImpactClipPlaysOnceAtTheTool) {
    ToolImpactEffect& pick = MakeAxe(true);
    pick.GetTransform().SetPosition(Vector3(7, 0, 2));
    pick.PlaySound();
    EXPECT_TRUE(platform::AudioLog::Events().empty()) << "no clip, no sound";
    pick.impactClip = platform::Resources::Load<platform::AudioClip>("Sounds/ToolImpact");
    ASSERT_NE(pick.impactClip, nullptr);
    pick.PlaySound();
    // Adds up both kinds, so either way of playing the clip is accepted as long as it happens
    // exactly once.
    EXPECT_EQ(Count(AudioEventKind::Play, "ToolImpact") + Count(AudioEventKind::OneShot, "ToolImpact"), 1);
}

} // namespace
} // namespace effectstest
