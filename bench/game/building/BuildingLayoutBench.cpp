/*
 * Measures saving a base layout of 400 items in two ways. The first benchmark changes a live model
 * and steps a frame, so its time covers the change, the frame and the save that the frame
 * triggers. The second fills a storage object by hand and calls its save directly, with no engine,
 * catalogue or events. Both read the stored text back from the prefs and report its size, and
 * comparing their times shows what the frame and the model add to the bare save.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>

#include "bench/game/building/BenchBuildingCatalog.h"
#include "framework/events/EventManager.h"
#include "game/building/BuildingItemsModel.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintModel.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace {

using bench_building::ItemRow;

// A base of 400 items (a 15 x 15 floor, walls round it and inside, furniture)
// and one change per iteration, a wall taken off and put back, followed by the
// frame whose main-thread pass saves the whole layout: serialise, deflate,
// Base64, store.
void BM_BuildingLayoutSave400ItemsAFrameAfterAChange(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "hollowfield-building-bench";
    platform::Engine engine(std::move(options));
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding(tables);
    {
        // Scoped so that the world, models and inventory are gone before the engine and the prefs
        // binding are.
        game::ItemWorld world;
        world.Bind();
        framework::EventManager bus;
        world.eventBus = &bus;
        game::ItemDatabase database;
        world.itemDatabase = &database;
        game::ItemAssets assets(database);
        game::ItemModel items(assets);
        items.InjectBalance(std::vector<game::ItemConfig>{ItemRow(1, "Wooden Floor"), ItemRow(2, "Wooden Wall"),
                                                         ItemRow(3, "Crate")});
        game::ItemController controller(items);
        controller.Initialize();
        game::InventoryManager inventory;
        inventory.Bind();
        game::BlueprintModel blueprints;
        bench_building::InjectFloorWallFurniture(blueprints);
        platform::GameObject& object = platform::GameObject::Create("Crafting");
        auto& catalog = object.AddComponent<game::BlueprintCatalog>();
        catalog.SetModel(&blueprints);
        catalog.Initialize();

        game::BuildingItemsModel model(nullptr, &bus, options.dataDir);
        model.ClearItems();
        const game::CellEdge edges[] = {game::CellEdge::Left, game::CellEdge::Top};
        for (int k = 0; model.CountItems() < 400; ++k) {
            // The first 225 items are floors. Of the other 175, those whose index divides by five
            // are furniture (35) and the rest walls (140): 225 and 230 are furniture, 226 to 229
            // walls.
            const int id = k < 225 ? 1 : (k % 5 == 0 ? 3 : 2);
            // Cells count from 0 here and wrap after 225, so later items lie over the floor tiles.
            // Item 226 gets column 1, row 0, the left edge, and 180 degrees, since 226 % 7 is 2.
            model.AddItem(std::make_unique<game::BuildingItem>(
                "Placed " + std::to_string(k), *catalog.GetBlueprint(id),
                game::BuildingCell(k % 15, (k / 15) % 15, edges[k % 2]), 90.0f * static_cast<float>(k % 7)));
        }
        // Lets the save caused by filling the model happen now, so it is neither timed nor
        // counted.
        engine.StepFrames(1, platform::Engine::kDefaultDelta);
        const std::uint64_t before = model.SaveCount();
        for (auto _ : state) {
            // Removing hands over ownership and the same object goes back in, so the layout stays
            // at 400 items and the loop creates none. Both changes fall before one frame and are
            // expected to share one save.
            std::unique_ptr<game::BuildingItem> wall = model.RemoveItem(model.Items()[300].get());
            model.AddItem(std::move(wall));
            engine.StepFrames(1, platform::Engine::kDefaultDelta);
        }
        // Exactly one save per iteration is required: fewer would mean frames timed without the
        // work, more would mean the two changes were saved separately.
        if (model.SaveCount() - before != static_cast<std::uint64_t>(state.iterations()))
            state.SkipWithError("not one save per frame");
        state.counters["stored_bytes"] = static_cast<double>(game::PrefsStore::GetString("buildingCollection").size());
        inventory.Unbind();
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_BuildingLayoutSave400ItemsAFrameAfterAChange)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The save's own work for the same size of layout, without a frame: the XML
// text, deflated and Base64-encoded, written under the key.
void BM_BuildingLayoutStoredText400Items(benchmark::State& state) {
    // Saving needs a bound prefs store but no engine, so local tables are enough.
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding(tables);
    game::BuildingCollectionStorage storage;
    const char* names[] = {"Wooden Floor", "Wooden Wall", "Crate"};
    for (int k = 0; k < 400; ++k) {
        auto item = std::make_unique<game::BuildingItem>();
        // The same split by index as in the benchmark above: 225 floors, 140 walls and 35 crates,
        // here given by blueprint name without a catalogue.
        item->BlueprintName = names[k < 225 ? 0 : (k % 5 == 0 ? 2 : 1)];
        item->UniqueName = "Placed " + std::to_string(k);
        item->MapI = k % 15;
        item->MapJ = (k / 15) % 15;
        item->RotateAngle = 90.0f * static_cast<float>(k % 7);
        item->Position = k % 2 ? game::CellEdge::Top : game::CellEdge::Left;
        item->Durability = 200.0f;
        storage.BuildingItems.push_back(std::move(item));
    }
    // The items do not change between iterations, so each pass writes the same layout under the
    // same key.
    for (auto _ : state) storage.Save();
    state.counters["stored_bytes"] = static_cast<double>(game::PrefsStore::GetString("buildingCollection").size());
}
BENCHMARK(BM_BuildingLayoutStoredText400Items)->Unit(benchmark::kMicrosecond);

}  // namespace
