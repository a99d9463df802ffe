// One frame of the player's fighting with 100 enemies registered on the
// location: the target selection over all of them and a landed blow on the
// nearest. The enemies stand on a walked floor, since a character's distance
// to the player is the length of its path.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/items/InventoryPlayer.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Log.h"

namespace {

using platform::GameObject;
using platform::Vector3;

void BM_SelectTargetAndLandABlow(benchmark::State& state) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink quiet(log, false);
    platform::Engine engine;
    platform::RegisterPhysicsComponents();
    platform::RegisterNavComponents();
    GameObject& floor = GameObject::Create("Floor");
    floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    floor.AddComponent<platform::BoxCollider>().size = Vector3(40, 1, 40);
    GameObject::Create("NavMesh").AddComponent<platform::NavMeshSurface>().BuildNavMesh();
    GameObject& player = GameObject::Create("Player");
    player.SetActive(false);
    player.AddComponent<game::PlayerMovementController>();
    player.AddComponent<game::InventoryPlayer>().dontInitOnCreate = true;
    auto& character = player.AddComponent<game::PlayerMainCharacterController>();
    character.targetTags = {"Enemy"};
    player.SetActive(true);
    GameObject::Create("Location").AddComponent<game::LocationSettings>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& go = GameObject::Create("Zombie");
        go.SetActive(false);
        go.SetTag("Enemy");
        // A ring of rings round the player, most of them within the search.
        go.GetTransform().SetPosition(Vector3(1.0f + static_cast<float>(i % 10) * 0.8f, 0, static_cast<float>(i / 10) - 4.5f));
        go.AddComponent<platform::SphereCollider>().radius = 0.4f;
        go.AddComponent<game::MeleeEnemyAI>().SetEnabled(false);
        go.AddComponent<game::EnemyCharacter>().MaxHealth = 1 << 30;
        go.SetActive(true);
    }
    engine.StepFrames(2);
    auto* movement = player.GetComponent<game::PlayerMovementController>();
    for (auto _ : state) {
        // Standing, as between two attacks: the selection runs in full.
        movement->SetIdle();
        character.SelectTargets();
        game::BaseCharacterController* target = character.Target();
        movement->StartAttack(target ? &target->GetGameObject() : nullptr, true);
        character.Hit();
        benchmark::DoNotOptimize(character.HitLanded());
    }
    if (!character.HitLanded()) state.SkipWithError("the blow did not land");
}
BENCHMARK(BM_SelectTargetAndLandABlow)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
