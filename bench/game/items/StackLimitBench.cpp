#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/game/items/ShippedItems.h"
#include "game/items/InventoryItemUtility.h"
#include "game/items/ItemAmount.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "ui/inventory/LayoutGroupUI.h"

namespace {

// 1,000 reward rows of shipped ids, a third of them over their stack limit.
void BM_EnforceMaxStackSize1000Rows(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    bench::ShippedItems items;
    const std::uint32_t ids[] = {5, 8, 10, 11, 21, 1};
    std::vector<game::ItemAmount> rows;
    for (std::uint32_t i = 0; i < 1000; ++i) rows.emplace_back(ids[i % 6], 1 + (i * 7) % 60);
    for (auto _ : state) benchmark::DoNotOptimize(game::InventoryItemUtility::EnforceMaxStackSize(rows));
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EnforceMaxStackSize1000Rows)->Unit(benchmark::kMicrosecond);

// One layout pass of a 200-slot grid, five columns, filled from the lower right.
void BM_SlotGridOf200(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::Engine engine(platform::EngineOptions{});
    platform::GameObject& canvasObject = platform::GameObject::Create("Canvas");
    canvasObject.AddComponent<platform::RectTransform>();
    canvasObject.AddComponent<platform::Canvas>();
    platform::GameObject& gridObject = platform::GameObject::Create("Grid");
    gridObject.GetTransform().SetParent(&canvasObject.GetTransform(), false);
    auto& rect = gridObject.AddComponent<platform::RectTransform>();
    rect.sizeDelta = {540, 650};
    auto& grid = gridObject.AddComponent<game::inventory::LayoutGroupUI>();
    grid.spacing({10, 10});
    grid.startCorner(game::inventory::LayoutGroupUI::Corner::LowerRight);
    for (int i = 0; i < 200; ++i) {
        platform::GameObject& cell = platform::GameObject::Create("Slot" + std::to_string(i));
        cell.GetTransform().SetParent(&gridObject.GetTransform(), false);
        cell.AddComponent<platform::RectTransform>();
    }
    for (auto _ : state) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        benchmark::DoNotOptimize(grid.cellsY());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_SlotGridOf200)->Unit(benchmark::kMicrosecond);

}  // namespace
