// The turret boss on the first bunker floor as shipped: its weapons clips'
// events reach the boss through the relay on the animated child and play the
// launch particles and sounds; the body's events land on their receiver.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/character/Kill.h"
#include "game/actors/boss/TempoAnimationEventResiver.h"
#include "game/actors/boss/TurretBossCharacterController.h"
#include "game/actors/boss/TurretBossEventTransfer.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace bosstest {
namespace {

using doorstest::Shipped;

// Animation triggers are set on the shipped boss's weapons and body, and the effects are watched
// on the boss itself. A weapons clip raises events on the animated child, the relay there passes
// them to the boss, and the boss starts particles and picks a sound. LeftLines counts the relay's
// log lines, which shows how often an event arrived even when no boss is there to act on it. The
// last test uses the same floor to check the kill flag on a walker and on the player.
class TurretBoss : public ::testing::Test {
protected:
    // ASSERT macros cannot be used in a constructor, so a failed start or lookup leaves the
    // pointers null, and the tests that use them assert them first.
    TurretBoss() {
        if (!floor.Started()) return;
        boss = Shipped<game::TurretBossCharacterController>("TurretBoss");
        relay = Shipped<game::TurretBossEventTransfer>("Weapons");
        if (relay) weapons = relay->GetComponent<platform::Animator>();
    }
    // Stops what the last attack left playing.
    void Quiet() {
        boss->leftLaunchParticles->Stop();
        boss->rightLaunchParticles->Stop();
        boss->audioSource->Stop();
        // Four attacks in a row use the same launch sound, so the clip is cleared between them; a
        // leftover one would pass the sound check even if the attack set none.
        boss->audioSource->clip = nullptr;
    }

    // The relay's own line, exactly.
    int LeftLines() const {
        int n = 0;
        for (const auto& entry : floor.Log().Entries()) n += entry.message == game::TurretBossEventTransfer::kLeftLine;
        return n;
    }

