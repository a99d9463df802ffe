#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <string>
#include <vector>

#include "bench/game/items/ShippedItems.h"
#include "game/actors/spawning/EnemyBalanceController.h"
#include "game/loot/generation/LootGeneratorRegistry.h"
#include "game/loot/generation/LootTableRegistry.h"
#include "game/actors/spawning/MobBalanceTable.h"
#include "game/actors/spawning/MobSpawnEntry.h"
#include "game/actors/spawning/MobSpawner.h"
#include "game/actors/spawning/MobTierController.h"
#include "game/loot/generation/TieredLootGenerator.h"
#include "game/actors/spawning/TieredMob.h"
#include "game/core/EnemyTemplateRegistry.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/InventoryLootGenerator.h"
#include "game/loot/LootTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "game/loot/LootWindow.h"

#include <nlohmann/json.hpp>
#include "tests/SourcePaths.h"

namespace {

// An engine over the shipped content, quiet below warnings, with the item
// catalogue bound and loot tables readable as assets.
struct LootBenchWorld {
    static platform::EngineOptions Options() {
        platform::EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        return options;
    }
    LootBenchWorld() : engine(Options()) {
        platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
        game::LootTable::RegisterAssetType();
    }
    platform::Engine engine;
    bench::ShippedItems items;
};

// One container of a fresh location (crates, lockers, car trunks in turn),
// given its tier's tables while inactive and then woken, as a spawner does.
platform::GameObject& TieredBox(int index, std::int32_t tier) {
    static const char* const kinds[] = {"Crate", "Locker", "CarTrunk"};
    auto& go = platform::GameObject::Create("Box");
    go.SetActive(false);
    go.AddComponent<game::BoxTrigger>().uniqueName = "Box_" + std::to_string(index);
    go.AddComponent<game::InventoryLootGenerator>();
    go.AddComponent<game::TieredLootGenerator>().MainTableName = kinds[index % 3];
    auto& mob = go.AddComponent<game::TieredMob>();
    mob.Tier = tier;
    mob.ApplyTier();
    go.SetActive(true);
    return go;
}

// A fresh location's 60 containers come to life: each is made, takes its
// tier's loot table (crates, lockers, car trunks in turn; tier 3) and rolls it
// when the frame starts it, with the shipped item catalogue and loot tables.
// One iteration is one location start; the boxes are cleared untimed.
void BM_FreshLocationRollsSixtyContainers(benchmark::State& state) {
    LootBenchWorld fixture;
    platform::Engine& engine = fixture.engine;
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
    // Weak: a box that rolled nothing destroys itself.
    std::vector<platform::WeakRef<platform::GameObject>> boxes;
    std::size_t rolled = 0;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) boxes.emplace_back(&TieredBox(i, tiers.CurrentTier()));
        engine.StepFrames(1, 1.0f / 60.0f);
        state.PauseTiming();
        for (const auto& go : boxes) {
            if (!go) continue;
            if (!go->IsDestroyFlagged()) rolled += go->GetComponent<game::BoxTrigger>()->Items().size();
            platform::DestroyImmediate(*go);
        }
        boxes.clear();
        fixture.items.world.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["items_per_location"] =
        benchmark::Counter(static_cast<double>(rolled) / static_cast<double>(state.iterations()));
    platform::DestroyImmediate(scene);
}
BENCHMARK(BM_FreshLocationRollsSixtyContainers)->Unit(benchmark::kMicrosecond);

std::vector<game::MobBalance> ShippedMobRows() {
    std::ifstream in(std::filesystem::path(HF_CONTENT_DIR) / "balance" / "game.MobConfig.json");
    std::vector<game::MobBalance> rows;
    for (const auto& row : nlohmann::json::parse(in))
        rows.push_back({row.at("Id").get<std::int32_t>(), row.at("Health").get<std::int32_t>(),
                        row.at("Armor").get<std::int32_t>(), row.at("Exp").get<std::int32_t>(),
                        row.at("Damage").get<std::int32_t>(), row.at("AttackSpeed").get<float>()});
    return rows;
}

// A whole fresh location starts: its spawner places 40 objects (the shipped
// tier-3 creature variants, plain creatures and loot piles from the registry,
// each tiered while inactive) and its 60 containers roll their tier's tables.
// One iteration is one location start; everything made is cleared untimed.
void BM_FreshLocationSpawnsFortyAndRollsSixty(benchmark::State& state) {
    LootBenchWorld fixture;
    platform::Engine& engine = fixture.engine;
    game::MobBalanceTable mobTable;
    mobTable.InjectBalance(ShippedMobRows());
    auto& scene = platform::GameObject::Create("Location");
    scene.SetActive(false);
    scene.AddComponent<game::inventory::LootWindow>();
    auto& tiers = scene.AddComponent<game::MobTierController>();
    tiers.level = [] { return 40; };
    scene.AddComponent<game::EnemyBalanceController>().SetModel(&mobTable);
    scene.AddComponent<game::LootTableRegistry>().folder = "Loot";
    scene.AddComponent<game::EnemyTemplateRegistry>();
    scene.AddComponent<game::LootGeneratorRegistry>().paths = {{"LootPile", "LootPile"}};
    scene.SetActive(true);
    engine.StepFrames(1, 1.0f / 60.0f);
    if (!game::LootTableRegistry::Instance() || game::LootTableRegistry::Instance()->Items().empty()) {
        state.SkipWithError("no loot tables in the content folder");
        return;
    }
    const char* creatures[] = {"Walker", "Dog", "ArmouredZombie"};
    std::vector<platform::WeakRef<platform::GameObject>> made;
    for (auto _ : state) {
        auto& spawnerObject = platform::GameObject::Create("Spawner");
        spawnerObject.SetActive(false);
        auto& spawner = spawnerObject.AddComponent<game::MobSpawner>();
        for (int i = 0; i < 40; ++i) {
            auto& entry = platform::GameObject::Create("Entry").AddComponent<game::MobSpawnEntry>();
            entry.GetGameObject().GetTransform().SetParent(&spawnerObject.GetTransform());
            const bool loot = i % 4 == 3;
            entry.SpawnData = {i, loot ? "LootPile" : creatures[i % 3], i % 8 != 1, loot};
            entry.SpawnPoint.Position = {static_cast<float>(i % 8) * 3.0f, 0, static_cast<float>(i / 8) * 3.0f};
            spawner.Entries.emplace_back(&entry);
        }
        spawnerObject.SetActive(true);
        made.emplace_back(&spawnerObject);
        for (int i = 0; i < 60; ++i) made.emplace_back(&TieredBox(i, tiers.CurrentTier()));
        engine.StepFrames(2, 1.0f / 60.0f);
        state.PauseTiming();
        for (const auto& go : made)
            if (go) platform::DestroyImmediate(*go);
        made.clear();
        fixture.items.world.FlushDestroyed();
        state.ResumeTiming();
    }
    platform::DestroyImmediate(scene);
}
BENCHMARK(BM_FreshLocationSpawnsFortyAndRollsSixty)->Unit(benchmark::kMicrosecond);

} // namespace
