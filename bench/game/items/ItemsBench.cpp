#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/items/InventoryItemBase.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/items/ItemWorld.h"
#include "tests/SourcePaths.h"

namespace {

const std::filesystem::path kBalance = std::filesystem::path(HF_CONTENT_DIR) / "balance";

// Reading and checking the five item tables of the content pack.
void BM_LoadItemTables(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::ItemTables::Load(kBalance));
}
BENCHMARK(BM_LoadItemTables)->Unit(benchmark::kMicrosecond);

// The fit check of one stack against a 40-slot collection: mostly full, with
// partial stacks of the item spread through it, asking more than fits so that
// the whole snapshot is walked.
void BM_GetAddableAmount40Slots(benchmark::State& state) {
    const game::ItemTables tables = game::ItemTables::Load(kBalance);
    game::ItemWorld world;
    world.Bind();
    game::ItemAssets assets(tables.database);
    game::ItemModel model(assets);
    model.InjectBalance(tables.items);
    model.InjectBalance(tables.stats);
    game::ItemController controller(model);
    controller.Initialize();

    game::ItemCollectionBase bag;
    bag.InitialCollectionSize(40);
    bag.Awake();
    const std::uint32_t wood = 21, stone = 22;
    for (std::uint32_t i = 0; i < 40; ++i) {
        game::InventoryItemBase& item = controller.InstantiateItemView(i % 4 == 0 ? wood : stone);
        item.CurrentStackSize(i % 4 == 0 ? 30 : 50);
        bag.SetItem(i, &item);
    }
    bag.RebuildCounter(true);
    const auto* lookup = bag.Counter.GetLookup(&bag);
    const game::IItemBase& definition = controller.GetItemConfig(wood);
    for (auto _ : state) benchmark::DoNotOptimize(bag.Counter.GetAddableAmount(*lookup, definition, 1000));
}
BENCHMARK(BM_GetAddableAmount40Slots);

}  // namespace
