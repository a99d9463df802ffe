// The hero's crafting window on the shipped home over a catalogue of 200 hero
// recipes (levels 1 to 8, shipped items): a show that rebuilds the list (the
// benchmark's time: the rows taken from their pools, sorted and re-parented,
// and the detail of the first) and, as the "refresh_median_us" counter, a
// Refresh of the shown window (every row repainted, the detail again).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintModel.h"
#include "game/crafting/CraftingRows.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "ui/windows/UIWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

void Fill200HeroRecipes(game::BlueprintModel& model) {
    std::vector<game::CraftingBlueprintConfig> blueprints;
    std::vector<game::CraftingBlueprintRequiredItemsConfig> required;
    std::vector<game::CraftingBlueprintResultItemsConfig> results;
    game::CraftingCategoryConfig hero;
    hero.CategoryId = "Hero";
    hero.KeyLocalize = "Crafting/Category_Hero";
    hero.IsCraftInHero = true;
    // Shipped item ids: the resources, and the tools and clothes they make.
    const std::vector<std::int32_t> inputs = {21, 22, 23, 24, 25, 26, 28, 136};
    const std::vector<std::int32_t> outputs = {60, 61, 62, 63, 64, 65, 66, 67, 68, 38, 41, 42, 43, 44, 128};
    for (std::int32_t i = 0; i < 200; ++i) {
        const std::int32_t id = 20'000 + i;
        game::CraftingBlueprintConfig row;
        row.BlueprintId = id;
        row.AccessLevel = 1 + i % 8;
        row.CraftingTimeDuration = 10.0f;
        row.AccessPoints = i % 3 == 0 ? 0 : 5 + i % 20;
        blueprints.push_back(row);
        required.push_back({id, 2, inputs[i % inputs.size()]});
        required.push_back({id, 3, inputs[(i + 3) % inputs.size()]});
        results.push_back({id, 1, outputs[i % outputs.size()]});
        hero.ListBlueprints += (i ? ";" : "") + std::to_string(id);
    }
    model.InjectBalance(std::vector<game::CraftingCategoryConfig>{hero});
    model.InjectBalance(std::move(blueprints));
    model.InjectBalance(std::move(required));
    model.InjectBalance(std::move(results));
    model.Initialize();
}

void BM_BlueprintsWindowListOf200AndRefresh(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 2000);
    engine.StepFrames(2, 1.5f);
    game::BlueprintCatalog* catalog = game::BlueprintCatalog::Instance();
    game::BlueprintsWindow* window = game::BlueprintsWindow::Instance();
    if (!catalog || !window || !window->Window()) {
        state.SkipWithError("the home has no blueprint catalogue or no blueprints window");
        return;
    }
    game::BlueprintModel* shipped = catalog->GetModel();
    game::BlueprintModel recipes;
    Fill200HeroRecipes(recipes);
    catalog->SetModel(&recipes);
    catalog->Initialize();

    std::vector<double> refreshes;
    for (auto _ : state) {
        window->MarkForRefresh();
        window->Window()->Show();
        state.PauseTiming();
        const auto start = Clock::now();
        window->Refresh();
        refreshes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        window->Window()->Hide();
        engine.StepFrames(1, 0.0f);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(window->Rows().size());
    if (!refreshes.empty()) {
        std::nth_element(refreshes.begin(), refreshes.begin() + refreshes.size() / 2, refreshes.end());
        state.counters["refresh_median_us"] = refreshes[refreshes.size() / 2];
    }
    catalog->SetModel(shipped);
    catalog->Initialize();
}
BENCHMARK(BM_BlueprintsWindowListOf200AndRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
