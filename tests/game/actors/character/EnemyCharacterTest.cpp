// Damage through armour, the once-only death and its events in order, and the
// restore of saved creatures and corpses.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "game/actors/base/FallingObject.h"
#include "game/actors/base/LootMarkerToggle.h"
#include "game/locations/hud/MapMarker.h"
#include "game/actors/character/RagdollDie.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Random.h"
#include "tests/game/actors/ActorWorld.h"

namespace {

using game::CharacterState;
using game::DamageType;
using platform::Vector3;

class EnemyCharacterTest : public actortest::ActorWorld {
protected:
    // A creature that stands (its behaviour off), with loot, markers and a ragdoll.
    game::EnemyCharacter& Standing(const std::string& name, Vector3 at, std::int32_t health = 30) {
        game::EnemyCharacter& zombie = Creature(name, at, [&](game::EnemyCharacter& e, game::MeleeEnemyAI& ai) {
            ai.SetEnabled(false);
            e.MaxHealth = health;
            platform::GameObject& go = e.GetGameObject();
            go.AddComponent<game::MapMarker>();
            e.ragdoll = &AddRagdoll(go, {{"Head", 3}, {"Arm", 1}});
            platform::GameObject& loot = platform::GameObject::Create("Loot");
            loot.SetActive(false);
            loot.AddComponent<game::LootMarkerToggle>();
            loot.GetTransform().SetParent(&go.GetTransform());
            e.lootObject = &loot;
        });
        Step();
        return zombie;
    }
};

TEST_F(EnemyCharacterTest, ArmourCutsEveryHitAlike) {
    struct Case {
        std::int32_t armour, damage, taken;
    };
    const Case cases[] = {
        {95, 10, 0},   // cut 9.5 rounds to 10 (even)
        {50, 5, 3},    // cut 2.5 rounds to 2
        {120, 10, 0},  // acts as 95
        {-5, 10, 10},  // acts as 0
        {0, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.armour << " against " << c.damage);
        EXPECT_EQ(game::EnemyCharacter::DamageThroughArmour(c.armour, c.damage), c.taken);
    }
    game::EnemyCharacter& zombie = Standing("Zombie", Vector3(4, 0, 4), 100);
    for (DamageType type : {DamageType::Hit, DamageType::Shoot, DamageType::Radiation, DamageType::CompanionHit}) {
        zombie.Armor = 50;
        zombie.Health = 100;
        EXPECT_EQ(zombie.TakeDamage(Blow(5, type)), 3);
        EXPECT_EQ(zombie.Health, 97);
    }
    EXPECT_EQ(zombie.TakenDamageFromHit, 0) << "no weapon in hand: no wound";
    EXPECT_TRUE(zombie.AI()->IsAggressive) << "a hurt creature chases";
}

TEST_F(EnemyCharacterTest, TheLocationsArmourBonusIsAddedAtStart) {
    location.EnemyArmorBonus = 7;
    game::EnemyCharacter& zombie = Creature("Zombie", Vector3(4, 0, 4), [](auto& e, auto&) { e.Armor = 10; });
    Step();
    EXPECT_EQ(zombie.Armor, 17);
}

TEST_F(EnemyCharacterTest, DeathHappensOnce) {
    game::EnemyCharacter& zombie = Standing("Zombie", Vector3(4, 0, 4), 10);
    Standing("Other", Vector3(-4, 0, 4));
    int deaths = 0;
    auto counted = zombie.OnDeath.Connect([&](game::BaseCharacterController&) { ++deaths; });
    EXPECT_EQ(zombie.TakeDamage(Blow(12)), 12);
    EXPECT_TRUE(zombie.IsDead());
    EXPECT_EQ(zombie.Health, 0);
    const auto afterKill = trail.seen;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(zombie.TakeDamage(Blow(12)), 0) << "a hit on the dead changes nothing";
    zombie.Die();
    EXPECT_EQ(zombie.Health, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(trail.seen, afterKill) << "no second Victory or kill";
    EXPECT_EQ(afterKill, (std::vector<std::string>{"Victory:Zombie", "Killed:Zombie"}));
}

// A body left with its agent on holds the player's agent a body's width off:
// a walk to where the creature fell stops short. (The forest's walkers, like
// this one, have no obstacle to park their agent in.)
TEST_F(EnemyCharacterTest, AKilledCreaturesBodyStopsWalkingAndLetsThePlayerReachWhereItFell) {
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(0, 0, 0));
    game::EnemyCharacter& zombie = Creature("Zombie", Vector3(0, 0, 3), [](auto& e, auto& ai) {
        ai.SetEnabled(false);
        e.MaxHealth = 10;
    });
    Step();
    zombie.TakeDamage(Blow(10));
    ASSERT_TRUE(zombie.IsDead());
    EXPECT_FALSE(zombie.GetComponent<platform::NavMeshAgent>()->Enabled());
    game::MoveResult result = game::MoveResult::Failed;
    bool ended = false;
    ASSERT_TRUE(MovementOf(player).MoveTo(Vector3(0, 0, 3), [&](game::MoveResult r) { ended = true; result = r; }, 0.05f));
    Step(120);
    EXPECT_TRUE(ended);
    EXPECT_EQ(result, game::MoveResult::Success);
    EXPECT_LT(Vector3::Distance(player.GetTransform().Position(), Vector3(0, 0, 3)), 0.15f);
}

TEST_F(EnemyCharacterTest, TheKillingBlowOfAHunterPublishesInOrder) {
    MakePlayer(Vector3(0, 0, 0));
    game::EnemyCharacter& zombie = Standing("Walker", Vector3(0, 0, -3), 10);
    zombie.AI()->SpotPlayer();
    trail.seen.clear();
    zombie.TakeDamage(Blow(10));
    EXPECT_EQ(trail.seen,
              (std::vector<std::string>{"Hunting:0", "Retriet:Walker", "Victory:Walker", "Cleared", "Killed:Walker"}));
    EXPECT_EQ(zombie.GetGameObject().Tag(), "Untagged");
    EXPECT_FALSE(zombie.GetComponent<game::MapMarker>()->Shown());
    EXPECT_TRUE(zombie.lootObject.Get()->ActiveSelf()) << "the corpse can be searched";
    EXPECT_TRUE(zombie.lootObject.Get()->GetComponent<game::LootMarkerToggle>()->Shown());
    const game::RagdollDie& body = *zombie.ragdoll.Get();
    EXPECT_TRUE(body.Falling());
    ASSERT_NE(BodyOf(body, 0), nullptr);
    EXPECT_FALSE(BodyOf(body, 0)->IsKinematic());
    EXPECT_EQ(BodyOf(body, 0)->PendingForces().size(), 2u) << "a body part heavier than 1 is pushed and turned";
    EXPECT_TRUE(BodyOf(body, 1)->PendingForces().empty());
    EXPECT_TRUE(body.ragdollParts.Get()->colliders[0].Get()->Enabled());
    EXPECT_FALSE(body.ragdollParts.Get()->colliders[0].Get()->IsTrigger());
    Step(static_cast<int>(4.2f / platform::Engine::kDefaultDelta));
    ASSERT_NE(BodyOf(body, 0), nullptr) << "the bodies settle first";
    EXPECT_NEAR(BodyOf(body, 0)->Drag(), 0.05f + 9 * 0.04f, 1e-4f);
    Step(static_cast<int>(1.0f / platform::Engine::kDefaultDelta));
    EXPECT_EQ(BodyOf(body, 0), nullptr) << "the body lies as it fell after 5 s";
    EXPECT_TRUE(body.ragdollParts.Get()->joints[0].Get() == nullptr);
}

TEST_F(EnemyCharacterTest, RandomHitsOverSeveralCreaturesPayEachDeathOnce) {
    platform::Random::InitState(2901);
    std::mt19937 random(29);
    MakePlayer(Vector3(0, 0, 0));
    std::vector<game::EnemyCharacter*> crowd;
    for (int i = 0; i < 6; ++i) {
        game::EnemyCharacter& z = Standing("Z" + std::to_string(i), Vector3(-6.0f + 2.0f * i, 0, -8), 20 + 5 * i);
        z.Armor = 10 * i;
        if (i % 2 == 0) z.AI()->SpotPlayer();
        crowd.push_back(&z);
    }
    trail.seen.clear();
    std::uniform_int_distribution<int> who(0, 5), damage(1, 25), kind(0, 2);
    const DamageType kinds[] = {DamageType::Hit, DamageType::Shoot, DamageType::CompanionHit};
    for (int i = 0; i < 400; ++i) crowd[static_cast<std::size_t>(who(random))]->TakeDamage(Blow(damage(random), kinds[kind(random)]));
    const auto events = trail.Without("Hunting:");
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string id = crowd[i]->EnemyId;
        ASSERT_TRUE(crowd[i]->IsDead());
        EXPECT_EQ(std::count(events.begin(), events.end(), "Victory:" + id), 1);
        EXPECT_EQ(std::count(events.begin(), events.end(), "Killed:" + id), 1);
        const auto victory = std::find(events.begin(), events.end(), "Victory:" + id);
        const auto retreat = std::find(events.begin(), events.end(), "Retriet:" + id);
        if (i % 2 == 0) {
            ASSERT_NE(retreat, events.end());
            EXPECT_EQ(retreat + 1, victory) << "a hunter gives up just before its death";
        } else {
            EXPECT_EQ(retreat, events.end()) << "only hunters retreat";
        }
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "Cleared"), 1);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "Cleared") << "for the last one, before its kill";
}

