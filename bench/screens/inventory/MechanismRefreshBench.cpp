// The home's mechanism window over a mechanism that needs 8 items, at home
// with 20 storage boxes: one Refresh (the slots' texts, and the four buttons,
// which ask the bag and the home storage whether they hold any of the eight)
// after one box changed, as after a take. The "boxes" counter is the number
// of boxes the home storage held, "required" the mechanism's requirements.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/game/BenchGame.h"
#include "bench/screens/inventory/CountingStorageBox.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/BlueprintModel.h"
#include "game/crafting/CraftingRows.h"
#include "game/items/InventoryManager.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/mechanisms/MechanismTrigger.h"

namespace {

// The same id links the category, the blueprint, its requirements and its result, and is used to
// look the blueprint up later.
constexpr std::int32_t kBlueprint = 31'000;
constexpr std::size_t kBoxes = 20;
// Shipped resources, each needed 10 times.
const std::vector<std::int32_t> kRequired = {21, 22, 23, 24, 25, 26, 28, 136};

// Boxes that only count: a few units of four of the eight ids.
using CountingBox = bench::CountingStorageBox;

// Fills an empty model with one category that lists one blueprint, plus that blueprint's eight
// requirement rows and one result row. The tables refer to each other by id, so Initialize comes
// last, when the four of them are in.
void FillEightRequirements(game::BlueprintModel& model) {
    game::CraftingCategoryConfig radio;
    radio.CategoryId = "BenchMechanism";
    // The category names its blueprints as text; with one blueprint, that is just the number.
    radio.ListBlueprints = std::to_string(kBlueprint);
    game::CraftingBlueprintConfig row;
    row.BlueprintId = kBlueprint;
    row.AccessLevel = 1;
    row.Level = 1;
    row.CraftingTimeDuration = 10.0f;
    std::vector<game::CraftingBlueprintRequiredItemsConfig> required;
    for (const std::int32_t id : kRequired) required.push_back({kBlueprint, 10, id});
    model.InjectBalance(std::vector<game::CraftingCategoryConfig>{radio});
    model.InjectBalance(std::vector<game::CraftingBlueprintConfig>{row});
    model.InjectBalance(std::move(required));
    // The repaired mechanism stands for the blueprint's one result.
    model.InjectBalance(std::vector<game::CraftingBlueprintResultItemsConfig>{{kBlueprint, 1, 21}});
    model.Initialize();
}

void BM_MechanismRefreshWithEightRequirementsAnd20Boxes(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    // Lets the game run some frames before the scene is changed.
    engine.StepFrames(60);
    platform::SceneManager::LoadScene("HomeLocation");
    // Waits for three things, because the scene's name alone does not show that its objects are
    // there: the active scene, the game manager and the mast. The wait is bounded, and a home that
    // did not come up is caught by the check below.
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
                                game::GameManager::Instance() && platform::GameObject::Find("RadioMast"); },
                    600);
    engine.StepFrames(2, 1.5f);
    game::BlueprintCatalog* catalog = game::BlueprintCatalog::Instance();
    auto* home = game::inventory::HomeStorageInventory::Instance();
    platform::GameObject* mast = platform::GameObject::Find("RadioMast");
    platform::GameObject* windowObject = platform::GameObject::Find("MechanismWindow");
    // Find may return null, so the component is looked up just for an object that was found; the
    // check below then covers both cases.
    auto* trigger = mast ? mast->GetComponent<game::inventory::MechanismTrigger>() : nullptr;
    auto* window = windowObject ? windowObject->GetComponent<game::inventory::MechanismCollection>() : nullptr;
    if (!catalog || !home || !trigger || !window || !game::InventoryManager::Current()) {
        state.SkipWithError("the home has no catalogue, storage, mast or mechanism window");
        return;
    }
    // Kept so that the catalogue can be given its own model back at the end; the replacement is a
    // local of this function.
    game::BlueprintModel* shipped = catalog->GetModel();
    game::BlueprintModel eight;
    FillEightRequirements(eight);
    catalog->SetModel(&eight);
    // The catalogue is initialized again after the model change, before the blueprint is looked up
    // in it.
    catalog->Initialize();
    const game::BlueprintEntity* blueprint = catalog->GetBlueprint(kBlueprint);
    if (!blueprint) {
        state.SkipWithError("the 8-requirement blueprint is missing");
        return;
    }
    // The bag gets 3 each of the first four ids (21 to 24), fewer than the 10 required. The boxes
    // below hold the other four, so bag and storage each have a part of the answer.
    for (std::size_t i = 0; i < 4; ++i) game::InventoryManager::Current()->AddItem(kRequired[i], "Bench", 3);
    std::vector<std::unique_ptr<CountingBox>> boxes;
    for (std::size_t b = 0; b < kBoxes; ++b) {
        auto box = std::make_unique<CountingBox>();
        // The four ids are rotated from box to box while the counts stay 1 to 4. Box 0 holds 25,
        // 26, 28 and 136 with 1, 2, 3 and 4; box 1 starts with 26 and ends with four of 25. Over
        // twenty boxes each id comes to 5 * (1 + 2 + 3 + 4) = 50.
        for (std::size_t k = 0; k < 4; ++k)
            box->held.emplace_back(static_cast<std::uint32_t>(kRequired[4 + (b + k) % 4]), 1 + static_cast<std::uint32_t>(k));
        home->RegisterBox(box.get());
        boxes.push_back(std::move(box));
    }
    // Opened when the boxes are already registered, so the window starts from the full storage.
    window->Open(*trigger, blueprint);

    std::uint32_t tick = 0;
    for (auto _ : state) {
        // The box changes with each tick, and its entry is tick % 4, which stays within the four
        // it holds. The new count runs from 1 to 9.
        CountingBox& changed = *boxes[tick % kBoxes];
        changed.held[tick % 4].second = 1 + tick % 9;
        // Comes before the window's Refresh, so that the buttons ask a storage that has seen the
        // change; both calls are timed.
        home->RefreshBox(&changed);
        window->Refresh();
        ++tick;
    }
    // Read before the teardown, while the boxes are still registered and the window still has its
    // slots.
    state.counters["boxes"] = static_cast<double>(home->BoxCount());
    state.counters["required"] = static_cast<double>(window->Slots().Requirements().size());
    // The teardown order matters. The window was opened with a blueprint from the local model, so
    // it is released first; then the boxes leave the storage before they are destroyed, and the
    // catalogue goes back to its own model before the local one ends.
    window->Release();
    for (auto& box : boxes) home->UnregisterBox(box.get());
    catalog->SetModel(shipped);
    catalog->Initialize();
}
BENCHMARK(BM_MechanismRefreshWithEightRequirementsAnd20Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace
