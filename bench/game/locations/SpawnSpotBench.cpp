// The spawners' free-spot test and the enemy portal's wave.
//
// - One free-spot test against 500 tagged objects (the game manager's save
//   tags and "Decorations") scattered over a 60 x 60 m location, at points
//   that are free, so every object is looked at.
// - A wave of 20 walkers from the first bunker floor's shipped portal in the
//   booted game: 20 spots drawn and tested, 20 walkers made from their
//   template, and the frame in which they start.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/spawn/SpawnEnemyPortal.h"
#include "game/locations/spawn/SpawnSpot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"

namespace {

void BM_IsFreeSpotAgainst500TaggedObjects(benchmark::State& state) {
    platform::Engine engine;
    const std::vector<std::string> tags = {"Enemy", "Resource", "DoorOpen", "Decorations"};
    std::mt19937 random(500);
    std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
    for (int i = 0; i < 500; ++i) {
        platform::GameObject& go = platform::GameObject::Create("Tagged");
        go.SetTag(tags[static_cast<std::size_t>(i) % tags.size()]);
        go.GetTransform().SetPosition(platform::Vector3(coordinate(random), 0, coordinate(random)));
    }
    engine.StepFrames(1);
    // Thresholds small enough that the scattered objects leave most points free.
    const game::SpawnSpotRules rules = game::SpawnSpotRules::FromMinDistanceSq(tags, 0.01f);
    float x = -25;
    std::int64_t free = 0;
    for (auto _ : state) {
        x = x > 25 ? -25 : x + 0.37f;
        const bool isFree = rules.IsFreeSpot(platform::Vector3(x, 0, x / 2));
        free += isFree ? 1 : 0;
        benchmark::DoNotOptimize(isFree);
    }
    state.counters["free"] = benchmark::Counter(static_cast<double>(free), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IsFreeSpotAgainst500TaggedObjects)->Unit(benchmark::kMicrosecond);

// The bunker floor entered in the booted game; its portal with one group of
// 20 walkers spread wide enough that every one finds a spot.
struct PortalFloor {
    benchgame::BenchGame game;
    game::SpawnEnemyPortal* portal = nullptr;

    PortalFloor() {
        if (!game.Booted()) return;
        game.Engine().StepFrames(60);
        platform::SceneManager::LoadScene("bunker_01_floor1");
        game.Engine().RunUntil(
            [] {
                auto* saves = game::LocationSaveManager::Instance();
                return platform::SceneManager::GetActiveScene().name == "bunker_01_floor1" &&
                       game::LocationSettings::Instance() && saves && saves->IsLoaded();
            },
            240);
        game.Engine().StepFrames(3);
        for (auto* each : platform::FindObjectsOfType<game::SpawnEnemyPortal>())
            if (each->GetGameObject().Name() == "EnemyPortal") portal = each;
    }
};

void BM_PortalWaveOf20Walkers(benchmark::State& state) {
    PortalFloor floor;
    if (!floor.portal || floor.portal->spawnGroups.empty() || floor.portal->spawnGroups[0].entries.empty()) {
        state.SkipWithError("the bunker floor's portal is not there");
        return;
    }
    game::SpawnSettings walker = floor.portal->spawnGroups[0].entries[0];
    walker.radius = 8.0f;
    platform::Random::InitState(20);
    std::int64_t sent = 0;
    for (auto _ : state) {
        std::vector<platform::GameObject*> wave;
        for (int i = 0; i < 20; ++i)
            if (platform::GameObject* enemy = floor.portal->SpawnEnemy(walker)) wave.push_back(enemy);
        floor.game.Engine().StepFrames(1);
        sent += static_cast<std::int64_t>(wave.size());
        state.PauseTiming();
        for (platform::GameObject* enemy : wave) platform::Destroy(*enemy);
        floor.game.Engine().StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["sent"] = benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PortalWaveOf20Walkers)->Unit(benchmark::kMillisecond);

} // namespace
