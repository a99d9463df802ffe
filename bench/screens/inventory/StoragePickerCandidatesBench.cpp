// The home storage picker's offer at the shipped home: the distinct owned
// ingredients of a crafting category of 100 recipes (drawn from the
// catalogue's), counted over the bag and twenty registered storage boxes.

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
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/items/storage/IHomeStorageBox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "screens/inventory/storage/ICraftDataProvider.h"
#include "screens/inventory/storage/StorageCraftData.h"

namespace {

using benchscreens::CountedBox;

// A window showing one category of 100 recipes.
class HundredRecipes : public game::inventory::ICraftDataProvider {
public:
    // Builds a category of its own from the config of an existing one, so the recipes added later
    // go into this copy and not into the catalogue's category.
    explicit HundredRecipes(const game::ICraftingCategory& like) : category_(like.Config()) {}
    // The entity hands out its list as const; the cast lets the benchmark append recipes to it
    // directly.
    game::BlueprintListEntity& Blueprints() { return const_cast<game::BlueprintListEntity&>(category_.Blueprints()); }
    const game::ICraftingCategory* CraftCategory() const override { return &category_; }
    // The same label for each slot, whatever its index.
    std::string GetSlotLabel(std::uint32_t) override { return "Material"; }

private:
    game::CraftingCategoryEntity category_;
};

void BM_PickerCandidatesForHundredRecipesWithTwentyBoxes(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    // Steps the game until startup is done and the home is the active scene. The sleep lets real
    // time pass between frames, not just game time; 4000 rounds of 5 ms give it at least 20
    // seconds. If that is not enough, the loop simply ends and the check below reports it.
    for (int frame = 0; frame < 4000; ++frame) {
        auto* root = game::GameBootstrap::Instance();
        if (root && root->StartupDone() && platform::SceneManager::GetActiveScene().name == "HomeLocation") break;
        engine.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    game::BlueprintCatalog* catalog = game::BlueprintCatalog::Instance();
    game::inventory::HomeStorageInventory* storage = game::inventory::HomeStorageInventory::Instance();
    // An empty category list is refused too, because front() is called on it further down.
    if (!catalog || !storage || !storage->IsHomeLocationActive() || catalog->GetCategories().empty()) {
        state.SkipWithError("the shipped home did not start");
        return;
    }
    // Collects the catalogue's recipes that need at least one ingredient, category by category. A
    // blueprint listed in two categories is taken twice.
    std::vector<const game::BlueprintEntity*> recipes;
    for (const game::ICraftingCategory* category : catalog->GetCategories())
        for (const game::BlueprintEntity* blueprint : catalog->CategoryBlueprints(category->CategoryId()))
            if (!blueprint->RequiredItems.Items.empty()) recipes.push_back(blueprint);
    // Also guards the modulo below, which would divide by zero with no recipes.
    if (recipes.empty()) {
        state.SkipWithError("no recipes");
        return;
    }
    HundredRecipes window(*catalog->GetCategories().front());
    // Entries are assigned and not added up, so an ingredient shared by several stored recipes
    // still has a count of 3.
    game::inventory::StorageCounts held;
    for (std::size_t i = 0; i < 100; ++i) {
        // Wraps around when the catalogue has fewer than 100 recipes: with 40 of them, entry 40 is
        // the first recipe again.
        const game::BlueprintEntity* recipe = recipes[i % recipes.size()];
        window.Blueprints().Entities.push_back(recipe);
        // Every other recipe's ingredients are stored, so half the ids are on offer.
        if (i % 2 == 0)
            for (const auto& row : recipe->RequiredItems.Items) held[row.ItemId()] = {row.ItemId(), 3, {}};
    }
    // The twenty boxes are made from the same counts, so the same ids turn up in each of them and
    // the offer has to reduce them to distinct ones.
    std::vector<std::unique_ptr<CountedBox>> boxes;
    for (int i = 0; i < 20; ++i) {
        boxes.push_back(std::make_unique<CountedBox>(held));
        storage->RegisterBox(boxes.back().get());
    }
    // Any live engine object stands for the window's liveness.
    game::inventory::StorageCraftData source(*storage, window);
    // The source is made once, outside the loop; what is timed is the gathering of the ids and the
    // vector returned with them.
    for (auto _ : state) {
        std::vector<std::uint32_t> ids = source.CandidateItemIds();
        benchmark::DoNotOptimize(ids.data());
    }
    // One more call, outside the timed loop, reports how many ids were offered, so that results
    // can be compared for the same amount of work.
    state.counters["offered"] = static_cast<double>(source.CandidateItemIds().size());
    // The storage was given raw pointers, and the boxes are destroyed at the end of this function
    // while the game still exists.
    for (const auto& box : boxes) storage->UnregisterBox(box.get());
}
BENCHMARK(BM_PickerCandidatesForHundredRecipesWithTwentyBoxes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
