#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>

#include "bench/game/crafting/BenchItemWorld.h"
#include "framework/events/EventManager.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/items/ItemWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace {

// One grant of 100 nails (stack 50) into a 40-slot bag whose other 37 slots
// hold full stacks of stone: 100 unit-by-unit fit checks and adds, then the
// records. The nails are taken out again between iterations, untimed.
void BM_ItemGrant100UnitsIntoThreeFreeSlots(benchmark::State& state) {
    benchcrafting::BenchItemWorld items("hollowfield-grant-bench");
    game::ItemWorld& world = items.world;
    framework::EventManager& bus = items.bus;
    game::ItemController& controller = items.controller;
    constexpr std::uint32_t kStone = 22, kNails = 26;
    {
        game::InventoryManager manager;
        manager.Bind();
        game::ItemCollectionBase bag;
        bag.collectionName = "Inventory";
        bag.InitialCollectionSize(40);
        bag.Awake();
        for (std::uint32_t slot = 0; slot < 37; ++slot) {
            game::InventoryItemBase& stone = controller.InstantiateItemView(kStone);
            stone.CurrentStackSize(stone.MaxStackSize());
            bag.SetItem(slot, &stone);
        }
        manager.AddLootCollection(bag);
        platform::GameObject& object = platform::GameObject::Create("Grants");
        auto& stats = object.AddComponent<game::StatusStatsProvider>();
        auto& grants = object.AddComponent<game::ItemGrantService>();
        grants.SetEventManager(&bus);
        grants.UseStatsProvider(stats);
        grants.Initialize();
        for (auto _ : state) {
            grants.AddItems(kNails, 100, game::ItemGrantRewardType::NoMultiplierWithPremium, "Bench");
            state.PauseTiming();
            if (bag.GetItemCount(kNails) != 100) state.SkipWithError("the grant did not add 100 nails");
            bag.RemoveItem(kNails, 100);
            world.FlushDestroyed();
            state.ResumeTiming();
        }
        manager.RemoveLootCollection(bag);
        bag.Clear(false);
        manager.Unbind();
    }
}
BENCHMARK(BM_ItemGrant100UnitsIntoThreeFreeSlots)->Unit(benchmark::kMicrosecond);

}  // namespace
