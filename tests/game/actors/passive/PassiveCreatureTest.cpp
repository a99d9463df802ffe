// The forest's deer as shipped: it runs from an upright player who comes
// near, not from a sneaking one; it runs 5 to 15 away from the player; and it
// dies once, leaving its corpse and paying nothing. Each deer is a copy of the
// forest's deer placed beside the player.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/actors/base/LootMarkerToggle.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/passive/FleeMovementController.h"
#include "game/actors/passive/PassiveCreature.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/locations/hud/MapMarker.h"
#include "game/loot/BoxTrigger.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Random.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/actors/PlayerBlow.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace {

using actortest::PlayerBlow;

using game::CharacterState;
using game::PassiveCreature;
using platform::Vector3;

class KillTrail final : public platform::Object {
public:
    int kills = 0;
    int fights = 0;
    void OnKilled(const game::EnemyKilledEvent&) { ++kills; }
    void OnBattle(const game::BattleEndedSignal&) { ++fights; }
};

class PassiveCreatureTest : public ::testing::Test {
protected:
    static game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }
    static PassiveCreature* Shipped() { return doorstest::Shipped<PassiveCreature>("Deer"); }
    // A copy of the shipped deer `offset` from the player.
    PassiveCreature& Deer(Vector3 offset) {
        PassiveCreature* shipped = Shipped();
        if (!shipped) throw std::runtime_error("the forest has no deer");
        PassiveCreature& deer =
            spawntest::CopyBeforeWake<PassiveCreature>(*shipped, Player().GetTransform().Position() + offset, "TestDeer",
                                                       // It starts where it is placed.
                                                       [](PassiveCreature& d) { d.StartPosition = Vector3(); });
        forest.Engine().StepFrames(1);
        return deer;
    }
    static CharacterState StateOf(const PassiveCreature& deer) { return deer.Flee()->State(); }
    // The forest's walkers and dog go: a creature hunting the player ends its sneaking.
    void ClearTheHunters() {
        for (game::EnemyCharacter* creature : platform::FindObjectsOfType<game::EnemyCharacter>(true))
            platform::Destroy(creature->GetGameObject());
        forest.Engine().StepFrames(1);
    }

    doorstest::DoorScene forest{"Level02"};
};

TEST_F(PassiveCreatureTest, TheDeerRunsFromAnUprightPlayerWhoComesNearNotFromASneakingOne) {
    ASSERT_TRUE(forest.Started());
    ASSERT_NE(Shipped(), nullptr);
    ClearTheHunters();
    // The player stands: locked controls neither attack the deer nor end the sneaking.
    struct Unlock {
        ~Unlock() { game::PlayerMainCharacterController::SetControlsLocked(false); }
    } unlock;
    game::PlayerMainCharacterController::SetControlsLocked(true);
    EXPECT_EQ(StateOf(*Shipped()), CharacterState::Idle) << "the forest's deer grazes far from the start";
    EXPECT_EQ(Shipped()->CharacterName(), "Deer");
    struct Case {
        float distance;
        bool sneaking;
        bool flees;
    };
    for (const Case& c : {Case{5.4f, false, true}, Case{5.6f, false, false}, Case{5.4f, true, false},
                          Case{3.0f, true, false}}) {
        SCOPED_TRACE(std::to_string(c.distance) + (c.sneaking ? " sneaking" : " upright"));
        game::PlayerMovementController* movement = Player().Movement();
        ASSERT_NE(movement, nullptr);
        if (movement->IsSneaking() != c.sneaking) movement->ToggleSneak();
        ASSERT_EQ(movement->IsSneaking(), c.sneaking);
        PassiveCreature& deer = Deer(Vector3(c.distance, 0, 0));
        forest.Engine().StepFrames(2);
        EXPECT_EQ(StateOf(deer) == CharacterState::Moving, c.flees);
        platform::Destroy(deer.GetGameObject());
        forest.Engine().StepFrames(1);
    }
}

TEST_F(PassiveCreatureTest, AFleeingDeerRunsFiveToFifteenAwayFromThePlayer) {
    ASSERT_TRUE(forest.Started());
    ClearTheHunters();
    const Vector3 player = Player().GetTransform().Position();
    PassiveCreature& deer = Deer(Vector3(5.6f, 0, 0));
    const Vector3 own = deer.GetTransform().Position();
    // Open ground on the far side: the target is exactly that far, straight away.
    for (float distance : {5.0f, 10.0f, 12.5f}) {
        SCOPED_TRACE(distance);
        const auto target = deer.Flee()->FleeTarget(player, distance);
        ASSERT_TRUE(target.has_value());
        EXPECT_NEAR(Vector3::Distance(*target, own), distance, 0.2f);
        EXPECT_GT(target->x, own.x) << "on the side away from the player";
    }
    // On the same point as the player there is no side: it stays where it is.
    const auto nowhere = deer.Flee()->FleeTarget(own, 10.0f);
    ASSERT_TRUE(nowhere.has_value());
    EXPECT_NEAR(Vector3::Distance(*nowhere, own), 0.0f, 0.2f);

    // A hurt deer runs, farther from the player than it stood, and stands again at the end.
    platform::Random::InitState(11);
    const float before = Vector3::Distance(own, player);
    EXPECT_EQ(deer.TakeDamage(PlayerBlow(5)), 5);
    EXPECT_EQ(deer.Health, deer.MaxHealth - 5) << "no armour";
    EXPECT_EQ(StateOf(deer), CharacterState::Moving);
    forest.StepSeconds(4);
    const float after = Vector3::Distance(deer.GetTransform().Position(), player);
    EXPECT_GT(after, before + 3);
    EXPECT_LE(after, before + 15 + 2);
    EXPECT_EQ(StateOf(deer), CharacterState::Idle) << "the run is over";
}

