// The shipped drone body (content/resources/Companions/Drone.prefab.json) on
// a baked floor beside the player: placing and rising, staying, following,
// sneaking, move commands, attacks on their period and facing, death with its
// hidden body, hits, the spawner's scenes, and bodies
// destroyed while their routines and moves still run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionAI.h"
#include "game/actors/companions/CompanionController.h"
#include "game/actors/companions/CompanionEvents.h"
#include "game/actors/companions/CompanionService.h"
#include "game/actors/companions/CompanionSettings.h"
#include "game/actors/companions/CompanionSpawner.h"
#include "game/actors/companions/CompanionStates.h"
#include "game/actors/companions/CompanionTypes.h"
#include "game/items/DamageInfo.h"
#include "game/player/PlayerTypes.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "tests/game/actors/ActorWorld.h"

namespace companiontest {
namespace {

using game::CompanionStateId;
using platform::Vector3;

constexpr std::int64_t kT = 1'700'000'000'000;

class CompanionBodyTest : public actortest::ActorWorld {
protected:
    CompanionBodyTest() {
        game::RegisterPlayerComponents();
        game::RegisterCompanionComponents();
    }
    ~CompanionBodyTest() override { platform::Time::SetTimeScale(1); }

    static std::shared_ptr<game::Companion> LiveCompanion() {
        return std::make_shared<game::Companion>(game::CompanionDefaults{}, kT + 1'800'000, kT, 52);
    }
    // The shipped body, set up beside the player and risen (Idle).
    game::CompanionAI& RisenBody() {
        game::CompanionAI& ai = Body();
        ai.GetComponent<game::CompanionController>()->Setup(companion);
        EXPECT_TRUE(engine.RunUntil([&] { return ai.HasState() && ai.CurrentStateId() == CompanionStateId::Idle; },
                                    120))
            << "placed and risen";
        return ai;
    }
    game::CompanionAI& Body() {
        const auto* prefab = platform::Resources::Load<platform::Prefab>("Companions/Drone");
        EXPECT_NE(prefab, nullptr);
        platform::GameObject* body = platform::Instantiate(*prefab);
        body->SetName("Drone");  // as the spawner names it
        auto* ai = body->GetComponent<game::CompanionAI>();
        ai->clock = [this] { return now; };
        return *ai;
    }
    // The player carried far off the floor (its agent off) and back.
    void OffTheMesh(bool off) {
        auto* agent = player.GetComponent<platform::NavMeshAgent>();
        if (off) agent->SetEnabled(false);
        player.GetTransform().SetPosition(off ? Vector3(200, 0, 200) : Vector3());
        if (!off) agent->SetEnabled(true);
    }
    static void Place(game::CompanionAI& ai, Vector3 at) {
        ai.RunToController()->MoveTo(at, nullptr, 0, true);
    }
    // A creature that never notices the player: it stands where it is put.
    game::EnemyCharacter& Dummy(const std::string& name, Vector3 at) {
        return Creature(name, at, [](game::EnemyCharacter&, game::MeleeEnemyAI& ai) { ai.searchRange = 0; });
    }
    game::PlayerMainCharacterController& player = MakePlayer(Vector3(0, 0, 0));
    std::shared_ptr<game::Companion> companion = LiveCompanion();
    std::int64_t now = kT;
};

TEST_F(CompanionBodyTest, TheBodyIsPlacedOnTheMeshBesideThePlayerThenRisesAndIdles) {
    game::CompanionAI& ai = Body();
    EXPECT_FALSE(ai.MoveTo(Vector3(1, 0, 1), [] { ADD_FAILURE() << "no state yet"; })) << "dropped before setup";
    ai.GetComponent<game::CompanionController>()->Setup(companion);
    ASSERT_TRUE(engine.RunUntil([&] { return ai.HasState(); }, 120));
    EXPECT_EQ(ai.CurrentStateId(), CompanionStateId::Appear);
    const float away = Vector3::Distance(ai.GetTransform().Position(), player.GetTransform().Position());
    EXPECT_LE(away, 3.1f) << "at most SpawnDistance along the path from the player";
    EXPECT_FALSE(ai.MoveTo(Vector3(1, 0, 1), [] { ADD_FAILURE() << "dropped while appearing"; }));
    ASSERT_TRUE(engine.RunUntil([&] { return ai.CurrentStateId() == CompanionStateId::Idle; }, 90))
        << "the rise animation ends the appearance";
    EXPECT_TRUE(ai.GetAnimator()->GetBool("isInvoked"));
    EXPECT_FALSE(ai.AppearHole->Enabled());
    EXPECT_TRUE(log.Contains("[CompanionAI] Drone Appear -> Idle"));
}

TEST_F(CompanionBodyTest, WithoutMeshNearThePlayerThePlacingRetriesUntilThereIsOne) {
    OffTheMesh(true);
    game::CompanionAI& ai = Body();
    ai.GetComponent<game::CompanionController>()->Setup(companion);
    Step(20);
    EXPECT_FALSE(ai.HasState()) << "still looking";
    OffTheMesh(false);
    EXPECT_TRUE(engine.RunUntil([&] { return ai.HasState(); }, 120));
}

TEST_F(CompanionBodyTest, TheBodyIdlesInsideThreeFollowsFromThreeAndStaysForASneakingPlayer) {
    game::CompanionAI& ai = RisenBody();
    struct Case {
        float distance;
        bool sneaking;
        CompanionStateId state;
    };
    for (const Case& c : std::vector<Case>{{2.9f, false, CompanionStateId::Idle},
                                           {3.0f, false, CompanionStateId::FollowPlayer},
                                           {6.0f, true, CompanionStateId::Idle}}) {
        SCOPED_TRACE(c.distance);
        ai.ChangeState(CompanionStateId::Idle);
        if (MovementOf(player).IsSneaking() != c.sneaking) MovementOf(player).ToggleSneak();
        Place(ai, player.GetTransform().Position() + Vector3(c.distance, 0, 0));
        Step();
        EXPECT_EQ(ai.CurrentStateId(), c.state);
    }
    // Following brings it to the player's stop distance (the agent stands on the mesh, below the player's middle).
    MovementOf(player).ToggleSneak();
    Step();
    EXPECT_TRUE(engine.RunUntil(
        [&] { return Vector3::Distance(ai.GetTransform().Position(), player.GetTransform().Position()) < 1.7f; }, 120));
}

TEST_F(CompanionBodyTest, MoveCommandsAreTakenOnlyOutsideAppearDeadAndAnotherWalkAndCallBackOnce) {
    game::CompanionAI& ai = RisenBody();
    int arrived = 0;
    ASSERT_TRUE(ai.MoveTo(Vector3(6, 0, 6), [&] { ++arrived; }));
    EXPECT_EQ(ai.CurrentStateId(), CompanionStateId::MoveToPoint);
    EXPECT_FALSE(ai.MoveTo(Vector3(-6, 0, -6), [] { ADD_FAILURE() << "dropped while walking"; }));
    ASSERT_TRUE(engine.RunUntil([&] { return arrived > 0; }, 200));
    Step(30);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(ai.CurrentStateId(), CompanionStateId::FollowPlayer) << "then back to the player (far from it)";

    // Dying on the way: the body warps to the point and the callback runs before Dead.
    CompanionStateId atCallback = CompanionStateId::Dead;
    ai.ChangeState(CompanionStateId::Idle);
    ASSERT_TRUE(ai.MoveTo(Vector3(-8, 0, 8), [&] { atCallback = ai.CurrentStateId(); }));
    Step(3);
    ai.GetComponent<game::CompanionController>()->Die();
    EXPECT_NE(atCallback, CompanionStateId::Dead);
    EXPECT_EQ(ai.CurrentStateId(), CompanionStateId::Dead);
    EXPECT_LT(Vector3::Distance(ai.GetTransform().Position(), Vector3(-8, 0, 8)), 0.5f);
    EXPECT_FALSE(ai.MoveTo(Vector3(1, 0, 1), [] { ADD_FAILURE() << "dropped when dead"; }));
}

TEST_F(CompanionBodyTest, ADeadBodyHidesAfterFourSecondsOfRealTimeAlsoWhileTheGameIsPaused) {
    game::CompanionAI& ai = RisenBody();
    platform::Time::SetTimeScale(0);
    ai.GetComponent<game::CompanionController>()->Die();
    engine.StepFrames(3 * 30 + 25);  // 3.83 s
    EXPECT_TRUE(ai.GetGameObject().ActiveSelf());
    engine.StepFrames(10);
    EXPECT_FALSE(ai.GetGameObject().ActiveSelf());
    // A new setup brings it back.
    platform::Time::SetTimeScale(1);
    ai.GetComponent<game::CompanionController>()->Setup(companion);
    EXPECT_TRUE(engine.RunUntil([&] { return ai.CurrentStateId() == CompanionStateId::Idle; }, 120));
}

TEST_F(CompanionBodyTest, HitsGoThroughArmourAndAHitWithoutACompanionIsHarmless) {
    game::CompanionAI& ai = RisenBody();
    auto& controller = *ai.GetComponent<game::CompanionController>();
    game::DamageInfo hit;
    hit.damage = 10;
    hit.source = "Walker";
    controller.TakeDamage(hit);
    EXPECT_FLOAT_EQ(companion->HP(), 78);
    controller.Die();
    EXPECT_NO_THROW(controller.TakeDamage(hit)) << "no companion, and no HUD here to float the text";
}

// An enemy facing the body `distance` ahead along the body's facing turned by `degrees`.
TEST_F(CompanionBodyTest, AttacksStartInReachWithinTheAngleAndAfterThePeriodStrictly) {
    game::CompanionAI& ai = RisenBody();
    platform::Time::SetTimeScale(0);  // no turning: the angle is what is placed
    struct Case {
        float distance, degrees;
        CompanionStateId state;
    };
    for (const Case& c : std::vector<Case>{{1.5f, 0, CompanionStateId::Attacking},
                                           {1.6f, 0, CompanionStateId::MoveToEnemy},
                                           {1.0f, 10, CompanionStateId::Attacking},
                                           {1.0f, 10.5f, CompanionStateId::Attack}}) {
        SCOPED_TRACE(std::to_string(c.distance) + " at " + std::to_string(c.degrees));
        auto& enemy = Dummy("Walker", Vector3());
        Step();
        const Vector3 body = ai.GetTransform().Position();
        ai.GetTransform().SetRotation(platform::Quaternion::Identity());
        const Vector3 ahead = platform::Quaternion::AngleAxis(c.degrees, Vector3::Up()) * Vector3(0, 0, c.distance);
        enemy.GetTransform().SetPosition(body + ahead);
        ai.AttackTarget = &enemy;
        ai.AvailableAttackTime = 0;
        ai.ChangeState(CompanionStateId::Attack);
        ai.GetTransform().SetRotation(platform::Quaternion::Identity());
        ai.Update();
        EXPECT_EQ(ai.CurrentStateId(), c.state);
        ai.ChangeState(CompanionStateId::Idle);
        platform::Destroy(enemy.GetGameObject());
        Step();
    }
    // The period: an attack at T, the next only after T + 3000.
    platform::Time::SetTimeScale(1);
    auto& enemy = Dummy("Walker", ai.GetTransform().Position() + ai.GetTransform().Forward());
    Step();
    enemy.GetTransform().SetPosition(ai.GetTransform().Position() + ai.GetTransform().Forward());
    const std::int32_t before = enemy.Health;
    ai.AttackTarget = &enemy;
    ai.AvailableAttackTime = 0;
    ai.ChangeState(CompanionStateId::Attack);
    ai.Update();
    ASSERT_EQ(ai.CurrentStateId(), CompanionStateId::Attacking);
    EXPECT_EQ(ai.AvailableAttackTime, kT + 3000);
    ASSERT_TRUE(engine.RunUntil([&] { return ai.CurrentStateId() == CompanionStateId::Attack; }, 60))
        << "the animation's end";
    EXPECT_EQ(enemy.Health, before - 5) << "one hit of the drone's 5";
    for (std::int64_t at : {kT + 2999, kT + 3000}) {
        now = at;
        Step();
        EXPECT_EQ(ai.CurrentStateId(), CompanionStateId::Attack) << at - kT;
    }
    now = kT + 3001;
    Step();
    EXPECT_EQ(ai.CurrentStateId(), CompanionStateId::Attacking);
}

TEST_F(CompanionBodyTest, AnAttackWithoutAnimationsStillWaitsOutThePeriod) {
    game::CompanionSettings bare;
    bare.values.AttackFlagAnimNames.clear();
    platform::GameObject& go = platform::GameObject::Create("Drone");
    go.SetActive(false);
    go.GetTransform().SetPosition(Vector3(2, 0, 0));
    go.AddComponent<platform::NavMeshAgent>();
    go.AddComponent<game::NavMeshMover>();
    go.AddComponent<game::CompanionController>();
    auto& ai = go.AddComponent<game::CompanionAI>();
    ai.settings = &bare;
    ai.clock = [this] { return now; };
    go.SetActive(true);
    auto& controller = *go.GetComponent<game::CompanionController>();
    controller.SetCompanion(companion);
    auto& enemy = Dummy("Walker", Vector3(2, 0, 1));
    Step();
    const std::int32_t before = enemy.Health;
    ai.AttackTarget = &enemy;
    ai.ChangeState(CompanionStateId::Attack);
    for (int frame = 0; frame < 30; ++frame) ai.Update();
    EXPECT_EQ(enemy.Health, before - 5) << "one hit, not one a frame";
    EXPECT_EQ(ai.AvailableAttackTime, kT + 3000);
    EXPECT_EQ(ai.CurrentStateId(), CompanionStateId::Attack);
}

TEST_F(CompanionBodyTest, TargetsAreTheValidEnemiesNearestThePlayerWithinRangeFirstOnTies) {
    auto& near = Dummy("Near", Vector3(3.5f, 0, 0));
    auto& far = Dummy("Far", Vector3(-4.5f, 0, 0));
    auto& tieA = Dummy("TieA", Vector3(0, 0, 2));
    auto& tieB = Dummy("TieB", Vector3(0, 0, -2));
    Step(10);
    for (auto* enemy : {&near, &far, &tieA, &tieB}) enemy->SetDistanceToPlayer(Vector3::Distance(
                                                        enemy->GetTransform().Position(), Vector3()));
    EXPECT_EQ(game::CompanionState::FindTarget(player, 4), &tieA) << "2 and 2: the first registered";
    platform::Destroy(tieA.GetGameObject());
    platform::Destroy(tieB.GetGameObject());
    Step();
    near.SetDistanceToPlayer(3.5f);
    far.SetDistanceToPlayer(4.5f);
    EXPECT_EQ(game::CompanionState::FindTarget(player, 4), &near);
    platform::Destroy(near.GetGameObject());
    Step();
    far.SetDistanceToPlayer(4.5f);
    EXPECT_EQ(game::CompanionState::FindTarget(player, 4), nullptr) << "4.5 is beyond the range";
}

TEST_F(CompanionBodyTest, TheSpawnerShowsTheBodyOnlyInAllowedScenes) {
    // The service bound by hand, its object asleep (off the framework).
    auto& holder = platform::GameObject::Create("Companions");
    holder.SetActive(false);
    auto& data = holder.AddComponent<game::CompanionsDataHandler>();
    auto& service = holder.AddComponent<game::CompanionService>();
    service.SetModel(&data);
    service.Inject();
    service.Subscribe();
    auto& spawner = platform::GameObject::Create("CompanionSpawner").AddComponent<game::CompanionSpawner>();
    spawner.Template = platform::Resources::Load<platform::Prefab>("Companions/Drone");
    for (const char* excluded : {"MainMenu", "Locations", "InitializationServiceScene"})
        EXPECT_FALSE(spawner.IsAllowedScene(excluded)) << excluded;
    EXPECT_TRUE(spawner.IsAllowedScene("Level02"));
    EXPECT_TRUE(spawner.IsAllowedScene("mainmenu")) << "exact names";
    spawner.SetCanInstantiate(false);
    service.Activate(52);
    spawner.OnCompanionCreated(game::CompanionCreatedEvent(service.Companion()));
    EXPECT_EQ(spawner.Instance(), nullptr) << "activated in an excluded scene";
    spawner.SetCanInstantiate(spawner.IsAllowedScene("Level02"));
    ASSERT_NE(spawner.Instance(), nullptr) << "shown in the next allowed one";
    EXPECT_EQ(spawner.Instance()->Companion(), service.Companion());
    // Another companion's end leaves this body alone; its own kills it.
    spawner.OnCompanionDestroyed(game::CompanionDestroyedEvent(LiveCompanion()));
    EXPECT_NE(spawner.Instance()->Companion(), nullptr);
    spawner.OnCompanionDestroyed(game::CompanionDestroyedEvent(service.Companion()));
    EXPECT_EQ(spawner.Instance()->Companion(), nullptr);
}

TEST_F(CompanionBodyTest, ABodyDestroyedWhileItsRoutineOrItsMoveRunsIsNotReached) {
    // While placing (no mesh near the player: the routine keeps retrying).
    OffTheMesh(true);
    game::CompanionAI& placing = Body();
    placing.GetComponent<game::CompanionController>()->Setup(companion);
    Step(3);
    platform::Destroy(placing.GetGameObject());
    Step(5);
    OffTheMesh(false);
    Step(5);

    // While walking to a point: the walk's report and the command's callback find no body.
    game::CompanionAI& walking = RisenBody();
    int arrived = 0;
    ASSERT_TRUE(walking.MoveTo(Vector3(8, 0, 8), [&] { ++arrived; }));
    Step(2);
    platform::Destroy(walking.GetGameObject());
    Step(60);
    EXPECT_LE(arrived, 1);

    // While dead, its hide routine pending.
    game::CompanionAI& dead = RisenBody();
    dead.GetComponent<game::CompanionController>()->Die();
    Step(2);
    platform::Destroy(dead.GetGameObject());
    engine.StepFrames(150);
}

} // namespace
} // namespace companiontest
