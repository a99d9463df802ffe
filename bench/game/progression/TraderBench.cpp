// The trader at home over a barter category of 200 blueprints (levels 1 to 30,
// shipped items, three required and three result items each) at player level
// 15: one Load while the restock is due (the benchmark's time: the category
// found, the stored offer looked up, a draw among the blueprints that suit
// the level, the offer stored and the shared list window filled with its six
// rows). The "eligible" counter is the number of blueprints the draw chose
// among, "rows" the rows the window showed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/game/BenchGame.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/BlueprintModel.h"
#include "game/crafting/CraftingRows.h"
#include "game/progression/traders/INpcItemList.h"
#include "game/progression/traders/TraderController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "screens/inventory/npc/NpcItemListUI.h"

namespace {

constexpr std::int32_t kPlayerLevel = 15;

void Fill200Barters(game::BlueprintModel& model) {
    std::vector<game::CraftingBlueprintConfig> blueprints;
    std::vector<game::CraftingBlueprintRequiredItemsConfig> required;
    std::vector<game::CraftingBlueprintResultItemsConfig> results;
    game::CraftingCategoryConfig trader;
    trader.CategoryId = game::TraderController::kTraderCategory;
    trader.KeyLocalize = "Crafting/Category_Trader";
    // Shipped item ids: resources the player gives, supplies the trader gives.
    const std::vector<std::int32_t> inputs = {21, 22, 23, 24, 25, 26, 28, 136};
    const std::vector<std::int32_t> outputs = {9, 17, 48, 60, 61, 62, 63, 64, 65, 66};
    for (std::int32_t i = 0; i < 200; ++i) {
        const std::int32_t id = 30'000 + i;
        game::CraftingBlueprintConfig row;
        row.BlueprintId = id;
        row.AccessLevel = 1 + i % 30;
        row.Level = row.AccessLevel + 6;
        row.CraftingTimeDuration = 10.0f;
        blueprints.push_back(row);
        for (std::int32_t k = 0; k < 3; ++k) {
            required.push_back({id, 2 + k, inputs[(i + k * 3) % inputs.size()]});
            results.push_back({id, 1 + k, outputs[(i + k * 4) % outputs.size()]});
        }
        trader.ListBlueprints += (i ? ";" : "") + std::to_string(id);
    }
    model.InjectBalance(std::vector<game::CraftingCategoryConfig>{trader});
    model.InjectBalance(std::move(blueprints));
    model.InjectBalance(std::move(required));
    model.InjectBalance(std::move(results));
    model.Initialize();
}

void BM_TraderLoadAmong200Blueprints(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    engine.StepFrames(60);
    platform::SceneManager::LoadScene("HomeLocation");
    engine.RunUntil(
        [] { return platform::SceneManager::GetActiveScene().name == "HomeLocation" && game::TraderController::Instance(); },
        600);
    engine.StepFrames(2, 1.5f);
    game::BlueprintCatalog* catalog = game::BlueprintCatalog::Instance();
    game::TraderController* trader = game::TraderController::Instance();
    game::INpcItemList* list = game::INpcItemList::Current();
    if (!catalog || !trader || !list || !game::GameManager::Instance()) {
        state.SkipWithError("the home has no blueprint catalogue, trader or list window");
        return;
    }
    game::GameManager::Instance()->Experience().SetLevel(kPlayerLevel, false);
    game::BlueprintModel* shipped = catalog->GetModel();
    game::BlueprintModel barters;
    Fill200Barters(barters);
    catalog->SetModel(&barters);
    catalog->Initialize();

    for (auto _ : state) {
        trader->Load(game::TraderController::kTraderCategory, "Trader");
        state.PauseTiming();
        list->Close();
        engine.StepFrames(1, 0.0f);
        state.ResumeTiming();
    }

    trader->Load(game::TraderController::kTraderCategory, "Trader");
    std::size_t eligible = 0;
    for (std::int32_t i = 0; i < 200; ++i)
        if (const game::BlueprintEntity* blueprint = catalog->GetBlueprint(30'000 + i))
            eligible += game::TraderController::IsEligible(*blueprint, kPlayerLevel);
    state.counters["eligible"] = static_cast<double>(eligible);
    if (auto* window = platform::GameObject::Find("NpcItemListWindow"))
        if (auto* ui = window->GetComponent<game::inventory::NpcItemListUI>())
            state.counters["rows"] = static_cast<double>(ui->RequiredRows().size() + ui->ResultRows().size());
    if (!trader->CurrentOffer()) state.SkipWithError("no offer was drawn");
    list->Close();
    catalog->SetModel(shipped);
    catalog->Initialize();
}
BENCHMARK(BM_TraderLoadAmong200Blueprints)->Unit(benchmark::kMicrosecond);

} // namespace
