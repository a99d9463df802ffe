#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintModel.h"
#include "game/crafting/ContainerStorage.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/catalogue/ItemRows.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace {

game::ItemConfig Item(std::uint32_t id, std::string name, std::uint32_t stack) {
    game::ItemConfig row;
    row.ItemId = id;
    row.ItemName = std::move(name);
    row.MaxStackSize = stack;
    return row;
}

// A workbench that was closed for 500 rounds of 10 s with ingredients for 600:
// its start-up produces the 500 due rounds (each taking a set and saving the
// collections) and keeps the 501st running. The record and the items are put
// back between iterations, untimed.
void BM_WorkbenchCatchesUp500RoundsAtStartUp(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "hollowfield-workbench-bench";
    platform::Engine engine(std::move(options));
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
    game::ItemWorld world;
    world.Bind();
    framework::EventManager bus;
    world.eventBus = &bus;
    game::ItemDatabase database;
    world.itemDatabase = &database;
    game::ItemAssets assets(database);
    game::ItemModel model(assets);
    model.InjectBalance(std::vector<game::ItemConfig>{Item(1, "Ore", 1000), Item(2, "Ingot", 1000)});
    game::ItemController controller(model);
    controller.Initialize();
    game::InventoryManager manager;
    manager.Bind();

    game::BlueprintModel blueprints;
    game::CraftingCategoryConfig category;
    category.CategoryId = "Bench";
    category.ListBlueprints = "1";
    game::CraftingBlueprintConfig recipe;
    recipe.BlueprintId = 1;
    recipe.CraftingTimeDuration = 10.0f;
    blueprints.InjectBalance(std::vector<game::CraftingCategoryConfig>{category});
    blueprints.InjectBalance(std::vector<game::CraftingBlueprintConfig>{recipe});
    blueprints.InjectBalance(std::vector<game::CraftingBlueprintRequiredItemsConfig>{{1, 1, 1}});
    blueprints.InjectBalance(std::vector<game::CraftingBlueprintResultItemsConfig>{{1, 1, 2}});
    blueprints.Initialize();
    platform::GameObject& catalogObject = platform::GameObject::Create("Crafting");
    auto& catalog = catalogObject.AddComponent<game::BlueprintCatalog>();
    catalog.SetModel(&blueprints);
    catalog.Initialize();

    constexpr std::int32_t kNow = 1'700'000'000;
    for (auto _ : state) {
        state.PauseTiming();
        game::WorkbenchSaveData record;
        record.NameWorkbench = "NewWorkbenchData_Bench";
        record.BlueprintId = 1;
        record.TimeStartCraft = kNow - 500 * 10 - 5;
        game::PrefsStore::SetString(record.NameWorkbench, record.ToJson());
        game::PrefsStore::SetString("Bench_ItemsCollection", "ID=1&index=0&amount=600&durability=0&repair=0");
        game::PrefsStore::DeleteKey("Bench_RewardItemsCollection");
        platform::GameObject& object = platform::GameObject::Create("Workbench");
        object.SetActive(false);
        object.AddComponent<game::ContainerStorage>();
        auto& bench = object.AddComponent<game::WorkbenchController>();
        bench.categoryId = "Bench";
        bench.uniqueName = "Bench";
        bench.clock = [] { return kNow; };
        bench.bus = &bus;
        state.ResumeTiming();

        object.SetActive(true);
        engine.StepFrames(1, platform::Engine::kDefaultDelta);

        state.PauseTiming();
        if (bench.RoundsCaughtUp() != 500) state.SkipWithError("the workbench did not catch up 500 rounds");
        platform::DestroyImmediate(object);
        world.FlushDestroyed();
        state.ResumeTiming();
    }
    manager.Unbind();
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_WorkbenchCatchesUp500RoundsAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
