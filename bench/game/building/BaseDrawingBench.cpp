/*
 * Times how long a home takes to show a saved base, from waking its assistant to having an object
 * for each placed item. Item rows and templates come first, then blueprints, then a model filled
 * with 400 placed items that is made once and shared by all iterations. Each iteration wires a
 * fresh assistant to that model, times its waking and first frame, and destroys it untimed. The
 * number of objects drawn in the last iteration decides whether the run is valid.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/game/building/BenchBuildingCatalog.h"
#include "framework/events/EventManager.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/BuildingTypes.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingController.h"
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
#include "game/loot/BoxTrigger.h"
#include "game/LootTypes.h"
#include "game/loot/PrefsContainerSaver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace {

using bench_building::ItemRow;

// An inactive item template: a controller over a model of two mesh
// renderers; the crate also has a box and its saver.
platform::GameObject& Template(const char* name, bool box) {
    // The box flag adds the container parts that make a crate heavier to clone than a floor or
    // wall. The template is switched off before its components are added, so it serves as a source
    // for copies without waking itself.
    platform::GameObject& object = platform::GameObject::Create(name);
    object.SetActive(false);
    auto& controller = object.AddComponent<game::BuildingController>();
    platform::GameObject& model = platform::GameObject::Create("model");
    model.GetTransform().SetParent(&object.GetTransform());
    controller.ModelObject = &model;
    for (int part = 0; part < 2; ++part) {
        platform::GameObject& mesh = platform::GameObject::Create("part");
        mesh.GetTransform().SetParent(&model.GetTransform());
        // Every mesh gets a material of its own, so the two parts of a template share none.
        mesh.AddComponent<platform::MeshRenderer>().SetSharedMaterial(std::make_shared<platform::Material>());
    }
    if (box) {
        object.AddComponent<game::BoxTrigger>();
        object.AddComponent<game::PrefsContainerSaver>();
    }
    return object;
}

// Home start-up over a saved base of 400 items (a 15 x 15 floor, 90 walls,
// 85 crates) on a 24 x 20 grid: the assistant wakes (grid and cell objects)
// and starts (one object per item, cloned from its template, with its record).
// The teardown of each iteration is not timed.
void BM_HomeStartUpDraws400ItemBase(benchmark::State& state) {
    // This switch is global, so the function turns logging on again as its last step.
    platform::Log::SetEnabled(false);
    platform::EngineOptions options;
    options.contentDir = HF_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "hollowfield-base-drawing-bench";
    platform::Engine engine(std::move(options));
    game::PrefsTables tables;
    // Points the prefs store at the local tables while this scope lasts. The tables are declared
    // first, so they outlive the binding.
    game::PrefsStore::ScopedBinding binding(tables);
    game::RegisterBuildingComponents();
    game::RegisterLootComponents();
    {
        // The inner block makes the world, models and inventory go away while the engine and the
        // prefs binding still exist.
        game::ItemWorld world;
        world.Bind();
        framework::EventManager bus;
        world.eventBus = &bus;
        game::ItemDatabase database;
        world.itemDatabase = &database;
        game::ItemAssets assets(database);
        // The keys match the prefab names given to the item rows below, which is how an item is
        // tied to its template.
        assets.models["Floor"] = &Template("Floor", false);
        assets.models["Wall"] = &Template("Wall", false);
        assets.models["Crate"] = &Template("Crate", true);
        game::ItemModel items(assets);
        // Ids 1 to 3 are the ones the shared blueprints name as their result items, so the two
        // sets must change together.
        items.InjectBalance(std::vector<game::ItemConfig>{ItemRow(1, "Floor", "Floor"), ItemRow(2, "Wall", "Wall"), ItemRow(3, "Crate", "Crate")});
        game::ItemController controller(items);
        controller.Initialize();
        game::InventoryManager inventory;
        inventory.Bind();
        game::BlueprintModel blueprints;
        bench_building::InjectFloorWallFurniture(blueprints);
        platform::GameObject& crafting = platform::GameObject::Create("Crafting");
        auto& catalog = crafting.AddComponent<game::BlueprintCatalog>();
        catalog.SetModel(&blueprints);
        catalog.Initialize();

        game::BuildingItemsModel model(nullptr, &bus, options.dataDir);
        // Start from an empty model, since the item names and the fill-up to 400 below both depend
        // on the count.
        model.ClearItems();
        // Names each item after the count before it is added, giving "Placed 0" to "Placed 399"
        // without repeats. The blueprint pointer is dereferenced unchecked, so the id must be one
        // of the catalogue's 1 to 3.
        auto add = [&](int id, std::int32_t i, std::int32_t j, game::CellEdge edge) {
            model.AddItem(std::make_unique<game::BuildingItem>(
                "Placed " + std::to_string(model.CountItems()), *catalog.GetBlueprint(id), game::BuildingCell(i, j, edge), 0.0f));
        };
        // 15 x 15 gives 225 floor tiles.
        for (std::int32_t j = 1; j <= 15; ++j)
            for (std::int32_t i = 1; i <= 15; ++i) add(1, i, j, game::CellEdge::Left);
        // Four rows of 15 top-edge walls make 60.
        for (std::int32_t i = 1; i <= 15; ++i)
            for (std::int32_t j : {1, 5, 10, 15}) add(2, i, j, game::CellEdge::Top);
        // The left side of column 1 and the right side of column 15 add 30 walls, for 90 walls and
        // 315 items so far.
        for (std::int32_t j = 1; j <= 15; ++j) {
            add(2, 1, j, game::CellEdge::Left);
            add(2, 15, j, game::CellEdge::Right);
        }
        // Crates fill the remaining 85 places, running along the rows: the last, k = 84, lands in
        // column 10, row 6. They share cells and edges with floor tiles, and the loop ends by the
        // model's count, so each add has to raise it.
        for (std::int32_t k = 0; model.CountItems() < 400; ++k) add(3, 1 + k % 15, 1 + (k / 15) % 15, game::CellEdge::Left);

        std::size_t drawn = 0;
        for (auto _ : state) {
            // Making and wiring the assistant is setup, so the clock stands still until the tree
            // is complete.
            state.PauseTiming();
            platform::GameObject& home = platform::GameObject::Create("BuildingAssistant");
            // The root stays inactive so that the assistant finds its roots, model and bus already
            // set when it wakes.
            home.SetActive(false);
            auto child = [&home](const char* name) -> platform::GameObject& {
                platform::GameObject& object = platform::GameObject::Create(name);
                object.GetTransform().SetParent(&home.GetTransform());
                return object;
            };
            platform::GameObject& ground = child("Ground");
            ground.AddComponent<platform::BoxCollider>().size = {26.0f, 0.1f, 22.0f};
            platform::GameObject& cell = child("CellTemplate");
            cell.AddComponent<platform::BoxCollider>().size = {1.0f, 0.1f, 1.0f};
            auto& assistant = home.AddComponent<game::BuildingAssistant>();
            assistant.GridRoot = &ground;
            assistant.CellTemplate = &cell;
            assistant.CellsRoot = &child("Cells");
            assistant.ItemsRoot = &child("Items");
            assistant.buildingModel = &model;
            assistant.bus = &bus;
            state.ResumeTiming();

            home.SetActive(true);                                  // wakes: the grid and its cells
            engine.StepFrames(1, platform::Engine::kDefaultDelta);  // starts: the base is drawn

            state.PauseTiming();
            // Read before the home is destroyed, because the list belongs to the assistant.
            drawn = assistant.DrawnItems().size();
            platform::Destroy(home);
            // Destruction is carried out by a frame. Stepping it here keeps the old home out of
            // the next iteration's timed part.
            engine.StepFrames(1, platform::Engine::kDefaultDelta);
            state.ResumeTiming();
        }
        if (drawn != 400) state.SkipWithError("not every item was drawn");
        state.counters["items"] = static_cast<double>(drawn);
        inventory.Unbind();
    }
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_HomeStartUpDraws400ItemBase)->Unit(benchmark::kMillisecond);

}  // namespace
