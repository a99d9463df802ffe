// The craft check of the blueprints window at the shipped home: 200 jobs over
// the catalogue's recipes asked whether their ingredients are present, with
// twenty storage boxes registered (each holding a few of every ingredient).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bench/game/BenchGame.h"
#include "bench/screens/CountedStorageBox.h"
#include "game/GameBootstrap.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftInfo.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/items/storage/IHomeStorageBox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "screens/crafting/InventoryCraftHints.h"

namespace {

using benchscreens::CountedBox;

// Boots the game, waits for the home scene, then collects the catalogue's recipes and registers
// storage boxes that hold their ingredients. The timed loop asks the craft hints about each job in
// turn. Jobs, boxes and recipes are built once beforehand, so only the checks are measured.
void BM_HasIngredientsAtHomeWithTwentyBoxes(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    for (int frame = 0; frame < 4000; ++frame) {
        auto* root = game::GameBootstrap::Instance();
        if (root && root->StartupDone() && platform::SceneManager::GetActiveScene().name == "HomeLocation") break;
        engine.StepFrames(1);
        // The sleep gives work on other threads real time to finish; 4000 frames at 5 ms bound the
        // wait at 20 seconds or a little more.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    game::BlueprintCatalog* catalog = game::BlueprintCatalog::Instance();
    game::inventory::HomeStorageInventory* storage = game::inventory::HomeStorageInventory::Instance();
    game::InventoryCraftHints* hints = game::InventoryCraftHints::Instance();
    // The loop above also ends when its frames run out, so a failed start is caught here.
    if (!catalog || !storage || !hints || !storage->IsHomeLocationActive()) {
        state.SkipWithError("the shipped home did not start");
        return;
    }
    std::vector<const game::BlueprintEntity*> recipes;
    game::inventory::StorageCounts held;
    for (const game::ICraftingCategory* category : catalog->GetCategories())
        for (const game::BlueprintEntity* blueprint : catalog->CategoryBlueprints(category->CategoryId())) {
            recipes.push_back(blueprint);
            // Assigns rather than adds: an ingredient used by several recipes still counts 3 per
            // box, or 60 over twenty boxes.
            for (const auto& row : blueprint->RequiredItems.Items) held[row.ItemId()] = {row.ItemId(), 3, {}};
        }
    // An empty list would make the modulo below divide by zero.
    if (recipes.empty()) {
        state.SkipWithError("no recipes");
        return;
    }
    std::vector<std::unique_ptr<CountedBox>> boxes;
    for (int i = 0; i < 20; ++i) {
        boxes.push_back(std::make_unique<CountedBox>(held));
        storage->RegisterBox(boxes.back().get());
    }
    std::vector<std::unique_ptr<game::CraftInfo>> jobs;
    // Recipes repeat in order when there are fewer than 200: with 30, jobs 0, 30 and 60 share the
    // first.
    for (std::size_t i = 0; i < 200; ++i)
        jobs.push_back(std::make_unique<game::CraftInfo>(platform::RoutineHandle{}, nullptr, nullptr, nullptr,
                                                         recipes[i % recipes.size()]));
    for (auto _ : state) {
        int ready = 0;
        for (const auto& job : jobs) ready += hints->HasIngredientsFor(*job, 1) ? 1 : 0;
        benchmark::DoNotOptimize(ready);
    }
    // The storage was given raw pointers, so the boxes are unregistered before their owners are
    // destroyed.
    for (const auto& box : boxes) storage->UnregisterBox(box.get());
}
BENCHMARK(BM_HasIngredientsAtHomeWithTwentyBoxes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
