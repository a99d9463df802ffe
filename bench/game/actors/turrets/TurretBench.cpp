// One frame of a home under attack: six defence turrets search a registry of
// 60 enemies and shoot those in their arcs, while a hostile turret traces its
// line to the player across the navigation mesh.

#include <benchmark/benchmark.h>

#include <string>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/base/ActorTypes.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/actors/turrets/StationaryMovementController.h"
#include "game/actors/turrets/TurretController.h"
#include "game/actors/turrets/TurretDefenseController.h"
#include "game/actors/turrets/TurretTypes.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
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

// Parents the head first and places it afterwards, so the 1 m height is measured from the turret's
// own origin. The head is a scene object, so the address of the returned transform can be kept in
// the turret's head field after this call.
platform::Transform& Head(GameObject& turret) {
    GameObject& head = GameObject::Create("Head");
    head.GetTransform().SetParent(&turret.GetTransform());
    head.GetTransform().SetLocalPosition(Vector3(0, 1, 0));
    return head.GetTransform();
}

// The argument is the number of enemies. The scene is built and settled before the timing loop and
// checked after it, so a scene in which nobody fights is reported as an error and not as a fast
// frame.
void BM_HomeDefenceTurretsOneFrame(benchmark::State& state) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink quiet(log, false);
    platform::Engine engine;
    platform::RegisterPhysicsComponents();
    platform::RegisterNavComponents();
    game::RegisterActorComponents();
    game::RegisterTurretComponents();
    GameObject& floor = GameObject::Create("Floor");
    // A box 1 m high centred at -0.5 has its top at height 0, the height at which the player,
    // enemies and turrets are put.
    floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    floor.AddComponent<platform::BoxCollider>().size = Vector3(40, 1, 40);
    GameObject::Create("NavMesh").AddComponent<platform::NavMeshSurface>().BuildNavMesh();
    GameObject::Create("Location").AddComponent<game::LocationSettings>();

    GameObject& player = GameObject::Create("Player");
    // Inactive until all its components are added, so they wake together; the enemies and turrets
    // below are made the same way.
    player.SetActive(false);
    player.GetTransform().SetPosition(Vector3(0, 0, -15));
    player.AddComponent<platform::NavMeshAgent>();
    player.AddComponent<game::PlayerMovementController>();
    auto& character = player.AddComponent<game::PlayerMainCharacterController>();
    player.SetActive(true);
    character.AddInvulnerability();

    const int enemies = static_cast<int>(state.range(0));
    for (int i = 0; i < enemies; ++i) {
        GameObject& go = GameObject::Create("Walker");
        go.SetActive(false);
        go.SetTag("Enemy");
        // Ten to a row, 3 m apart from x -15 to 12, with 2 m between rows: enemy 37 stands at x 6,
        // z 6.
        go.GetTransform().SetPosition(Vector3(-15.0f + static_cast<float>(i % 10) * 3, 0, static_cast<float>(i / 10) * 2));
        go.AddComponent<platform::NavMeshAgent>().radius = 0.3f;
        // The AI is present but disabled, which keeps its own updates out of the measured frame.
        go.AddComponent<game::MeleeEnemyAI>().SetEnabled(false);
        auto& enemy = go.AddComponent<game::EnemyCharacter>();
        enemy.EnemyId = "Walker";
        enemy.MaxHealth = 100000000;  // the shooting goes on for as long as the timing does
        go.SetActive(true);
    }
    for (int i = 0; i < 6; ++i) {
        GameObject& go = GameObject::Create("DefenceTurret");
        go.SetActive(false);
        go.SetTag("Building");
        // Six turrets 5 m apart, from x -12.5 to 12.5, standing 3 m in front of the first enemy
        // row at z 0.
        go.GetTransform().SetPosition(Vector3(-12.5f + static_cast<float>(i) * 5, 0, -3));
        go.AddComponent<game::StationaryMovementController>();
        go.AddComponent<game::TurretDefenseController>().head = &Head(go);
        go.SetActive(true);
    }
    GameObject& hostile = GameObject::Create("Turret");
    hostile.SetActive(false);
    // 5 m from the player at z -15, on the side of the defence turrets.
    hostile.GetTransform().SetPosition(Vector3(0, 0, -10));
    hostile.AddComponent<game::StationaryMovementController>();
    auto& sentry = hostile.AddComponent<game::TurretController>();
    sentry.head = &Head(hostile);
    hostile.SetActive(true);

    // Sixty untimed frames let targets be found and shooting begin, so the loop measures a fight
    // already under way.
    engine.StepFrames(60);
    for (auto _ : state) engine.Step(platform::Engine::kDefaultDelta);
    int hurt = 0;
    // Each comparison adds 1 for an enemy below full health. One such enemy and a spotting sentry
    // are enough for the run to count.
    for (auto* enemy : platform::FindObjectsOfType<game::EnemyCharacter>()) hurt += enemy->Health < enemy->MaxHealth;
    if (hurt == 0 || !sentry.IsSpotting())
        state.SkipWithError(("the turrets do not fight: " + std::to_string(hurt) + " hurt, sentry spotting " +
                             std::to_string(sentry.IsSpotting()))
                                .c_str());
}
BENCHMARK(BM_HomeDefenceTurretsOneFrame)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
