// The home's defence turret: a narrow arc, the building mode, the missing
// registry and a death that happens once.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/engine/math/Mathf.h"
#include "tests/game/actors/turrets/TurretWorld.h"

namespace {

using platform::Vector3;

class TurretDefenseTest : public turrettest::TurretWorld {
protected:
    ~TurretDefenseTest() override { game::TurretDefenseController::BuildingMode() = nullptr; }

    // A point `distance` from the origin, `degrees` off +z.
    static Vector3 Off(float degrees, float distance) {
        const float r = degrees * platform::Mathf::Deg2Rad;
        return Vector3(std::sin(r) * distance, 0, std::cos(r) * distance);
    }
};

TEST_F(TurretDefenseTest, OnlyAnEnemyInsideTheArcAndInRangeIsEngaged) {
    struct Case {
        const char* name;
        float degrees;
        float distance;
        bool engaged;
    };
    const Case cases[] = {
        {"21 degrees off", 21, 4, true},
        {"21 degrees the other way", -21, 4, true},
        {"30 degrees off", 30, 4, false},
        {"straight ahead, out of range", 0, 5.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Registered first: the turret's search finds it at once.
        game::EnemyCharacter& walker = Standing(std::string("Walker ") + c.name, Off(c.degrees, c.distance));
        Step();
        game::TurretDefenseController& turret = Defence(std::string("Turret ") + c.name, Vector3());
        Step();
        EXPECT_EQ(turret.FindTarget() == &walker, c.engaged);
        StepSeconds(1.0f);
        EXPECT_EQ(walker.Health < walker.MaxHealth, c.engaged);
        platform::DestroyImmediate(walker.GetGameObject());
        platform::DestroyImmediate(turret.GetGameObject());
        Step();
    }
}

TEST_F(TurretDefenseTest, ItHitsEveryFireIntervalAndDropsATargetThatDied) {
    game::EnemyCharacter& walker = Standing("Walker", Vector3(0, 0, 3), 60);
    Step();
    game::TurretDefenseController& turret = Defence("Turret", Vector3());
    StepSeconds(1.0f);
    // 6 damage a shot, a shot every 0.3 s and a physics step.
    EXPECT_GE(walker.Health, 60 - 4 * 6);
    EXPECT_LE(walker.Health, 60 - 3 * 6);
    StepSeconds(3.0f);
    EXPECT_EQ(walker.Health, 0);
    EXPECT_TRUE(walker.HasDied());
    StepSeconds(1.0f);
    EXPECT_FALSE(turret.IsShooting());
}

TEST_F(TurretDefenseTest, TheBuildingModeHoldsItsFireUntilTheStepAfterItCloses) {
    bool building = true;
    game::TurretDefenseController::BuildingMode() = [&]() -> std::optional<bool> { return building; };
    game::TurretDefenseController& turret = Defence("Turret", Vector3());
    game::EnemyCharacter& walker = Standing("Walker", Vector3(0, 0, 3), 60);
    StepSeconds(2.0f);
    EXPECT_EQ(walker.Health, 60);
    EXPECT_FALSE(turret.IsShooting());
    building = false;
    ASSERT_TRUE(engine.RunUntil([&] { return walker.Health < 60; }, 3)) << "resumes at the next physics step";
}

TEST_F(TurretDefenseTest, AMissingRegistryEndsTheSearchForGood) {
    platform::DestroyImmediate(location.GetGameObject());
    ExpectError(game::TurretDefenseController::kNoLocationMessage);
    game::TurretDefenseController& turret = Defence("Turret", Vector3());
    Step(2);
    EXPECT_TRUE(turret.SearchStopped());
    int errors = 0;
    for (const auto& entry : log.Errors()) errors += entry.message == game::TurretDefenseController::kNoLocationMessage;
    EXPECT_EQ(errors, 1);
}

TEST_F(TurretDefenseTest, ItsDeathRunsOnceAndLaterHitsChangeNothing) {
    game::TurretDefenseController& turret = Defence("Turret", Vector3(), game::TurretDefenseController::kTurretTag);
    int deaths = 0;
    const platform::Connection counting = turret.OnDeath.Connect([&](game::BaseCharacterController&) { ++deaths; });
    Step();
    EXPECT_TRUE(Registered(turret)) << "a turret tagged Turret stays in the registry";
    EXPECT_EQ(turret.TakeDamage(Shot(30)), 30);
    EXPECT_EQ(turret.TakeDamage(Shot(30)), 30);
    EXPECT_TRUE(turret.IsDead());
    EXPECT_EQ(turret.Health, 0);
    for (int hit = 0; hit < 3; ++hit) EXPECT_EQ(turret.TakeDamage(Shot(30)), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(turret.Health, 0);
}

} // namespace
