// The home HUD's item-list panel showing lists: 40 raises of ItemsShown with
// 30 entries each over a six-column grid. Cells come from the panel's pool,
// so after the first raise no cell is made; the counter says how many were.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/game/BenchGame.h"
#include "framework/controllers/ControllersManager.h"
#include "game/items/ItemController.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "game/monetisation/shop/ui/AdditionalItemsUIController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace {

void BM_ItemListFortyRaisesOfThirtyEntries(benchmark::State& state) {
    benchgame::BenchGame game;
    game.Engine().RunUntil(
        [] { return !platform::FindObjectsOfType<game::AdditionalItemsUIController>(true).empty(); }, 2000);
    auto panels = platform::FindObjectsOfType<game::AdditionalItemsUIController>(true);
    auto* events = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::ItemsUIEventController>();
    if (panels.empty() || !events || !game::ItemController::Controller()) {
        state.SkipWithError("no item-list panel at home");
        return;
    }
    game::AdditionalItemsUIController* panel = panels.front();
    panel->grid->constraintCount = 6;
    const char* names[] = {"wood", "stone", "planks", "nails", "canned_beans", "water_bottle", "bandage", "axe"};
    game::ItemsUIEventController::Entries entries;
    for (int i = 0; i < 30; ++i)
        entries.push_back({i + 1, static_cast<game::RewardRarity>(i % 5),
                           game::ItemController::Controller()->GetItemConfigByName(names[i % 8])});
    events->ShowItems(entries);  // the first raise makes the cells
    const std::size_t made = panel->CreatedCells();
    for (auto _ : state) {
        for (int raise = 0; raise < 40; ++raise) events->ShowItems(entries);
        benchmark::DoNotOptimize(panel->Shown().size());
    }
    state.counters["cellsMadeAfterFirst"] = static_cast<double>(panel->CreatedCells() - made);
}
BENCHMARK(BM_ItemListFortyRaisesOfThirtyEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
