// A fresh location's first fill and the creatures' saved texts.
//
// - The forest's zone spawner, entered in the booted game, fills a 10 m
//   scatter with 200 crates: 200 free-spot tests (with their redraws against
//   what is already there), navigation samples and copies.
// - 300 creature states written as the location save does (health, position,
//   damage per hit, search range) from the forest's placed walker.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "bench/game/locations/ShippedForest.h"
#include "game/actors/ai/SaverLoaderZombie.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/spawn/LocationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"

namespace {

void BM_FirstFillOf200Crates(benchmark::State& state) {
    benchforest::ShippedForest forest;
    game::LocationController* content = forest.Find<game::LocationController>("ForestContent");
    if (!content) {
        state.SkipWithError("the forest's zone spawner is not there");
        return;
    }
    game::SpawnSettings crates{"ForestCrate", 200, 200, 10.0f, "Resource", true};
    content->spawnGroups = {game::SpawnSettingsDifficulty{false, {}, content->ChosenDifficulty(), {crates}}};
    std::int64_t made = 0;
    for (auto _ : state) {
        made += content->Spawn(true);
        state.PauseTiming();
        for (platform::Transform* child : std::vector(content->GetTransform().Children()))
            platform::DestroyImmediate(child->GetGameObject());
        state.ResumeTiming();
    }
    state.counters["made"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstFillOf200Crates)->Unit(benchmark::kMillisecond);

void BM_Save300CreatureStates(benchmark::State& state) {
    benchforest::ShippedForest forest;
    game::SaverLoaderZombie* saver = nullptr;
    for (auto* each : platform::FindObjectsOfType<game::SaverLoaderZombie>())
        if (dynamic_cast<game::EnemyCharacter*>(each->GetComponent<game::BaseCharacterController>())) saver = each;
    if (!saver) {
        state.SkipWithError("the forest has no saved creature");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state)
        for (int i = 0; i < 300; ++i) {
            saver->SaveCurrentPosition = (i % 2) != 0;
            const std::string text = saver->GetSaveData();
            bytes += text.size();
            benchmark::DoNotOptimize(text.data());
        }
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Save300CreatureStates)->Unit(benchmark::kMicrosecond);

} // namespace
