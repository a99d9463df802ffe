// The turret boss's fight: weighted choices, the range rules, armour, the
// damage stages, the weights' decay, the encounter state at start and a death
// that happens once.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "game/actors/boss/TurretBossCharacterController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/runtime/Random.h"
#include "tests/game/actors/turrets/TurretWorld.h"

namespace {

using game::TurretBossCharacterController;
using platform::Vector3;
using Boss = TurretBossCharacterController;

// A boss is assembled by hand with small animator controllers, so its fight rules can be tested
// without a shipped scene. Controller wraps a list of parameters in a controller with a single
// idle state, enough for triggers and flags to be set. MakeBoss stores the saved encounter state,
// builds the boss while inactive, lets the test adjust it and then activates it. The tests step
// time or deal damage and read the boss's state, while the first two check its static arithmetic
// alone.
std::unique_ptr<platform::AnimatorController> Controller(const char* triggers) {
    return platform::AnimatorController::FromJson(std::string(R"({"parameters": [)") + triggers +
                                                  R"(], "states": [{"name": "Idle"}]})");
}

class TurretBossTest : public turrettest::TurretWorld {
protected:
    // A negative saved value leaves the store as it is; 0, 1 or 2 is written before the boss
    // exists, so that it finds the value when it starts.
    Boss& MakeBoss(Vector3 at, std::int32_t saved = -1, const std::function<void(Boss&)>& prepare = {}) {
        if (saved >= 0) game::PrefsStore::SetInt(Boss::kDefaultEncounterKey, saved);
        platform::GameObject& go = platform::GameObject::Create("TurretBoss");
        // Kept inactive while its parts are put together, so the boss does not start before its
        // animators, particles and weights are in place.
        go.SetActive(false);
        go.GetTransform().SetPosition(at);
        go.AddComponent<game::StationaryMovementController>();
        Boss& boss = go.AddComponent<Boss>();
        boss.EnemyId = "TurretBoss";
        boss.MaxHealth = 500;
        boss.Armor = 0;
        platform::GameObject& body = platform::GameObject::Create("Body");
        body.GetTransform().SetParent(&go.GetTransform());
        body.AddComponent<platform::Animator>().controller = bodyController.get();
        platform::GameObject& weapons = platform::GameObject::Create("Weapons");
        weapons.GetTransform().SetParent(&go.GetTransform());
        weapons.AddComponent<platform::Animator>().controller = weaponsController.get();
        boss.bodyAnimator = body.GetComponent<platform::Animator>();
        boss.weaponsAnimator = weapons.GetComponent<platform::Animator>();
        for (auto* particles : {&boss.leftDestroyedParticles, &boss.bothDestroyedParticles}) {
            platform::GameObject& p = platform::GameObject::Create("Particles");
            p.GetTransform().SetParent(&go.GetTransform());
            auto& system = p.AddComponent<platform::ParticleSystem>();
            // With play on awake left on, the particles would run from the start and a test could
            // not tell that damage had set them off.
            system.main.playOnAwake = false;
            *particles = &system;
        }
        // The test's own changes come last before activation, so they replace the defaults and are
        // there for the boss's first frame.
        if (prepare) prepare(boss);
        go.SetActive(true);
        Step();
        return boss;
    }

