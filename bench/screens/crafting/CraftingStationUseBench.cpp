// One use and one leave of a crafting station at the shipped home: a layout
// station of 12 ingredient and 6 result slots, every slot holding a stack,
// opens the scene's crafting window on its collections (copying the items in)
// and closes it (copying them back and emptying the window's slots).

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "game/GameBootstrap.h"
#include "game/crafting/CraftingLayoutTrigger.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"

namespace {

constexpr std::uint32_t kLogs = 21;

bool AtHome() {
    auto* root = game::GameBootstrap::Instance();
    return root && root->StartupDone() && platform::SceneManager::GetActiveScene().name == "HomeLocation";
}

void Fill(game::ItemCollectionBase& collection, game::ItemController& items) {
    for (std::uint32_t i = 0; i < collection.CollectionSize(); ++i) {
        game::InventoryItemBase& logs = items.InstantiateItemView(kLogs);
        logs.CurrentStackSize(1);
        collection.SetItem(i, &logs);
    }
}

void BM_CraftingStationUseAndLeave(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    for (int frame = 0; frame < 4000 && !AtHome(); ++frame) engine.StepFrames(1);
    game::ItemController* items = game::ItemController::Controller();
    if (!AtHome() || !items) {
        state.SkipWithError("the home scene did not start");
        return;
    }
    platform::GameObject& object = platform::GameObject::Create("BenchStation");
    object.SetActive(false);
    auto& station = object.AddComponent<game::CraftingLayoutTrigger>();
    station.categoryId = "Workbench";
    station.uniqueName = "Bench station";
    station.craftingSlots = 12;
    station.rewardSlots = 6;
    object.SetActive(true);
    engine.StepFrames(1);
    if (!station.window()) {
        state.SkipWithError("no crafting window in the home scene");
        return;
    }
    Fill(station.craftingItemsCollection(), *items);
    Fill(station.rewardItemsCollection(), *items);
    for (auto _ : state) {
        station.OnTriggerUsed(nullptr);
        station.OnTriggerUnUsed(nullptr);
        benchmark::DoNotOptimize(station.craftingItemsCollection().Item(0u).item());
    }
    platform::DestroyImmediate(object);
}
BENCHMARK(BM_CraftingStationUseAndLeave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