TEST_F(EnemyCharacterTest, ARestoredCreatureKeepsItsHealthStartAndWounds) {
    struct Case {
        const char* name;
        std::function<void(game::EnemyCharacter&)> restore;
        std::int32_t health;
        Vector3 position;
    };
    const Case cases[] = {
        {"fresh: full health where it stands", [](auto&) {}, 30, Vector3(4, 0, 4)},
        {"saved health and start",
         [](game::EnemyCharacter& e) {
             e.SetHealth(12);
             e.StartPosition = Vector3(-3, 0, 6);
             e.TakenDamageFromHit = 18;
         },
         12, Vector3(-3, 0, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::EnemyCharacter& zombie = Creature("Zombie", Vector3(4, 0, 4), [&](game::EnemyCharacter& e, auto& ai) {
            ai.SetEnabled(false);
            c.restore(e);
        });
        Step();
        EXPECT_EQ(zombie.Health, c.health);
        // The agent stands the creature on the mesh: compare across the ground.
        auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
        EXPECT_LT(Vector3::Distance(flat(zombie.GetTransform().Position()), c.position), 1e-3f);
        EXPECT_LT(Vector3::Distance(flat(zombie.StartPosition), c.position), 1e-3f);
        EXPECT_FALSE(zombie.IsDead());
        platform::Destroy(zombie.GetGameObject());
        Step();
    }
}

TEST_F(EnemyCharacterTest, ARestoredCorpsePublishesAndPaysNothing) {
    MakePlayer(Vector3(0, 0, 0));
    trail.seen.clear();
    game::EnemyCharacter* zombie = nullptr;
    Creature("Corpse", Vector3(4, 0, 4), [&](game::EnemyCharacter& e, auto&) {
        zombie = &e;
        e.TakenDamageFromHit = 25;
        platform::GameObject& go = e.GetGameObject();
        go.AddComponent<game::MapMarker>();
        e.ragdoll = &AddRagdoll(go, {{"Torso", 12}});
        platform::GameObject& loot = platform::GameObject::Create("Loot");
        loot.SetActive(false);
        loot.GetTransform().SetParent(&go.GetTransform());
        e.lootObject = &loot;
    });
    zombie->RestoreAsCorpse();
    int deaths = 0;
    auto counted = zombie->OnDeath.Connect([&](game::BaseCharacterController&) { ++deaths; });
    Step(3);
    EXPECT_TRUE(trail.seen.empty());
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(zombie->IsDead());
    EXPECT_EQ(zombie->AI(), nullptr) << "its behaviour is removed";
    EXPECT_EQ(zombie->GetComponent<game::MapMarker>(), nullptr);
    EXPECT_TRUE(location.Enemies().empty()) << "a corpse is not an enemy of the location";
    EXPECT_TRUE(zombie->lootObject.Get()->ActiveSelf());
    EXPECT_TRUE(zombie->ragdoll.Get()->Falling());
    EXPECT_EQ(zombie->TakenDamageFromHit, 25);
    EXPECT_EQ(zombie->TakeDamage(Blow(50)), 0);
    EXPECT_TRUE(trail.seen.empty());
}

} // namespace
