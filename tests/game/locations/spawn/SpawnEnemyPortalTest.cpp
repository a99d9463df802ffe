// The first bunker floor's enemy portal as shipped: walking in opens it and
// sends its walkers one by one with light and sound; its edge cases run on
// copies of the shipped portal with one setting changed each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/actors/character/EnemyCharacter.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/spawn/SpawnEnemyPortal.h"
#include "game/locations/spawn/SpawnSpot.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace spawntest {
namespace {

using platform::Vector3;

// Minimum and maximum are both 1, so an entry stands for exactly one walker and the expected
// counts below can be added up from the entries.
game::SpawnSettings Walker(float radius = 2.0f) { return {"Walker", 1, 1, radius, "Enemy", false}; }
// Builds a group of single-walker entries that share one radius: Group(2) can send two walkers,
// Group(2, 0) two on the portal itself.
game::SpawnSettingsDifficulty Group(int entries, float radius = 2.0f) {
    game::SpawnSettingsDifficulty group;
    group.difficulty = game::Difficulty::None;
    for (int i = 0; i < entries; ++i) group.entries.push_back(Walker(radius));
    return group;
}

// Members are initialised before the constructor body runs, so the floor is already loaded when
// the body searches it. If the floor did not start, shipped stays null, and the tests that use it
// assert both first.
class Portal : public ::testing::Test {
protected:
    Portal() {
        if (!floor.Started()) return;
        // The tests let walkers roam for many seconds, and the player has to survive that for the
        // scene to run on undisturbed.
        Player().AddInvulnerability();
        for (auto* portal : platform::FindObjectsOfType<game::SpawnEnemyPortal>())
            if (portal->GetGameObject().Name() == "EnemyPortal") shipped = portal;
    }

    static game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }
    // Moves the player in one jump, then steps a few frames so that the portal's trigger can
    // notice the new position.
    void Walk(const Vector3& at) {
        Player().GetTransform().SetPosition(at);
        floor.Engine().StepFrames(3);
    }
    // Walks into the portal and out again at once.
    void Enter(game::SpawnEnemyPortal& portal) {
        Walk(portal.GetTransform().Position());
        Walk({0, 0, -6});
    }
    // Needs a non-null shipped portal. The two frames let the copy wake and start with its changed
    // settings before the test walks into it.
    game::SpawnEnemyPortal& Copy(const Vector3& at, const std::function<void(game::SpawnEnemyPortal&)>& change) {
        game::SpawnEnemyPortal& copy = CopyBeforeWake(*shipped, at, "TestPortal", change);
        floor.Engine().StepFrames(2);
        return copy;
    }
    // Walkers are made under their portal, so its children are the ones it sent. This keeps the
    // counts of several portals apart.
    static std::vector<game::EnemyCharacter*> Sent(const game::SpawnEnemyPortal& portal) {
        return portal.GetComponentsInChildren<game::EnemyCharacter>(true);
    }

    doorstest::DoorScene floor{"bunker_01_floor1"};
    game::SpawnEnemyPortal* shipped = nullptr;
};

// Follows one wave on the clock: the delay, the sound with its light, the first walker, and then
// the rest while a second entry is ignored.
TEST_F(Portal, WalkingInSendsTheWalkersOneByOneWithLightAndSoundAndOnlyOncePerCooldown) {
    ASSERT_TRUE(floor.Started());
    ASSERT_NE(shipped, nullptr);
    EXPECT_FLOAT_EQ(shipped->delay, 1.5f);
    EXPECT_FLOAT_EQ(shipped->retriggerCooldown, 60.0f);
    ASSERT_EQ(shipped->spawnGroups.size(), 2u);
    platform::Light* light = shipped->portalLight.Get();
    platform::AudioSource* sound = shipped->sound.Get();
    ASSERT_TRUE(light && sound && sound->clip && shipped->mainParticles.Get());
    EXPECT_FALSE(shipped->mainParticles->main.loop) << "the effect is prepared at wake";
    EXPECT_FLOAT_EQ(shipped->mainParticles->main.duration, sound->clip->Length());

    Enter(*shipped);
    EXPECT_TRUE(shipped->IsSpawning());
    // Kept to compare after the second entry. An unchanged start time shows that no new wave
    // began.
    const float opened = shipped->LastStart();
    // Goes 0.1 seconds past the delay of 1.5, so the sound has begun but the first walker is not
    // due yet.
    floor.StepSeconds(1.6f);
    EXPECT_TRUE(sound->IsPlaying()) << "the portal opens after the delay";
    EXPECT_EQ(Sent(*shipped).size(), 0u) << "the first walker comes after the sound";
    float brightest = 0;
    // The light's peak is brief and a single reading could miss it. Twenty steps of 0.05 seconds
    // sample one full second and keep the highest value.
    for (int i = 0; i < 20; ++i) {
        floor.StepSeconds(0.05f);
        brightest = std::max(brightest, light->intensity);
    }
    EXPECT_NEAR(brightest, shipped->lightHigh, 0.2f);
    // Brings the time since entry to about 2.8 seconds, after which the first walker is out and
    // the light has dropped back.
    floor.StepSeconds(0.2f);
    EXPECT_EQ(Sent(*shipped).size(), 1u);
    EXPECT_NEAR(light->intensity, shipped->lightLow, 0.2f);

    // Back in within the cooldown: the wave that runs is the only one.
    Enter(*shipped);
    // Long enough for the remaining three walkers, yet well inside the cooldown of 60 seconds.
    floor.StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(shipped->LastStart(), opened);
    EXPECT_FALSE(shipped->IsSpawning());
    EXPECT_EQ(Sent(*shipped).size(), 4u) << "two groups of two";
    EXPECT_EQ(floor.Lines("[SpawnEnemyPortal] EnemyPortal sent"), 4);
    // The default passed is the opposite of the expected value, here and after the reset. A
    // missing key would therefore fail both checks, so the reset must store false and not merely
    // drop the key.
    EXPECT_TRUE(game::PrefsX::GetBool("EnemyPortal_spawnTrigger", false));
    shipped->ResetTrigger();
    EXPECT_FALSE(game::PrefsX::GetBool("EnemyPortal_spawnTrigger", true));
    gametest::ExpectNoErrors(floor.Log());
}

