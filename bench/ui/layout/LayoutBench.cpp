// A layout pass of a centred, fitted 200-child advanced grid, and the price
// rounding of 10,000 prices.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "ui/layout/AdvancedGridLayout.h"
#include "ui/utility/PriceRounding.h"

namespace {

using platform::GameObject;

// Sets up the grid and its cells once, then times forced rebuilds of the grid's rectangle alone.
// The cells get a rectangle but no size or position here, as placing them is the layout's work.
void BM_CentredFittedGridOf200(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine(platform::EngineOptions{});
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<platform::RectTransform>();
    canvasObject.AddComponent<platform::Canvas>();
    GameObject& gridObject = GameObject::Create("Grid");
    gridObject.GetTransform().SetParent(&canvasObject.GetTransform(), false);
    auto& rect = gridObject.AddComponent<platform::RectTransform>();
    rect.sizeDelta = {1200, 900};
    auto& grid = gridObject.AddComponent<game::layout::AdvancedGridLayout>();
    grid.childAlignment = platform::TextAnchor::MiddleCenter;
    grid.constraint = game::layout::GridConstraint::FixedColumnCount;
    // With 200 cells, 12 columns give 16 full rows (192 cells) and a last row of 8, so the pass
    // also meets an incomplete row.
    grid.constraintCount = 12;
    grid.fitCells = true;
    for (int i = 0; i < 200; ++i) {
        GameObject& cell = GameObject::Create("Cell" + std::to_string(i));
        cell.GetTransform().SetParent(&gridObject.GetTransform(), false);
        cell.AddComponent<platform::RectTransform>();
    }
    for (auto _ : state) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        // Reading a result of the pass keeps the compiler from treating it as unused.
        benchmark::DoNotOptimize(grid.LastCellSize());
    }
    // Counts cells, so the reported rate is cells laid out per second, not passes.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_CentredFittedGridOf200);

// Draws all the prices before the loop, so that neither the random numbers nor the building of
// decimals is timed.
void BM_RoundPriceOf10000(benchmark::State& state) {
    // A fixed seed gives the same prices on every run of the same build, which keeps timings
    // comparable.
    platform::SystemRandom random(10000);
    std::vector<platform::Decimal> prices;
    for (int i = 0; i < 10000; ++i)
        prices.push_back(platform::Decimal::FromParts(1 + random.Next(1, 100000000), random.Next(0, 5)));
    for (auto _ : state) {
        // Starts from zero in each iteration, so the total can't grow from one iteration to the
        // next. Adding every rounded price to it makes each rounding count towards a value that is
        // used; the additions are therefore part of the measured time.
        platform::Decimal sum;
        for (const platform::Decimal& price : prices) sum += game::utility::PriceRounding::RoundPrice(price);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_RoundPriceOf10000);

}  // namespace
