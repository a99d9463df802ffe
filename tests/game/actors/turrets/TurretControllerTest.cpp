// The hostile turret: it shoots a player in range on an open line, a round in
// flight always lands, cover leaves it quiet, and it dies once.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/turrets/TurretKill.h"
#include "game/player/PlayerMainCharacterController.h"
#include "tests/game/actors/turrets/TurretWorld.h"

namespace {

using platform::Vector3;

class TurretControllerTest : public turrettest::TurretWorld {};

TEST_F(TurretControllerTest, ARoundInFlightLandsAfterThePlayerLeftRangeAndThenTheTurretStops) {
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(0, 0, 5));
    game::TurretController& turret = Hostile("Turret", Vector3(0, 0, 0));
    turret.projectileSpeed = 1.0f;  // a flight of a second
    const std::int32_t before = player.Health;
    Step(2);
    ASSERT_TRUE(turret.IsShooting());
    EXPECT_TRUE(turret.IsSpotting());
    player.GetTransform().SetPosition(Vector3(0, 0, 12));
    ASSERT_TRUE(engine.RunUntil([&] { return player.Health < before; }, 60)) << "the round reaches the player";
    EXPECT_EQ(player.Health, before - turret.damage);
    StepSeconds(3.0f);
    EXPECT_FALSE(turret.IsShooting());
    EXPECT_EQ(player.Health, before - turret.damage) << "no second round out of range";
    EXPECT_FALSE(turret.IsSpotting());
}

TEST_F(TurretControllerTest, CoverThatBlocksTheTraceKeepsItQuietAndLeavesItsSpottingAlone) {
    // A wall on x = 0 stands between the two.
    Block("Wall", Vector3(0, 1.5f, 0), Vector3(1, 3, 16));
    Bake();
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(-2, 0, 0));
    game::TurretController& turret = Hostile("Turret", Vector3(2, 0, 0));
    const std::int32_t before = player.Health;
    StepSeconds(2.0f);
    EXPECT_FALSE(turret.IsShooting());
    EXPECT_FALSE(turret.IsSpotting());
    EXPECT_EQ(player.Health, before);

    // Spotted in the open, then behind cover: it stays spotting.
    player.GetTransform().SetPosition(Vector3(2, 0, 9.5f));
    StepSeconds(0.2f);
    ASSERT_TRUE(turret.IsSpotting());
    player.GetTransform().SetPosition(Vector3(-2, 0, 0));
    StepSeconds(2.0f);
    EXPECT_TRUE(turret.IsSpotting()) << "a blocked trace changes nothing";
}

TEST_F(TurretControllerTest, ItsDeathRunsOnceClearsTheLocationOnceAndCountsNoLiveCreature) {
    struct Case {
        const char* name;
        bool creatureAlive;
        int cleared;
    };
    const Case cases[] = {{"last enemy", false, 1}, {"a walker lives", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trail.seen.clear();
        cleared.names.clear();
        game::TurretController& turret = Hostile(std::string("Turret ") + c.name, Vector3(0, 0, 0));
        if (c.creatureAlive) Standing("Walker", Vector3(8, 0, 8));
        Step();
        for (int hit = 0; hit < 4; ++hit) turret.TakeDamage(Shot(15));
        EXPECT_TRUE(turret.IsDead());
        EXPECT_EQ(turret.GetGameObject().Tag(), "Untagged");
        EXPECT_EQ(std::count(trail.seen.begin(), trail.seen.end(), "Cleared"), c.cleared);
        if (c.cleared) {
            EXPECT_EQ(cleared.names, std::vector<std::string>{game::TurretKill::LocationName()});
        }
    }
}

TEST_F(TurretControllerTest, ATurretKilledWhileThePlayerIsOutOfRangeStaysRegistered) {
    MakePlayer(Vector3(0, 0, 14));
    game::TurretController& near = Hostile("Near", Vector3(0, 0, 10));
    game::TurretController& far = Hostile("Far", Vector3(-12, 0, -12));
    Step(3);
    ASSERT_TRUE(near.IsSpotting());
    ASSERT_FALSE(far.IsSpotting());
    near.TakeDamage(Shot(100));
    far.TakeDamage(Shot(100));
    EXPECT_FALSE(Registered(near)) << "a turret that saw the player leaves";
    EXPECT_TRUE(Registered(far));
}

} // namespace