    doorstest::DoorScene floor{"bunker_01_floor1"};
    game::TurretBossCharacterController* boss = nullptr;
    game::TurretBossEventTransfer* relay = nullptr;
    platform::Animator* weapons = nullptr;
};

TEST_F(TurretBoss, EachWeaponsAttackPlaysItsLaunchParticlesAndSoundThroughTheRelay) {
    ASSERT_TRUE(floor.Started());
    ASSERT_TRUE(boss && relay && weapons);
    ASSERT_EQ(relay->boss.Get(), boss);
    ASSERT_TRUE(boss->leftLaunchParticles.Get() && boss->rightLaunchParticles.Get() && boss->audioSource.Get());
    ASSERT_TRUE(boss->launchSound.Get() && boss->singleShotSound.Get());
    // The two sounds must differ, or the gun's row in the table could not tell its own sound from
    // a launch.
    ASSERT_NE(boss->launchSound.Get(), boss->singleShotSound.Get());

    // The weapons open first; an attack runs from their idle.
    weapons->SetTrigger("Open");
    floor.StepSeconds(2.0f);
    struct Case {
        const char* trigger;
        bool left;
        bool right;
        platform::AudioClip* sound;
        int leftLines;  // "Left" logged by the relay
    };
    // The four-shot reaches the relay's left event twice, hence two lines. The line attack starts
    // both sides without logging "Left", so its count stays 0 although the left particles play.
    const std::vector<Case> cases = {
        {"1Shoot", true, false, boss->launchSound.Get(), 1},
        {"2Shoot", true, true, boss->launchSound.Get(), 1},
        {"4Shoot", true, true, boss->launchSound.Get(), 2},
        {"LineAttack", true, true, boss->launchSound.Get(), 0},
        {"GunShoot", false, false, boss->singleShotSound.Get(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        Quiet();
        const int before = LeftLines();
        weapons->SetTrigger(c.trigger);
        bool left = false, right = false;
        // Seventy steps of 0.05 s watch 3.5 s of the attack. A burst may end well before that, so
        // each side is remembered once seen playing; one look at the end could miss it.
        for (int frame = 0; frame < 70; ++frame) {
            floor.StepSeconds(0.05f);
            left = left || boss->leftLaunchParticles->IsPlaying();
            right = right || boss->rightLaunchParticles->IsPlaying();
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(boss->audioSource->clip, c.sound);
        // The log keeps growing over the cases, so the count from before the attack is subtracted.
        EXPECT_EQ(LeftLines() - before, c.leftLines);
    }
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(TurretBoss, ARelayOutlivingItsBossAndTheBodysEventsChangeNothing) {
    ASSERT_TRUE(floor.Started());
    ASSERT_TRUE(boss && relay && weapons);
    platform::GameObject* body = nullptr;
    for (auto* receiver : platform::FindObjectsOfType<game::TempoAnimationEventResiver>())
        if (receiver->GetGameObject().Name() == "Body") body = &receiver->GetGameObject();
    ASSERT_NE(body, nullptr);
    auto* bodyAnimator = body->GetComponent<platform::Animator>();
    ASSERT_NE(bodyAnimator, nullptr);
    bodyAnimator->SetTrigger("DestroyedLeft");
    bool launched = false;
    // The body's clip is watched for 1.5 s, and any launch seen on the way is remembered.
    for (int frame = 0; frame < 30; ++frame) {
        floor.StepSeconds(0.05f);
        launched = launched || boss->leftLaunchParticles->IsPlaying();
    }
    EXPECT_FALSE(launched) << "the body's hit is no launch";

    // The relay's boss goes while the weapons still fire their clips.
    platform::GameObject* weaponsObject = &relay->GetGameObject();
    // The weapons are detached first, keeping their place in the world, because destroying the
    // boss would destroy its children and the relay with them.
    weaponsObject->GetTransform().SetParent(nullptr, true);
    platform::Destroy(boss->GetGameObject());
    // The destruction finishes within this step; from then on the relay's weak reference to the
    // boss reads null.
    floor.StepSeconds(0.1f);
    EXPECT_EQ(relay->boss.Get(), nullptr);
    weapons->SetTrigger("Open");
    floor.StepSeconds(2.0f);
    weapons->SetTrigger("4Shoot");
    floor.StepSeconds(3.5f);
    // No other attack was triggered in this test, so the total is the four-shot's own two lines
    // and needs no earlier count taken off.
    EXPECT_EQ(LeftLines(), 2) << "the relay still logs, and calls no boss";
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(TurretBoss, TheKillFlagDealsOneBigHitOnceToThePlayerOrTheCreatureOnItsObject) {
    ASSERT_TRUE(floor.Started());
    auto& player = *game::PlayerMainCharacterController::Instance();
    game::EnemyCharacter* walker = nullptr;
    for (auto* creature : platform::FindObjectsOfType<game::EnemyCharacter>())
        if (creature->GetComponent<game::Kill>()) walker = creature;
    ASSERT_NE(walker, nullptr);
    struct Case {
        const char* name;
        game::BaseCharacterController* target;
    };
    for (const Case c : {Case{"a walker", walker}, Case{"the player", &player}}) {
        SCOPED_TRACE(c.name);
        auto* kill = c.target->GetComponent<game::Kill>();
        ASSERT_NE(kill, nullptr) << "shipped on the character's template";
        floor.StepSeconds(0.2f);
        EXPECT_FALSE(c.target->IsDead()) << "nothing without the flag";
        kill->kill = true;
        floor.Engine().StepFrames(1);
        // The flag is cleared in the same frame that deals the hit, which is what keeps one
        // setting of it from hitting again on the next frame.
        EXPECT_FALSE(kill->kill);
        EXPECT_TRUE(c.target->IsDead());
    }
}

} // namespace
} // namespace bosstest