TEST_F(Portal, EdgeCasesOfTheWave) {
    ASSERT_TRUE(floor.Started());
    ASSERT_NE(shipped, nullptr);
    struct Case {
        const char* name;
        std::function<void(game::SpawnEnemyPortal&)> change;
        std::size_t firstWave;
        // 0 means that the portal is not entered a second time.
        std::size_t secondWave;  // after the cooldown
    };
    // In the first row the groups hold 2, 1 and 2 entries. The first wave sends 2, then 1, then
    // only 1 of the last group, 4 in all. The lowered limit stays, so the second wave sends 1 + 1
    // + 1 = 3. Rows that leave spawnGroups alone keep the shipped two groups of two.
    const std::vector<Case> cases = {
        {"a group smaller than the max lowers it for later groups and waves",
         [](game::SpawnEnemyPortal& p) {
             p.spawnGroups = {Group(2), Group(1), Group(2)};
             // The shipped cooldown of 60 seconds would outlast the 14 seconds stepped between the
             // two entries and block the second wave.
             p.retriggerCooldown = 1;
         },
         4, 3},
        {"no effects: one per delay, with no sound and no light",
         [](game::SpawnEnemyPortal& p) { p.playEffects = false; }, 4, 0},
        {"radius 0: every walker on the portal", [](game::SpawnEnemyPortal& p) { p.spawnGroups = {Group(2, 0)}; }, 2,
         0},
        {"no free spot in 100 draws: nothing is sent",
         [](game::SpawnEnemyPortal& p) { p.MinSpawnDistanceSq = 1e6f; }, 0, 0},
    };
    Vector3 at{-6, 0, -2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded anew for each row, so its random draws do not depend on the rows before it.
        platform::Random::InitState(7);
        game::SpawnEnemyPortal& portal = Copy(at, c.change);
        const float lightBefore = portal.portalLight->intensity;
        Enter(portal);
        // Covers a whole wave. Without effects, four walkers at one per 1.5 seconds need about 6
        // seconds.
        floor.StepSeconds(14.0f);
        EXPECT_EQ(Sent(portal).size(), c.firstWave);
        if (!portal.playEffects) {
            EXPECT_FALSE(portal.sound->IsPlaying());
            EXPECT_FLOAT_EQ(portal.portalLight->intensity, lightBefore);
        }
        // Picks out the radius 0 row by its settings. The size is compared first, so the index is
        // valid when it is used.
        if (portal.spawnGroups.size() == 1 && portal.spawnGroups[0].entries[0].radius == 0) {
            for (auto* walker : Sent(portal)) {
                // Uses the recorded start position, because the walkers may have moved away during
                // the 14 seconds. Height is left out of the sum.
                const Vector3 off = walker->StartPosition - portal.GetTransform().Position();
                EXPECT_LT(std::abs(off.x) + std::abs(off.z), 0.01f) << "the agent may lift it onto the mesh";
            }
        }
        if (c.secondWave > 0) {
            Enter(portal);
            floor.StepSeconds(14.0f);
            // The walkers of the first wave are still under the portal, so the total is expected:
            // 4 + 3 = 7 in the first row.
            EXPECT_EQ(Sent(portal).size(), c.firstWave + c.secondWave);
        }
        // Destroy takes effect later, not at once, so frames are stepped before the next copy is
        // placed at the same point.
        platform::Destroy(portal.GetGameObject());
        floor.Engine().StepFrames(2);
    }
    // Counted over all rows. The last row accounts for all four lines, so no other row failed to
    // find a spot.
    EXPECT_EQ(floor.Lines("[SpawnEnemyPortal] TestPortal found no free spot"), 4) << "two groups of two";
    gametest::ExpectNoErrors(floor.Log());
}

// The delay is worked out from the scene's name alone, through a static function, so no scene has
// to be loaded here.
TEST(PortalSound, StartsLateOnlyOnTheThirdBunkersFirstFloor) {
    struct Case {
        const char* scene;
        float delay;
    };
    for (const Case& c : {Case{"bunker_03_floor1", 0.5f}, Case{"bunker_01_floor1", 0.0f}, Case{"Level02", 0.0f}}) {
        SCOPED_TRACE(c.scene);
        EXPECT_FLOAT_EQ(game::SpawnEnemyPortal::SoundDelay(c.scene), c.delay);
    }
}

} // namespace
} // namespace spawntest
