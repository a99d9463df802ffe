// The home storage's checks for one crafting window's worth of recipe rows:
// HasItems and GetItemCount for 30 rows at home, over a bag of 30 stacks and
// 20 storage boxes, after one box changed (as after one take). The change's
// recount and the cached totals it makes stale are part of the timed step.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/screens/inventory/BenchItemWorld.h"
#include "bench/screens/inventory/CountingStorageBox.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/catalogue/ItemRows.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "game/items/storage/HomeStorageInventory.h"

namespace {

// Serves as the number of catalogue rows, of bag stacks and of checks per iteration, so each id
// from 1 to 30 is known, placed in the bag and asked for.
constexpr std::uint32_t kRows = 30;
constexpr std::size_t kBoxes = 20;

// Boxes that only count: ten ids, a few of each.
using CountingBox = bench::CountingStorageBox;

void BM_HomeStorageRecipeChecks(benchmark::State& state) {
    bench::BenchItemWorld items;
    platform::Engine& engine = items.engine;
    game::ItemModel& model = items.model;
    game::ItemController& controller = items.controller;
    std::vector<game::ItemConfig> rows;
    for (std::uint32_t id = 1; id <= kRows; ++id) {
        game::ItemConfig row;
        row.ItemId = id;
        row.ItemName = "item" + std::to_string(id);
        row.MaxStackSize = 50;
        rows.push_back(row);
    }
    model.InjectBalance(std::move(rows));
    auto bag = std::make_unique<game::ItemCollectionBase>();
    bag->collectionName = "Inventory";
    bag->InitialCollectionSize(40);
    bag->Awake();
    // Item id goes to slot id - 1, so slots 0 to 29 are filled and the last ten of the forty stay
    // empty.
    for (std::uint32_t id = 1; id <= kRows; ++id) {
        game::InventoryItemBase& item = controller.InstantiateItemView(id);
        item.CurrentStackSize(id % 7);
        bag->SetItem(id - 1, &item);
    }
    game::InventoryManager manager;
    manager.Bind();
    manager.AddLootCollection(*bag);
    // The builder adds nothing: the scene serves through its name, and the frames after LoadScene
    // let the change happen before the storage is fetched.
    platform::SceneManager::RegisterBuilder("HomeLocation", -1, [](platform::Scene&) {});
    platform::SceneManager::LoadScene("HomeLocation");
    engine.StepFrames(3);
    auto* home = game::inventory::HomeStorageInventory::Instance();
    std::vector<std::unique_ptr<CountingBox>> boxes;
    // Box b holds ten consecutive ids starting at 1 + 3b, wrapping after 30, with counts 1 to 10.
    // Box 0 has ids 1 to 10, box 1 has 4 to 13, box 9 has 28 to 30 and then 1 to 7, and box 10
    // repeats the ids of box 0. The overlap puts each id in six or eight boxes, so a total has to
    // be summed over several of them.
    for (std::size_t b = 0; b < kBoxes; ++b) {
        auto box = std::make_unique<CountingBox>();
        for (std::uint32_t k = 0; k < 10; ++k)
            box->held.emplace_back(static_cast<std::uint32_t>(1 + (b * 3 + k) % kRows), 1 + k);
        // The storage is given the raw pointer. Moving the unique_ptr into the vector afterwards
        // leaves the box at the same address.
        home->RegisterBox(box.get());
        boxes.push_back(std::move(box));
    }
    std::uint32_t tick = 0;
    for (auto _ : state) {
        // Tick picks the box, the row and the new count. Box and row come round again after 20
        // ticks, and since 20 % 9 is 2, the count written then differs from the one written the
        // time before: box 0 gets 1, then 3, then 5.
        CountingBox& changed = *boxes[tick % kBoxes];
        changed.held[tick % 10].second = 1 + tick % 9;
        // The box does not announce changes to its list, so the storage has to be told before the
        // checks ask for totals.
        home->RefreshBox(&changed);
        bool all = true;
        std::uint64_t total = 0;
        for (std::uint32_t id = 1; id <= kRows; ++id) {
            // HasItems stands left of && so that it is called for each id; the other way round,
            // the first shortage would skip the remaining calls and shrink the measured work.
            all = home->HasItems(id, 12, false) && all;
            total += home->GetItemCount(id);
        }
        benchmark::DoNotOptimize(all);
        benchmark::DoNotOptimize(total);
        ++tick;
    }
    // The boxes are destroyed when the function returns, before the engine is, so they are taken
    // out of the storage first.
    for (auto& box : boxes) home->UnregisterBox(box.get());
    manager.Unbind();
}
BENCHMARK(BM_HomeStorageRecipeChecks);

}  // namespace
