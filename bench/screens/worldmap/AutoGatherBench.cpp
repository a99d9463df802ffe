// Gathering from afar on the shipped "Locations" scene: one Generate over 200
// item rows with 50 draws (its item objects released after each round, as a
// collect does), and the list of what a site gives filled with 60 rows from
// its pool of row views.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench/game/BenchGame.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/map/autogather/AutoGatherAllItemsController.h"
#include "game/map/autogather/AutoGatherGenerator.h"
#include "game/map/world/MapController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Random.h"
#include "screens/worldmap/autogather/AutoGatherAllItemsUIController.h"

namespace {

class BenchAutoGather {
public:
    BenchAutoGather() {
        platform::Engine& engine = game_.Engine();
        game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Locations"));
        engine.RunUntil(
            [] {
                auto* hub = platform::FindObjectOfType<game::MapController>();
                return hub && hub->IsStarted();
            },
            300);
        engine.StepFrames(3);
        map = platform::FindObjectOfType<game::MapController>();
        list = platform::FindObjectOfType<game::worldmap::AutoGatherAllItemsUIController>(true);
        allItems = platform::FindObjectOfType<game::AutoGatherAllItemsController>();
        if (!map || !list || !allItems || !game::ItemController::Controller()) std::abort();
    }
    platform::Engine& Engine() { return game_.Engine(); }

    game::MapController* map = nullptr;
    game::worldmap::AutoGatherAllItemsUIController* list = nullptr;
    game::AutoGatherAllItemsController* allItems = nullptr;

private:
    benchgame::BenchGame game_;
};

// Shipped item ids, over and over.
const std::vector<std::int32_t> kIds{5, 8, 9, 12, 13, 14, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 48, 92, 136};

void BM_AutoGatherGenerate200Rows50Draws(benchmark::State& state) {
    BenchAutoGather bench;
    std::vector<game::AutoGatherItemGeneratorConfig> rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back({"Drop", kIds[i % kIds.size()], 6, 1, 1, 1, static_cast<float>(1 + i % 5)});
    const std::vector<game::AutoGatherCellGeneratorConfig> cells{{"Drop", 50, 1}};
    platform::RandomSource seeded(173);
    game::AutoGatherGenerator generator(&seeded);
    game::ItemWorld* world = game::ItemWorld::Current();
    std::size_t made = 0;
    for (auto _ : state) {
        const auto& items = generator.Generate(rows, cells, {});
        made += items.size();
        state.PauseTiming();
        for (const auto& item : items) world->Destroy(item->Item());
        state.ResumeTiming();
    }
    state.counters["items"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoGatherGenerate200Rows50Draws)->Unit(benchmark::kMicrosecond);

void BM_AutoGatherAllItemsListOf60Rows(benchmark::State& state) {
    BenchAutoGather bench;
    auto& rows = bench.allItems->GetModel()->Rows;
    rows.clear();
    for (int i = 0; i < 60; ++i) rows.push_back({"OldMill", kIds[i % kIds.size()], 1});
    bench.map->SelectLocation(*bench.map->FindLocation("OldMill"));
    bench.list->OnVisibilityChanged(true);  // the pool grows to 60 once
    for (auto _ : state) {
        bench.list->OnVisibilityChanged(true);
        benchmark::DoNotOptimize(bench.list->Pool().size());
    }
    if (bench.list->Pool().size() != 60) std::abort();
}
BENCHMARK(BM_AutoGatherAllItemsListOf60Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
