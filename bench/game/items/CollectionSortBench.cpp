#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game/items/ShippedItems.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/BasicCollectionSorter.h"
#include "game/items/collections/ItemCollectionBase.h"

namespace {

// The player's sort of a full 40-slot bag holding 25 shipped ids in part
// stacks: every sort joins, cuts, orders and replaces all 40 objects.
void BM_SortCollection40Slots25Ids(benchmark::State& state) {
    bench::ShippedItems items;
    items.world.collectionSorter = std::make_shared<game::BasicCollectionSorter>();
    game::ItemCollectionBase bag;
    bag.collectionName = "Inventory";
    bag.InitialCollectionSize(40);
    bag.Awake();
    const std::uint32_t ids[] = {5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 28, 29, 30, 1, 2, 41};
    for (std::uint32_t i = 0; i < 40; ++i) {
        game::InventoryItemBase& item = items.controller.InstantiateItemView(ids[i % 25]);
        item.CurrentStackSize(1);
        bag.SetItem(i, &item);
    }
    for (auto _ : state) bag.SortCollection();
    state.counters["stacks"] = static_cast<double>(items.world.LiveCount());
}
BENCHMARK(BM_SortCollection40Slots25Ids)->Unit(benchmark::kMicrosecond);

}  // namespace
