// Seeded hits on turrets, the turret boss and creatures: every death runs
// once, a clearance is published only when no live creature is left and at
// most once a death, and the boss's encounter state only moves forward,
// saved at each change.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "game/actors/boss/TurretBossCharacterController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "tests/game/actors/turrets/TurretWorld.h"

namespace {

using game::TurretBossCharacterController;
using platform::Vector3;

// At each clearance: whether a live creature was still registered.
class ClearanceWitness final : public platform::Object {
public:
    ClearanceWitness(framework::EventManager& bus, game::LocationSettings& location) : location_(location) {
        bus.Subscribe<game::LocationClearedEvent>(this, &ClearanceWitness::On);
    }
    int count = 0;
    int withLiveCreature = 0;

private:
    void On(const game::LocationClearedEvent&) {
        ++count;
        withLiveCreature += location_.HasLiveEnemies();
    }
    game::LocationSettings& location_;
};

class TurretDeathProperty : public turrettest::TurretWorld {
protected:
    TurretBossCharacterController& Boss(Vector3 at) {
        platform::GameObject& go = platform::GameObject::Create("TurretBoss");
        go.SetActive(false);
        go.GetTransform().SetPosition(at);
        go.AddComponent<game::StationaryMovementController>();
        auto& boss = go.AddComponent<TurretBossCharacterController>();
        boss.EnemyId = "TurretBoss";
        boss.MaxHealth = 500;
        boss.Armor = 30;
        go.SetActive(true);
        return boss;
    }

    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
};

TEST_F(TurretDeathProperty, SeededHitsKillEachOnceAndClearOnlyAnEmptyLocation) {
    MakePlayer(Vector3(0, 0, -12));
    for (std::uint32_t seed : {1u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        ClearanceWitness witness(bus, location);
        std::vector<game::BaseCharacterController*> targets;
        std::vector<platform::Connection> connections;
        std::map<game::BaseCharacterController*, int> deaths;
        auto add = [&](game::BaseCharacterController& who) {
            targets.push_back(&who);
            connections.push_back(who.OnDeath.Connect([&deaths](game::BaseCharacterController& c) { ++deaths[&c]; }));
        };
        add(Hostile("Turret A", Vector3(-6, 0, 0)));
        add(Hostile("Turret B", Vector3(6, 0, 0)));
        add(Defence("Defence A", Vector3(-3, 0, -6)));
        add(Defence("Defence B", Vector3(3, 0, -6)));
        for (int i = 0; i < 3; ++i) add(Standing("Walker " + std::to_string(i), Vector3(-4.0f + 4 * i, 0, 8)));
        game::PrefsStore::SetInt(TurretBossCharacterController::kDefaultEncounterKey, 0);
        TurretBossCharacterController& boss = Boss(Vector3(0, 0, 12));
        add(boss);
        Step(2);

        std::mt19937 random(seed);
        std::vector<std::int32_t> states{boss.EncounterState()};
        for (int hit = 0; hit < 400; ++hit) {
            if (hit == 50) boss.StartBattle();
            game::BaseCharacterController& target = *targets[random() % targets.size()];
            const int clearedBefore = witness.count;
            target.TakeDamage(Shot(static_cast<std::int32_t>(1 + random() % 40)));
            EXPECT_LE(witness.count - clearedBefore, 1) << "one hit, at most one clearance";
            if (states.back() != boss.EncounterState()) states.push_back(boss.EncounterState());
            EXPECT_EQ(game::PrefsStore::GetInt(TurretBossCharacterController::kDefaultEncounterKey),
                      boss.EncounterState())
                << "saved at each change";
            if (hit % 20 == 0) Step();
        }
        for (auto* target : targets) EXPECT_LE(deaths[target], 1) << target->GetGameObject().Name();
        EXPECT_EQ(witness.withLiveCreature, 0);
        EXPECT_EQ(states, (std::vector<std::int32_t>{0, 1, 2}));
        connections.clear();
        for (auto* target : targets) platform::DestroyImmediate(target->GetGameObject());
        Step();
    }
}

} // namespace
