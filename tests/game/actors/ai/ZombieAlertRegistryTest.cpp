// Who joins a chase: distance to the alerting zombie and path to the player.

#include <gtest/gtest.h>

#include "tests/game/actors/ActorWorld.h"

namespace {

using game::CharacterState;
using platform::Vector3;

// Zombies are placed at chosen distances, listed in the shared registry, and alerted through one
// zombie's transform, after which the tests read who is spotting. Listed makes the motionless
// zombies with a fixed path length, so an alert's outcome depends on the numbers a case gives it.
// The last test instead lets a live zombie begin its own chase and compares the recorded trail.
class ZombieAlertRegistryTest : public actortest::ActorWorld {
protected:
    // A zombie that stands (its behaviour off) with a path to the player of `toPlayer`.
    game::MeleeEnemyAI& Listed(const std::string& name, Vector3 at, float toPlayer) {
        game::EnemyCharacter& zombie = Creature(name, at, [](auto&, auto& ai) { ai.SetEnabled(false); });
        Step();
        zombie.SetDistanceToPlayer(toPlayer);  // there is no player: the routine keeps it
        registry.Register(*zombie.AI());
        return *zombie.AI();
    }
};

TEST_F(ZombieAlertRegistryTest, AlertRadiusAndPathLimitAtTheirEdges) {
    struct Case {
        const char* name;
        float apart;
        float toPlayer;
        bool alerted;
    };
    // The alerting zombie stands at x = -10, so 20 apart puts the other at x = 10 and it still
    // joins, while 20.01 does not. The radius includes its edge and the path limit does not.
    const Case cases[] = {
        {"exactly 20 away", 20, 10, true},
        {"20.01 away", 20.01f, 10, false},
        {"path 99.9", 5, 99.9f, true},
        {"path 100: the limit is strict", 5, 100, false},
        {"unreachable", 5, game::BaseCharacterController::kUnreachable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::MeleeEnemyAI& alerting = Listed("Alerting", Vector3(-10, 0, 0), 10);
        game::MeleeEnemyAI& other = Listed("Other", Vector3(-10 + c.apart, 0, 0), c.toPlayer);
        registry.AlertNearby(alerting.GetTransform());
        EXPECT_TRUE(alerting.IsSpotting()) << "the alerting zombie is listed too";
        EXPECT_EQ(other.IsSpotting(), c.alerted);
        // Destruction is deferred, so the step below completes it before the next case places its
        // own pair.
        platform::Destroy(alerting.GetGameObject());
        platform::Destroy(other.GetGameObject());
        Step();
    }
}

TEST_F(ZombieAlertRegistryTest, DeadAndDestroyedEntriesStayUntilTheNextAlert) {
    game::MeleeEnemyAI& a = Listed("A", Vector3(-4, 0, 0), 5);
    game::MeleeEnemyAI& b = Listed("B", Vector3(-2, 0, 0), 5);
    game::MeleeEnemyAI& c = Listed("C", Vector3(0, 0, 0), 5);
    registry.Register(a);
    b.Die();
    platform::Destroy(c.GetGameObject());
    Step();
    EXPECT_EQ(registry.Entries().size(), 4u) << "listed twice, dead and gone alike";
    registry.AlertNearby(a.GetTransform());
    // Four entries shrink to two: the alert drops dead B and destroyed C but keeps both entries of
    // A, so it removes what is gone and not what is repeated.
    ASSERT_EQ(registry.Entries().size(), 2u);
    EXPECT_EQ(registry.Entries()[0].Get(), &a);
    EXPECT_EQ(registry.Entries()[1].Get(), &a);
    EXPECT_FALSE(b.IsSpotting()) << "the dead spot nothing";
}

TEST_F(ZombieAlertRegistryTest, TheFirstChaseTickAlertsTheNeighboursAndEachAdditionCountsOnce) {
    MakePlayer(Vector3(0, 0, 0));
    trail.seen.clear();
    game::EnemyCharacter& first = Creature("First", Vector3(0, 0, -6));
    // Standing zombies do not start, so they are listed here.
    auto standing = [&](auto&, game::MeleeEnemyAI& ai) {
        ai.SetEnabled(false);
        registry.Register(ai);
    };
    game::EnemyCharacter& near = Creature("Near", Vector3(5, 0, -12), standing);
    // Far starts about 20.2 from First (3 across, 20 along), just outside the radius; Near starts
    // about 7.8 away.
    game::EnemyCharacter& far = Creature("Far", Vector3(-3, 0, 14), standing);
    registry.Register(*first.AI());  // listed twice: the second visit finds it spotting
    ASSERT_TRUE(engine.RunUntil([&] { return first.AI()->IsSpotting(); }, 30));
    EXPECT_TRUE(near.AI()->IsSpotting()) << "within 20, path below 100";
    EXPECT_FALSE(far.AI()->IsSpotting()) << "more than 20 from the first";
    EXPECT_EQ(trail.seen, (std::vector<std::string>{"Hunting:1", "Hunting:2"}));
}

} // namespace
