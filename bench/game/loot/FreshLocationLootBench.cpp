#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "game/actors/spawning/LootTableRegistry.h"
#include "game/actors/spawning/MobTierController.h"
#include "game/actors/spawning/TieredLootGenerator.h"
#include "game/actors/spawning/TieredMob.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemTables.h"
#include "game/items/collections/InventoryUI.h"
#include "game/items/kinds/ItemKindTemplates.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/InventoryLootGenerator.h"
#include "game/loot/LootTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "ui/inventory/LootWindow.h"

namespace {

// A fresh location's 60 containers come to life: each is made, takes its
// tier's loot table (crates, lockers, car trunks in turn; tier 3) and rolls it
// when the frame starts it, with the shipped item catalogue and loot tables.
// One iteration is one location start; the boxes are cleared untimed.
void BM_FreshLocationRollsSixtyContainers(benchmark::State& state) {
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    platform::Engine engine(std::move(options));
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    const game::ItemTables tables = game::ItemTables::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance");
    game::PrefsTables prefs;
    game::PrefsStore::ScopedBinding prefsBinding(prefs);
    game::ItemWorld world;
    world.Bind();
    world.itemDatabase = &tables.database;
    game::ItemAssets assets(tables.database);
    game::InstallItemKindTemplates(assets);
    game::ItemModel model(assets);
    model.InjectBalance(tables.items);
    model.InjectBalance(tables.stats);
    game::ItemController controller(model);
    controller.Initialize();
    game::InventoryManager manager;
    manager.Bind();
    game::LootTable::RegisterAssetType();
    auto& scene = platform::GameObject::Create("Location");
    scene.SetActive(false);  // the fields are set before the components wake, as a scene load does
    scene.AddComponent<game::inventory::LootWindow>();
    auto& tiers = scene.AddComponent<game::MobTierController>();
    tiers.level = [] { return 40; };
    scene.AddComponent<game::LootTableRegistry>().folder = "Loot";
    scene.SetActive(true);
    engine.StepFrames(1, 1.0f / 60.0f);
    if (!game::LootTableRegistry::Instance() || game::LootTableRegistry::Instance()->Items().empty()) {
        state.SkipWithError("no loot tables in the content folder");
        return;
    }
    const char* kinds[] = {"Crate", "Locker", "CarTrunk"};
    // Weak: a box that rolled nothing destroys itself.
    std::vector<platform::WeakRef<platform::GameObject>> boxes;
    std::size_t rolled = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            auto& go = platform::GameObject::Create("Box");
            go.SetActive(false);
            go.AddComponent<game::BoxTrigger>().uniqueName = "Box_" + std::to_string(i);
            go.AddComponent<game::InventoryLootGenerator>();
            go.AddComponent<game::TieredLootGenerator>().MainTableName = kinds[i % 3];
            auto& mob = go.AddComponent<game::TieredMob>();
            mob.Tier = tiers.CurrentTier();
            mob.ApplyTier();
            go.SetActive(true);
            boxes.emplace_back(&go);
        }
        engine.StepFrames(1, 1.0f / 60.0f);
        state.PauseTiming();
        for (const auto& go : boxes) {
            if (!go) continue;
            if (!go->IsDestroyFlagged()) rolled += go->GetComponent<game::BoxTrigger>()->Items().size();
            platform::DestroyImmediate(*go);
        }
        boxes.clear();
        world.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["items_per_location"] =
        benchmark::Counter(static_cast<double>(rolled) / static_cast<double>(state.iterations()));
    platform::DestroyImmediate(scene);
    manager.Unbind();
}
BENCHMARK(BM_FreshLocationRollsSixtyContainers)->Unit(benchmark::kMicrosecond);

} // namespace
