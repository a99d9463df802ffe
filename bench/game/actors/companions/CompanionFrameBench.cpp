// The drone companion's behaviour over a crowded location: one frame of its AI
// while it goes for the enemies hunting the player and 100 enemies are
// registered on the location (the target search runs over all of them every
// frame), and the length of a navigation path of 150 corners, the most the
// path helpers read.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/base/ActorTypes.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionAI.h"
#include "game/actors/companions/CompanionController.h"
#include "game/actors/companions/CompanionDefaults.h"
#include "game/actors/companions/CompanionTypes.h"
#include "game/actors/companions/NavPathUtils.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/NavMeshMover.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavMeshTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace {

using game::CompanionStateId;
using platform::GameObject;
using platform::Vector3;

constexpr std::int64_t kNow = 1'700'000'000'000;

constexpr const char* kCreatureAnimator = R"({
  "parameters": [{"name": "Attack1Trigger", "type": "Trigger"}, {"name": "Dead", "type": "Trigger"},
                 {"name": "Attacking", "type": "Bool"}, {"name": "Moving", "type": "Bool"},
                 {"name": "AttackSpeedMultiplayer", "type": "Float"}],
  "states": [{"name": "Idle", "tag": "Idle", "clip": {"name": "Idle", "length": 2, "loop": true}}]})";

platform::EngineOptions Options() {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    return options;
}

// The shipped drone beside the player on a 40 x 40 m floor, with `count`
// standing enemies on the far side of the player, all within the drone's
// search range, registered on the location. The drone has risen and goes for
// the nearest of them.
void BM_CompanionAIFrameWithRegisteredEnemies(benchmark::State& state) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink quiet(log, false);
    platform::Engine engine(Options());
    game::RegisterActorComponents();
    game::RegisterPlayerComponents();
    game::RegisterCompanionComponents();
    GameObject& ground = GameObject::Create("Floor");
    ground.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    ground.AddComponent<platform::BoxCollider>().size = Vector3(40, 1, 40);
    GameObject::Create("NavMesh").AddComponent<platform::NavMeshSurface>().BuildNavMesh();
    auto& location = GameObject::Create("Location").AddComponent<game::LocationSettings>();

    GameObject& player = GameObject::Create("Player");
    player.SetActive(false);
    player.AddComponent<platform::NavMeshAgent>();
    player.AddComponent<game::PlayerMovementController>();
    auto& character = player.AddComponent<game::PlayerMainCharacterController>();
    player.SetActive(true);
    character.AddInvulnerability();

    // Half rings 2 to 3.8 m from the player on its +x side: every enemy is in
    // range, none within the drone's stop distance.
    const std::unique_ptr<platform::AnimatorController> animator = platform::AnimatorController::FromJson(kCreatureAnimator);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const float radius = 2.0f + 0.2f * static_cast<float>(i % 10);
        const float angle = std::numbers::pi_v<float> * (static_cast<float>(i / 10) / 10.0f - 0.45f);
        GameObject& go = GameObject::Create("Walker");
        go.SetActive(false);
        go.SetTag("Enemy");
        go.GetTransform().SetPosition(Vector3(radius * std::cos(angle), 0, radius * std::sin(angle)));
        go.AddComponent<platform::NavMeshAgent>().radius = 0.1f;
        go.AddComponent<platform::Animator>().controller = animator.get();
        go.AddComponent<game::MeleeEnemyAI>().searchRange = 0;  // they stand where they are put
        auto& enemy = go.AddComponent<game::EnemyCharacter>();
        enemy.EnemyId = "Walker";
        enemy.MaxHealth = 1 << 30;
        go.SetActive(true);
    }

    const auto* prefab = platform::Resources::Load<platform::Prefab>("Companions/Drone");
    if (!prefab) {
        state.SkipWithError("no drone prefab");
        return;
    }
    GameObject* body = platform::Instantiate(*prefab);
    body->SetName("Drone");
    auto& ai = *body->GetComponent<game::CompanionAI>();
    ai.clock = [] { return kNow; };
    body->GetComponent<game::CompanionController>()->Setup(
        std::make_shared<game::Companion>(game::CompanionDefaults{}, kNow + 1'800'000, kNow, 52));
    if (!engine.RunUntil([&] { return ai.HasState() && ai.CurrentStateId() == CompanionStateId::Idle; }, 150)) {
        state.SkipWithError("the drone did not rise");
        return;
    }
    ai.RunToController()->MoveTo(Vector3(-3, 0, 0), nullptr, 0, true);
    engine.StepFrames(20);  // the enemies' paths to the player are known
    if (static_cast<int>(location.Enemies().size()) != count) {
        state.SkipWithError("not every enemy is registered");
        return;
    }
    ai.ChangeState(CompanionStateId::MoveToEnemy);
    engine.Step();  // the walk towards the nearest has begun

    for (auto _ : state) ai.Update();

    if (ai.CurrentStateId() != CompanionStateId::MoveToEnemy || !ai.AttackTarget.Get())
        state.SkipWithError("the drone is not going for an enemy");
}
BENCHMARK(BM_CompanionAIFrameWithRegisteredEnemies)->Arg(100)->Unit(benchmark::kMicrosecond);

// A zigzag path of `count` corners, complete.
void BM_NavPathLength(benchmark::State& state) {
    platform::NavMeshPath path;
    path.status = platform::NavMeshPathStatus::PathComplete;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        path.corners.emplace_back(static_cast<float>(i) * 0.5f, 0.0f, (i % 2) != 0 ? 1.0f : 0.0f);
    for (auto _ : state) benchmark::DoNotOptimize(game::NavPathUtils::PathLength(path));
    if (!std::isfinite(game::NavPathUtils::PathLength(path))) state.SkipWithError("no length");
}
BENCHMARK(BM_NavPathLength)->Arg(static_cast<std::int64_t>(game::NavPathUtils::kMaxCorners))->Unit(benchmark::kNanosecond);

}  // namespace
