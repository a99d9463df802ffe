// One frame of a location where 50 creatures chase the player's character:
// their behaviour, the paths their characters keep towards the player every
// frame once they spotted it, their animators and the crowd's navigation.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/ai/ZombieAlertRegistry.h"
#include "game/actors/base/ActorTypes.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Builds a small location in code and times single engine steps while a crowd hunts the player.
// The order of setup matters: component types are registered first, then the floor and wall are
// placed, then the navigation mesh is built from them, and the player and creatures come last.
// After a few untimed frames each iteration advances the whole engine by one fixed step. A final
// count checks that every creature was really chasing, since an idle crowd would give a
// meaningless time.
constexpr const char* kCreatureAnimator = R"({
  "parameters": [{"name": "Attack1Trigger", "type": "Trigger"}, {"name": "Attack2Trigger", "type": "Trigger"},
                 {"name": "Attack3Trigger", "type": "Trigger"}, {"name": "Dead", "type": "Trigger"},
                 {"name": "Attacking", "type": "Bool"}, {"name": "Moving", "type": "Bool"},
                 {"name": "AttackSpeedMultiplayer", "type": "Float"}],
  "states": [{"name": "Idle", "tag": "Idle", "clip": {"name": "Idle", "length": 2, "loop": true}},
             {"name": "Walk", "clip": {"name": "Walk", "length": 1, "loop": true}},
             {"name": "Attack1", "clip": {"name": "Attack1", "length": 1, "events": [
                {"time": 0.5, "function": "Hit"}, {"time": 0.95, "function": "AttackCompleted"}]}}],
  "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Moving", "mode": "If"}]},
                  {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Moving", "mode": "IfNot"}]},
                  {"from": "Idle", "to": "Attack1", "conditions": [{"parameter": "Attack1Trigger", "mode": "If"}]},
                  {"from": "Walk", "to": "Attack1", "conditions": [{"parameter": "Attack1Trigger", "mode": "If"}]},
                  {"from": "Attack1", "to": "Idle", "exitTime": 1, "duration": 0.05}]})";

// The position is the middle of the box, so the floor at y = -0.5 with height 1 has its top at y =
// 0, where the characters stand.
void Block(Vector3 at, Vector3 size) {
    GameObject& go = GameObject::Create("Block");
    go.GetTransform().SetPosition(at);
    go.AddComponent<platform::BoxCollider>().size = size;
}

void BM_CreaturesChaseThePlayerOneFrame(benchmark::State& state) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink quiet(log, false);
    platform::Engine engine;
    platform::RegisterPhysicsComponents();
    platform::RegisterNavComponents();
    game::RegisterActorComponents();
    // A 40 x 40 m floor with a wall the crowd walks round.
    Block(Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    // Covers x from -6 to 6 and z from 4.5 to 5.5, between the creatures, which start at z = -6 or
    // lower, and the player at z = 12. That leaves 14 m open at either end.
    Block(Vector3(0, 1.5f, 5), Vector3(12, 3, 1));
    // Has to follow both blocks, because the mesh is built once, here, and a block added later
    // would not be in it.
    GameObject::Create("NavMesh").AddComponent<platform::NavMeshSurface>().BuildNavMesh();
    GameObject::Create("Location").AddComponent<game::LocationSettings>();
    GameObject::Create("Alerts").AddComponent<game::ZombieAlertRegistry>();

    GameObject& player = GameObject::Create("Player");
    // Kept inactive until all its components are attached, so that none starts running while the
    // others are still absent. The creatures are put together in the same way, which also lets
    // their fields be set first.
    player.SetActive(false);
    player.GetTransform().SetPosition(Vector3(0, 0, 12));
    player.AddComponent<platform::NavMeshAgent>();
    player.AddComponent<game::PlayerMovementController>();
    auto& character = player.AddComponent<game::PlayerMainCharacterController>();
    player.SetActive(true);
    character.AddInvulnerability();  // the chase goes on for as long as the timing does

    // One controller serves every creature, each animator holding a plain pointer to it. Attack1
    // raises Hit halfway through and AttackCompleted at 0.95 s, both before its exit to Idle at
    // the end of the clip.
    const std::unique_ptr<platform::AnimatorController> animator = platform::AnimatorController::FromJson(kCreatureAnimator);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& go = GameObject::Create("Walker");
        go.SetActive(false);
        go.SetTag("Enemy");
        // Rows of ten, 3 m apart in x and 2 m apart in z. Creature 23 stands at x = -15 + 9 = -6
        // and z = -14 + 4 = -10.
        go.GetTransform().SetPosition(Vector3(-15.0f + static_cast<float>(i % 10) * 3, 0, -14.0f + static_cast<float>(i / 10) * 2));
        auto& agent = go.AddComponent<platform::NavMeshAgent>();
        agent.speed = 2.5f;
        agent.radius = 0.3f;
        go.AddComponent<platform::Animator>().controller = animator.get();
        // The farthest start, (-15, -14), is about 30 m from the player, well inside this range.
        go.AddComponent<game::MeleeEnemyAI>().searchRange = 100;  // every one of them notices
        auto& enemy = go.AddComponent<game::EnemyCharacter>();
        enemy.EnemyId = "Walker";
        enemy.Damage = 5;
        go.SetActive(true);
    }
    // Untimed frames that let the creatures start up and notice the player before measuring
    // begins.
    engine.StepFrames(10);
    for (auto _ : state) engine.Step(platform::Engine::kDefaultDelta);
    // Counted after the loop, so the search through all the characters adds nothing to the
    // measured time. A creature without an AI counts as not chasing.
    int chasing = 0;
    for (auto* enemy : platform::FindObjectsOfType<game::EnemyCharacter>())
        if (enemy->AI() && enemy->AI()->IsSpotting()) ++chasing;
    if (chasing != count) state.SkipWithError("not every creature chases the player");
}
BENCHMARK(BM_CreaturesChaseThePlayerOneFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
