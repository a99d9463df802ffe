// One frame of the enemy tracking with 100 creatures within its distance: the
// distance test and a navigation path to the player for each of them.

#include <benchmark/benchmark.h>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/tracking/EnemyTrackingController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/runtime/Log.h"

namespace {

using platform::GameObject;
using platform::Vector3;

void BM_TrackingOneFrame(benchmark::State& state) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink quiet(log, false);
    platform::Engine engine;
    platform::RegisterPhysicsComponents();
    platform::RegisterNavComponents();
    GameObject& floor = GameObject::Create("Floor");
    floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    floor.AddComponent<platform::BoxCollider>().size = Vector3(60, 1, 60);
    GameObject& wall = GameObject::Create("Wall");
    wall.GetTransform().SetPosition(Vector3(0, 1.5f, 4));
    wall.AddComponent<platform::BoxCollider>().size = Vector3(16, 3, 1);
    GameObject::Create("NavMesh").AddComponent<platform::NavMeshSurface>().BuildNavMesh();
    auto& location = GameObject::Create("Location").AddComponent<game::LocationSettings>();

    GameObject& player = GameObject::Create("Player");
    player.SetActive(false);
    player.AddComponent<platform::NavMeshAgent>();
    player.AddComponent<game::PlayerMovementController>();
    player.AddComponent<game::PlayerMainCharacterController>();
    player.SetActive(true);

    GameObject& host = GameObject::Create("Tracking");
    auto& model = host.AddComponent<game::EnemyTrackingModel>();
    model.InjectBalance({{1, "Zombie"}});
    auto& tracking = host.AddComponent<game::EnemyTrackingController>();
    tracking.SetModel(&model);
    tracking.TrackingDistance = 30;
    tracking.Subscribe();
    tracking.Initialize();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // A standing zombie: a character with its movement, so that it is alive
        // and enters the location's roster when it starts.
        GameObject& go = GameObject::Create("Walker");
        go.SetActive(false);
        go.GetTransform().SetPosition(Vector3(-18.0f + static_cast<float>(i % 10) * 4, 0,
                                              8.0f + static_cast<float>(i / 10) * 1.5f));
        go.AddComponent<game::MeleeEnemyAI>().SetEnabled(false);
        go.AddComponent<game::EnemyCharacter>();
        go.SetActive(true);
    }
    engine.StepFrames(3);
    for (auto _ : state) tracking.Update();
    if (location.Enemies().size() != static_cast<std::size_t>(count) ||
        tracking.Tracked().size() != static_cast<std::size_t>(count))
        state.SkipWithError("not every creature is tracked");
    tracking.Unsubscribe();
}
BENCHMARK(BM_TrackingOneFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
