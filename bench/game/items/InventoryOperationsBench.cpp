#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/items/ItemWorld.h"
#include "tests/SourcePaths.h"

namespace {

// 100,000 mixed operations on the player's collections (a 20-slot inventory and
// a 6-slot skill bar in the manager): grants, counts, takes, removals, swaps,
// merges and unstacks, drawn with a fixed seed. One iteration is the whole run.
void BM_MixedInventoryOperations100k(benchmark::State& state) {
    const game::ItemTables tables = game::ItemTables::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance");
    game::ItemWorld world;
    world.Bind();
    game::ItemAssets assets(tables.database);
    for (const std::string& type : game::KnownEquipmentTypes()) assets.equipmentTypes.push_back({type, {}});
    game::ItemModel model(assets);
    model.InjectBalance(tables.items);
    model.InjectBalance(tables.stats);
    game::ItemController controller(model);
    controller.Initialize();
    const std::uint32_t ids[] = {8, 12, 21, 22, 23, 1};  // apples, water, wood, stone, scrap, knife

    for (auto _ : state) {
        game::InventoryManager manager;
        manager.Bind();
        game::ItemCollectionBase inventory, skillbar;
        inventory.collectionName = "Inventory";
        inventory.InitialCollectionSize(20);
        inventory.Awake();
        skillbar.collectionName = "Skillbar";
        skillbar.InitialCollectionSize(6);
        skillbar.Awake();
        manager.AddLootCollection(inventory, 50);
        manager.AddLootCollection(skillbar, 40);
        game::ItemCollectionBase* collections[] = {&inventory, &skillbar};
        std::mt19937 random(7);
        std::uint64_t sink = 0;
        for (int step = 0; step < 100000; ++step) {
            const std::uint32_t id = ids[random() % 6];
            const std::uint32_t amount = 1 + random() % 12;
            game::ItemCollectionBase& a = *collections[random() % 2];
            game::ItemCollectionBase& b = *collections[random() % 2];
            const std::uint32_t slotA = random() % a.CollectionSize();
            const std::uint32_t slotB = random() % b.CollectionSize();
            switch (random() % 8) {
                case 0:
                case 1: sink += manager.AddItem(id, "Bench", amount); break;
                case 2: sink += manager.GetItemCount(id, false); break;
                case 3:
                    if (game::InventoryItemBase* taken = manager.TakeItem(id, amount, false)) world.Destroy(taken);
                    break;
                case 4: sink += manager.RemoveItem(id, amount, false); break;
                case 5: sink += a.SwapOrMerge(slotA, b, slotB); break;
                case 6: sink += a.UnstackSlot(slotA, b, slotB, 1 + amount / 4); break;
                default: sink += manager.CanAddItem(controller.GetItemConfig(id), amount); break;
            }
            if (step % 64 == 0) world.FlushDestroyed();
        }
        world.FlushDestroyed();
        benchmark::DoNotOptimize(sink);
        manager.Unbind();
    }
}
BENCHMARK(BM_MixedInventoryOperations100k)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