TEST_F(PassiveCreatureTest, ADeerDiesOnceLeavingItsCorpseAndPayingNothing) {
    ASSERT_TRUE(forest.Started());
    KillTrail trail;
    framework::EventManager* bus = game::PlayerBus();
    ASSERT_NE(bus, nullptr);
    bus->Subscribe<game::EnemyKilledEvent>(&trail, &KillTrail::OnKilled);
    bus->Subscribe<game::BattleEndedSignal>(&trail, &KillTrail::OnBattle);

    PassiveCreature& deer = Deer(Vector3(8, 0, 0));
    int died = 0;
    auto connection = deer.OnDeath.Connect([&](game::BaseCharacterController&) { ++died; });
    ASSERT_NE(deer.lootObject.Get(), nullptr);
    EXPECT_FALSE(deer.lootObject->ActiveSelf()) << "the corpse is searched only once it is one";

    EXPECT_EQ(deer.TakeDamage(PlayerBlow(deer.MaxHealth)), deer.MaxHealth);
    EXPECT_TRUE(deer.HasDied());
    EXPECT_TRUE(deer.IsDead());
    EXPECT_EQ(deer.Health, 0);
    EXPECT_EQ(StateOf(deer), CharacterState::Dead);
    EXPECT_EQ(deer.GetGameObject().Tag(), "Untagged");
    EXPECT_TRUE(deer.lootObject->ActiveSelf());
    EXPECT_TRUE(deer.lootObject->GetComponent<game::LootMarkerToggle>()->Shown());
    EXPECT_FALSE(deer.GetComponent<game::MapMarker>()->Shown());

    // Later blows and deaths change nothing: the death counted once.
    EXPECT_EQ(deer.TakeDamage(PlayerBlow(10)), 0);
    deer.Die();
    EXPECT_EQ(deer.Health, 0);
    EXPECT_EQ(died, 1);
    forest.Engine().StepFrames(2);
    std::size_t loot = 0;
    for (const auto& cell : deer.lootObject->GetComponent<game::BoxTrigger>()->Items()) loot += cell.Get() != nullptr;
    EXPECT_GT(loot, 0u) << "the corpse holds the deer's loot";
    EXPECT_EQ(trail.kills, 0) << "an animal's death is no kill of the fights";
    EXPECT_EQ(trail.fights, 0);

    // A saved corpse placed back lies still and is no target.
    PassiveCreature& corpse = Deer(Vector3(-8, 0, 0));
    corpse.RestoreAsCorpse();
    forest.Engine().StepFrames(2);
    EXPECT_TRUE(corpse.IsDead());
    EXPECT_TRUE(corpse.lootObject->ActiveSelf());
    EXPECT_EQ(corpse.TakeDamage(PlayerBlow(10)), 0);
    EXPECT_EQ(corpse.GetComponent<game::FleeMovementController>(), nullptr);
    bus->Unsubscribe<game::EnemyKilledEvent>(&trail, &KillTrail::OnKilled);
    bus->Unsubscribe<game::BattleEndedSignal>(&trail, &KillTrail::OnBattle);
}

} // namespace

namespace {

TEST_F(PassiveCreatureTest, AKilledDeerLiesAsItsCorpseOnTheNextVisit) {
    ASSERT_TRUE(forest.Started());
    PassiveCreature* deer = Shipped();
    ASSERT_NE(deer, nullptr);
    deer->Die();
    forest.Engine().StepFrames(2);
    ASSERT_TRUE(forest.Revisit());
    forest.Engine().StepFrames(5);
    int corpses = 0;
    int living = 0;
    for (PassiveCreature* each : platform::FindObjectsOfType<PassiveCreature>(true)) {
        if (each->GetGameObject().IsDestroyFlagged()) continue;
        if (each->IsDead()) {
            ++corpses;
            EXPECT_TRUE(each->lootObject->ActiveSelf()) << "the corpse can be searched";
            EXPECT_EQ(each->TakeDamage(PlayerBlow(10)), 0);
        } else {
            ++living;
        }
    }
    EXPECT_EQ(corpses, 1);
    EXPECT_EQ(living, 0) << "the deer does not come back alive";
    EXPECT_EQ(forest.Errors("LocationSaveManager"), 0);
}

} // namespace