    game::PrefsTables tables;
    // Declared after the tables it binds, so the binding is undone before they are destroyed.
    game::PrefsStore::ScopedBinding binding{tables};
    std::unique_ptr<platform::AnimatorController> bodyController = Controller(
        R"({"name": "Open", "type": "Trigger"}, {"name": "DestroyedLeft", "type": "Trigger"},
           {"name": "DestroyedBoth", "type": "Trigger"})");
    std::unique_ptr<platform::AnimatorController> weaponsController = Controller(
        R"({"name": "Open", "type": "Trigger"}, {"name": "1Shoot", "type": "Trigger"},
           {"name": "2Shoot", "type": "Trigger"}, {"name": "4Shoot", "type": "Trigger"},
           {"name": "LineAttack", "type": "Trigger"}, {"name": "GunShoot", "type": "Trigger"},
           {"name": "Dead", "type": "Trigger"}, {"name": "InBattle", "type": "Bool"})");
};

TEST_F(TurretBossTest, AWeightedRollFallsOnItsIndexAndARollOfTheWholeSumOnTheGunShot) {
    const std::array<float, 6> weights = {5, 10, 20, 20, 15, 5};  // sum 75
    struct Case {
        float r;
        std::uint32_t attack;
    };
    // The weights add up to the bounds 5, 15, 35, 55, 70 and 75. A roll of 4.9 is below the first
    // and means no attack, while exactly 5 belongs to the next entry, the one-shot; 35 likewise
    // opens the four-shot's range. A roll of 1 reaches 75, below no bound, and falls to the last
    // entry.
    const Case cases[] = {{0, Boss::kNoAttack},        {4.9f / 75, Boss::kNoAttack}, {5.0f / 75, Boss::kOneShot},
                          {35.0f / 75, Boss::kFourShot}, {70.5f / 75, Boss::kGunShot}, {1.0f, Boss::kGunShot}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(Boss::PickByWeight(weights, c.r), c.attack);
    }
}

TEST_F(TurretBossTest, ArmourCutsAHitAndStopsAt95) {
    struct Case {
        std::int32_t armour, damage, taken;
    };
    // Armour is a percentage held between 0 and 95: 100 cuts 19 from 20, just as 95 does, and -10
    // adds nothing to a hit. The half cases fit a cut rounded to the even number: 2.5 becomes 2
    // and leaves 3 of 5, 3.5 becomes 4 and leaves 3 of 7.
    const Case cases[] = {{100, 20, 1}, {95, 20, 1}, {50, 5, 3}, {50, 7, 3}, {0, 7, 7}, {-10, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.armour << " against " << c.damage);
        EXPECT_EQ(Boss::DamageThroughArmour(c.armour, c.damage), c.taken);
    }
}

TEST_F(TurretBossTest, OneHeavyHitDestroysTheLeftSideAndThenBoth) {
    Boss& boss = MakeBoss(Vector3(0, 0, 0));
    boss.Health = 350;
    EXPECT_EQ(boss.TakeDamage(Shot(200)), 200);
    EXPECT_EQ(boss.Health, 150);
    // The hit takes health from 70% to 30% of 500 and the stage goes straight to 3. The left
    // side's particles play all the same, so a stage passed over within one hit keeps its effect.
    EXPECT_EQ(boss.DamageStage(), 3);
    EXPECT_TRUE(boss.leftDestroyedParticles->IsPlaying());
    EXPECT_TRUE(boss.bothDestroyedParticles->IsPlaying());
    EXPECT_FALSE(boss.IsDead());
}

TEST_F(TurretBossTest, TheStateSavedBeforeDecidesHowTheBossStarts) {
    struct Case {
        std::int32_t saved;
        bool inBattle;
        bool registered;
        float pause;
    };
    // State 1 alone resumes the fight: the boss is registered, its weapons animator is told so,
    // and a pause gives the player time. In state 0 it waits, and in state 2 it starts out dead.
    const Case cases[] = {{0, false, false, 0}, {1, true, true, Boss::kResumePause}, {2, false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Boss& boss = MakeBoss(Vector3(0, 0, 0), c.saved);
        EXPECT_EQ(boss.EncounterState(), c.saved);
        EXPECT_EQ(boss.IsDead(), c.saved == 2);
        EXPECT_EQ(boss.weaponsAnimator->GetBool("InBattle"), c.inBattle);
        EXPECT_EQ(Registered(boss), c.registered);
        EXPECT_FLOAT_EQ(boss.Pause(), c.pause);
        platform::DestroyImmediate(boss.GetGameObject());
        Step();
    }
}

TEST_F(TurretBossTest, ItAttacksOnlyAPlayerWithin30AndShootsItsGunOnlyNearerThan10) {
    struct Case {
        const char* name;
        float distance;
        bool attacks;
        bool hurtByGun;
    };
    const Case cases[] = {{"31 away", 31, false, false}, {"29 away", 29, true, false}, {"9 away", 9, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PlayerMainCharacterController& player = MakePlayer(Vector3(0, 0, 0));
        // Every roll is the gun shot.
        Boss& fighter = MakeBoss(Vector3(c.distance, 0, 0), 1, [](Boss& b) {
            b.noAttackWeight = b.oneShotWeight = b.twoShotWeight = b.fourShotWeight = b.lineWeight = 0;
            // With the other weights at zero their bounds are all 0, and even a roll of 0 is not
            // below them, so each roll ends on the gun shot.
            b.gunShotWeight = 1;
        });
        const std::int32_t before = player.Health;
        int chosen = 0;
        // The frames have to outlast the pause of a resumed battle, or no attack would be rolled
        // at any distance.
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            chosen += fighter.IsAttacking();
        }
        EXPECT_EQ(player.Health < before, c.hurtByGun);
        // 29 away the roll is made, but a gun shot from there idles.
        if (!c.attacks) {
            EXPECT_EQ(fighter.ChosenAttack(), 0u) << "no roll out of range";
        } else if (!c.hurtByGun) {
            EXPECT_EQ(fighter.ChosenAttack(), static_cast<std::uint32_t>(Boss::kGunShot));
        }
        platform::DestroyImmediate(fighter.GetGameObject());
        platform::DestroyImmediate(player.GetGameObject());
        Step();
    }
}

TEST_F(TurretBossTest, EachAttackHalvesItsWeightAndAFourShotSpacesLaterShots0_6Apart) {
    MakePlayer(Vector3(0, 0, 0));
    // Only the one-shot attack can be chosen: four of them in a resumed battle
    // (5 s, then each attack's 1 s and its 6 s pause).
    Boss& single = MakeBoss(Vector3(5, 0, 0), 1, [](Boss& b) {
        b.noAttackWeight = b.twoShotWeight = b.fourShotWeight = b.lineWeight = b.gunShotWeight = 0;
    });
    StepSeconds(Boss::kResumePause + 3 * 7.0f + 0.5f);
    // The four attacks begin at about 5, 12, 19 and 26 s, and 26.5 s have been run. Each halves
    // the weight, from 10 through 5, 2.5 and 1.25 to 0.625.
    EXPECT_FLOAT_EQ(single.Weights()[Boss::kOneShot], 0.625f);
    EXPECT_FLOAT_EQ(single.ShotInterval(), 0.8f);
    platform::DestroyImmediate(single.GetGameObject());

    Boss& four = MakeBoss(Vector3(5, 0, 0), 1, [](Boss& b) {
        b.noAttackWeight = b.oneShotWeight = b.twoShotWeight = b.lineWeight = b.gunShotWeight = 0;
    });
    // The first attack begins at 5 s and lasts 1 s, so half a second later the boss is still in
    // the middle of it.
    StepSeconds(Boss::kResumePause + 0.5f);
    EXPECT_TRUE(four.IsAttacking());
    EXPECT_FLOAT_EQ(four.ShotInterval(), 0.6f);
    // The pause still reads its full 7 s during the attack, so it does not run down until the
    // attack is over.
    EXPECT_FLOAT_EQ(four.Pause(), 7.0f);
}

TEST_F(TurretBossTest, ABeatenBossSavesItsDeathOnceAndTakesNoMoreHits) {
    Boss& boss = MakeBoss(Vector3(0, 0, 0), 1);
    int deaths = 0;
    const platform::Connection counting = boss.OnDeath.Connect([&](game::BaseCharacterController&) { ++deaths; });
    // With no armour the 600 goes through whole and exceeds the 500 health.
    boss.TakeDamage(Shot(600));
    EXPECT_TRUE(boss.IsDead());
    EXPECT_EQ(game::PrefsStore::GetInt(Boss::kDefaultEncounterKey), 2);
    EXPECT_FALSE(Registered(boss));
    for (int hit = 0; hit < 3; ++hit) EXPECT_EQ(boss.TakeDamage(Shot(50)), 0);
    // Checked after the three further hits, so it also shows that none of them announced the death
    // a second time.
    EXPECT_EQ(deaths, 1);
}

} // namespace
