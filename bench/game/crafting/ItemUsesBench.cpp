// What an item is for, over a catalogue of 300 recipes on the shipped items:
// 200 in two hero lists and 100 in ten stations of 8 recipes and 2 upgrades
// each, every recipe needing three items and making one. Each iteration asks
// a fresh sources controller (its category split still to be worked out) for
// the uses and the sources of one item in turn: the cold answer the big
// description gets the first time it shows an item.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/game/crafting/BenchItemWorld.h"
#include "framework/events/EventManager.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintModel.h"
#include "game/crafting/CraftingRows.h"
#include "game/crafting/uses/CraftingSourcesController.h"
#include "game/crafting/uses/CraftingSourcesModel.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"

namespace {

struct Recipes {
    std::vector<game::CraftingCategoryConfig> categories;
    std::vector<game::CraftingBlueprintConfig> blueprints;
    std::vector<game::CraftingBlueprintRequiredItemsConfig> required;
    std::vector<game::CraftingBlueprintResultItemsConfig> results;
};

// Recipes over the given item ids, each needing three of them and making a fourth.
Recipes MakeRecipes(const std::vector<std::uint32_t>& items) {
    Recipes out;
    std::int32_t next = 10'000;
    std::size_t pick = 0;
    auto item = [&] { return static_cast<std::int32_t>(items[pick++ % items.size()]); };
    auto recipe = [&](std::string& list) {
        const std::int32_t id = next++;
        game::CraftingBlueprintConfig row;
        row.BlueprintId = id;
        row.CraftingTimeDuration = 10.0f;
        out.blueprints.push_back(row);
        for (int i = 0; i < 3; ++i) out.required.push_back({id, 2, item()});
        out.results.push_back({id, 1, item()});
        list += (list.empty() ? "" : ";") + std::to_string(id);
    };
    for (int hero = 0; hero < 2; ++hero) {
        game::CraftingCategoryConfig row;
        row.CategoryId = "Hero" + std::to_string(hero);
        row.IsCraftInHero = true;
        for (int i = 0; i < 100; ++i) recipe(row.ListBlueprints);
        out.categories.push_back(row);
    }
    for (int station = 0; station < 10; ++station) {
        game::CraftingCategoryConfig row;
        row.CategoryId = "Station" + std::to_string(station);
        row.ItemID = item();
        for (int i = 0; i < 8; ++i) recipe(row.ListBlueprints);
        for (int i = 0; i < 2; ++i) recipe(row.ListUpgradeBlueprints);
        out.categories.push_back(row);
    }
    return out;
}

void BM_ItemUsesOver300RecipesCold(benchmark::State& state) {
    benchcrafting::BenchItemWorld items("hollowfield-item-uses-bench");
    const game::ItemTables& tables = items.tables;
    game::ItemController& controller = items.controller;
    std::vector<std::uint32_t> ids;
    for (const game::ItemConfig& row : tables.items) ids.push_back(row.ItemId);

    Recipes recipes = MakeRecipes(ids);
    game::BlueprintModel blueprints;
    blueprints.InjectBalance(std::move(recipes.categories));
    blueprints.InjectBalance(std::move(recipes.blueprints));
    blueprints.InjectBalance(std::move(recipes.required));
    blueprints.InjectBalance(std::move(recipes.results));
    blueprints.Initialize();
    platform::GameObject& object = platform::GameObject::Create("Crafting");
    auto& catalog = object.AddComponent<game::BlueprintCatalog>();
    catalog.SetModel(&blueprints);
    catalog.Initialize();

    std::size_t next = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::GameObject& fresh = platform::GameObject::Create("Sources");
        auto& split = fresh.AddComponent<game::CraftingSourcesModel>();
        auto& sources = fresh.AddComponent<game::CraftingSourcesController>();
        sources.SetModel(&split);
        sources.Inject();
        const game::IItemBase& item = controller.GetItemConfig(ids[next++ % ids.size()]);
        state.ResumeTiming();
        const auto uses = sources.UsagesFor(item);
        const auto found = sources.SourcesFor(item);
        benchmark::DoNotOptimize(found);
        lines += uses ? uses->size() : 0;
        state.PauseTiming();
        platform::Destroy(fresh);
        items.engine.StepFrames(1, 0.0f);
        state.ResumeTiming();
    }
    state.counters["recipes"] = 300;
    state.counters["lines_per_item"] = state.iterations() ? static_cast<double>(lines) / state.iterations() : 0.0;
}
BENCHMARK(BM_ItemUsesOver300RecipesCold)->Unit(benchmark::kMicrosecond);

} // namespace
