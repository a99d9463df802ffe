// The raiders' house: building its largest layout (12 walls, 3 roofs, 5 big
// boxes) with the walkable surface baked again in the middle, and one add of
// noise that brings a wave of 20 hunters.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/game/BenchGame.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/locations/noise/NoiseConfig.h"
#include "game/locations/noise/NoiseController.h"
#include "game/locations/raiders/NeighborLocationFromRaiders.h"
#include "game/locations/root/LocationSettings.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace {

bool EnterRaidersHouse(benchgame::BenchGame& game) {
    platform::Engine& engine = game.Engine();
    engine.StepFrames(30);
    platform::SceneManager::LoadScene("RaidersHouse");
    // The wait is bounded, so it can end without the condition being met. That is why the
    // controller is looked at again for the return value.
    engine.RunUntil(
        [] {
            // An instance can exist before it has started, so both are asked for, the pointer
            // first.
            return platform::SceneManager::GetActiveScene().name == "RaidersHouse" && game::NoiseController::Instance() &&
                   game::NoiseController::Instance()->Started();
        },
        600);
    return game::NoiseController::Instance() && game::NoiseController::Instance()->Started();
}

void DestroyChildren(platform::Transform& parent) {
    // The children are gathered before the first one is destroyed, so the walk by index does not
    // depend on whether Destroy changes the child list at once. Both callers step the engine
    // afterwards, with the timer paused, before they go on.
    std::vector<platform::GameObject*> children;
    for (int i = 0; i < parent.ChildCount(); ++i) children.push_back(&parent.GetChild(i)->GetGameObject());
    for (platform::GameObject* child : children) platform::Destroy(*child);
}

void BM_RaidersBuildingLargest(benchmark::State& state) {
    benchgame::BenchGame game;
    if (!EnterRaidersHouse(game)) {
        state.SkipWithError("the raiders' house did not load");
        return;
    }
    game::NeighborLocationFromRaiders* builder = platform::FindObjectOfType<game::NeighborLocationFromRaiders>();
    const std::optional<game::Location> largest = game::NeighborLocationFromRaiders::LoadLayout(38);
    if (!builder || !largest) {
        state.SkipWithError("no builder or layout");
        return;
    }
    for (auto _ : state) {
        // Each iteration has to build onto an empty place, so the house of the one before is taken
        // down off the clock. Roof groups are looked up by number as well, and a number without a
        // group is passed over. The step lets the destruction finish before Build is timed.
        state.PauseTiming();
        DestroyChildren(builder->GetTransform());
        for (std::int32_t number : {1, 2, 3})
            if (platform::GameObject* roof = builder->RoofGroup(number)) platform::Destroy(*roof);
        game.Engine().Step();
        state.ResumeTiming();
        builder->Build(*largest, true);
    }
    state.counters["walls"] = static_cast<double>(largest->Walls.size());
}
BENCHMARK(BM_RaidersBuildingLargest)->Unit(benchmark::kMillisecond);

void BM_AddNoiseTwentyHunters(benchmark::State& state) {
    benchgame::BenchGame game;
    if (!EnterRaidersHouse(game)) {
        state.SkipWithError("the raiders' house did not load");
        return;
    }
    // The accessor hands out a reference to a setting shared by the whole process, so it is
    // switched back on after the loop; otherwise later benchmarks would run with health off.
    game::PlayerMainCharacterController::HealthEnabled() = false;
    auto config = std::make_unique<game::NoiseConfig>();
    game::WaveEntity set;
    set.Id = 1;
    // The first wave asks for 20 walkers at noise 20, the second for one at noise 50. An add of 25
    // from zero passes the first threshold and stays below the second, so it brings 20 hunters.
    set.NoiseWaves = {{20, {{20, "WaveWalker"}}}, {50, {{1, "WaveWalker"}}}};
    config->data.WaveEntities.push_back(set);
    // Fetched before the second controller is created, so that Instance() can only mean the
    // scene's own, whose spawn points are borrowed below.
    game::NoiseController* shipped = game::NoiseController::Instance();
    platform::GameObject& holder = platform::GameObject::Create("BenchNoise");
    holder.SetActive(false);
    auto& noise = holder.AddComponent<game::NoiseController>();
    noise.waveSetId = 1;
    // The controller gets just a weak reference. The local config remains the owner and lives
    // until the function ends, past the timed loop.
    noise.noiseConfig = platform::WeakRef<game::NoiseConfig>(config.get());
    noise.spawnPoints = shipped->spawnPoints;
    holder.SetActive(true);
    game.Engine().StepFrames(3);
    platform::Transform* root = game::GameManagerSceneController::FindTaggedTransform("Enemy");
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DestroyChildren(*root);
        game.Engine().Step();
        // Noise would otherwise pile up: a second add of 25 would reach 50 and bring the other
        // wave too.
        noise.RestoreState({});
        const int before = root->ChildCount();
        state.ResumeTiming();
        noise.AddNoise(25);
        state.PauseTiming();
        // Counting the difference leaves out anything that was under the root before the add. The
        // value is overwritten on each pass, so the counter reports the last one.
        made = root->ChildCount() - before;
        state.ResumeTiming();
    }
    game::PlayerMainCharacterController::HealthEnabled() = true;
    state.counters["hunters"] = made;
}
BENCHMARK(BM_AddNoiseTwentyHunters)->Unit(benchmark::kMillisecond);

}  // namespace
