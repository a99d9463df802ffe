#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintModel.h"
#include "game/crafting/ContainerStorage.h"
#include "game/crafting/CraftingLayoutMatcher.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/crafting/stations/IStationLayoutWindow.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemModel.h"
#include "game/items/ItemWorld.h"
#include "game/items/catalogue/ItemAssets.h"
#include "game/items/catalogue/ItemDatabase.h"
#include "game/items/catalogue/ItemRows.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "tests/SourcePaths.h"

namespace {

constexpr std::int32_t kNow = 1'700'000'000;

// The window as the shown station drives it: the labels are kept as texts.
class BenchStationWindow : public platform::Behaviour, public game::IStationLayoutWindow {
    HF_TYPE_BODY(BenchStationWindow)
public:
    platform::Behaviour& Host() override { return *this; }
    const std::string& CurrentStationName() const override { return name; }
    void SetCurrentStationName(const std::string& value) override { name = value; }
    const game::BlueprintEntity* SelectedBlueprint() override {
        return shown ? game::CraftingLayoutMatcher::GetBlueprintFromLayout(shown->craftingItemsCollection(),
                                                                           shown->GetCategory())
                     : nullptr;
    }
    void SetTimeLeftText(const std::string& text) override { timeLeft = text; }
    void SetSpeedUpPriceText(const std::string& text) override { price = text; }
    void SetSpeedUpShown(bool) override {}
    platform::Button* SharedSpeedUpButton() override { return nullptr; }
    void SetProgress(float) override {}
    void RefreshSlotStates() override {}
    void RefreshSlotLabels() override {}
    void StartDelayedRefresh() override {}
    void HideWindow() override {}
    game::ICraftingStationWindow* CraftingWindow() override { return nullptr; }

    std::string name, timeLeft, price;
    game::CraftingLayout* shown = nullptr;
};
HF_TYPE(BenchStationWindow, "Bench.Crafting.BenchStationWindow", HF_BASES(platform::Behaviour))

game::ItemConfig Item(std::uint32_t id, std::string name, std::uint32_t stack) {
    game::ItemConfig row;
    row.ItemId = id;
    row.ItemName = std::move(name);
    row.MaxStackSize = stack;
    return row;
}

// An item catalogue of ore and ingots and a "Plant" category whose one recipe
// turns 1 ore into 1 ingot in 10 s.
struct StationWorld {
    StationWorld() {
        platform::Log::SetEnabled(false);
        world.Bind();
        world.eventBus = &bus;
        world.itemDatabase = &database;
        model.InjectBalance(std::vector<game::ItemConfig>{Item(1, "Ore", 5000), Item(2, "Ingot", 5000)});
        controller.Initialize();
        manager.Bind();
        game::CraftingCategoryConfig category;
        category.CategoryId = "Plant";
        category.CategoryType = game::CraftingCategoryType::MeltingPlant;
        category.ListBlueprints = "1";
        game::CraftingBlueprintConfig recipe;
        recipe.BlueprintId = 1;
        recipe.CraftingTimeDuration = 10.0f;
        blueprints.InjectBalance(std::vector<game::CraftingCategoryConfig>{category});
        blueprints.InjectBalance(std::vector<game::CraftingBlueprintConfig>{recipe});
        blueprints.InjectBalance(std::vector<game::CraftingBlueprintRequiredItemsConfig>{{1, 1, 1}});
        blueprints.InjectBalance(std::vector<game::CraftingBlueprintResultItemsConfig>{{1, 1, 2}});
        blueprints.Initialize();
        auto& catalog = catalogObject.AddComponent<game::BlueprintCatalog>();
        catalog.SetModel(&blueprints);
        catalog.Initialize();
        namedEvents.AddComponent<game::NamedEventRegistry>();
        window = &windowObject.AddComponent<BenchStationWindow>();
    }
    ~StationWorld() {
        manager.Unbind();
        platform::Log::SetEnabled(true);
    }

    // A station with `ore` units laid in; its saved round began `since` seconds ago (0: none).
    game::CraftingLayout& Station(const std::string& name, std::uint32_t ore, std::int32_t since) {
        std::string key = name;
        for (char& c : key)
            if (c == ' ') c = '_';
        game::PrefsStore::SetString(key + "_ItemsCollection",
                                    "ID=1&index=0&amount=" + std::to_string(ore) + "&durability=0&repair=0");
        game::PrefsStore::DeleteKey(key + "_RewardItemsCollection");
        game::PrefsStore::SetInt(key + "_Dat", since ? kNow - since : 0);
        platform::GameObject& object = platform::GameObject::Create(name);
        object.SetActive(false);
        object.AddComponent<game::ContainerStorage>();
        auto& station = object.AddComponent<game::CraftingLayout>();
        station.categoryId = "Plant";
        station.uniqueName = name;
        station.craftingSlots = 1;
        station.rewardSlots = 1;
        station.clock = [] { return kNow; };
        station.bus = &bus;
        station.stationWindow = window;
        object.SetActive(true);
        return station;
    }

    platform::EngineOptions Options() {
        platform::EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        options.dataDir = std::filesystem::temp_directory_path() / "hollowfield-stations-bench";
        return options;
    }

    platform::Engine engine{Options()};
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding{tables};
    game::ItemWorld world;
    framework::EventManager bus;
    game::ItemDatabase database;
    game::ItemAssets assets{database};
    game::ItemModel model{assets};
    game::ItemController controller{model};
    game::InventoryManager manager;
    game::BlueprintModel blueprints;
    platform::GameObject& catalogObject = platform::GameObject::Create("Crafting");
    platform::GameObject& namedEvents = platform::GameObject::Create("Named events");
    platform::GameObject& windowObject = platform::GameObject::Create("Station window");
    BenchStationWindow* window = nullptr;
};

// One frame of a home with 20 stations running rounds, one of them shown
// (its time-left and price labels written every frame).
void BM_FrameWith20RunningStations(benchmark::State& state) {
    StationWorld home;
    std::vector<game::CraftingLayout*> stations;
    for (int i = 0; i < 20; ++i) stations.push_back(&home.Station("Plant " + std::to_string(i), 4000, 0));
    home.engine.StepFrames(1, platform::Engine::kDefaultDelta);
    // Each station is shown once so that it starts its round; the last stays shown.
    for (game::CraftingLayout* station : stations) {
        home.window->shown = station;
        home.window->name = station->GetDisplayName();
        home.engine.StepFrames(1, 1.0f);
    }
    for (auto _ : state) home.engine.StepFrames(1, platform::Engine::kDefaultDelta);
    int running = 0;
    for (game::CraftingLayout* station : stations) running += station->IsCrafting() ? 1 : 0;
    if (running != 20) state.SkipWithError("not every station ran a round");
    if (home.window->timeLeft.empty()) state.SkipWithError("the shown station wrote no time left");
}
BENCHMARK(BM_FrameWith20RunningStations)->Unit(benchmark::kMicrosecond);

// A station shown after 1,000 rounds of 10 s fell due, with ore for 1,500: it
// produces the 1,000 rounds (each taking its ore and saving the collections).
void BM_StationCatchesUp1000Rounds(benchmark::State& state) {
    StationWorld home;
    for (auto _ : state) {
        state.PauseTiming();
        game::CraftingLayout& station = home.Station("Plant", 1500, 1000 * 10 + 5);
        home.engine.StepFrames(1, platform::Engine::kDefaultDelta);
        home.window->shown = &station;
        home.window->name = station.GetDisplayName();
        state.ResumeTiming();

        home.engine.StepFrames(1, 1.0f);

        state.PauseTiming();
        if (station.RoundsCaughtUp() != 1000) state.SkipWithError("the station did not catch up 1,000 rounds");
        platform::DestroyImmediate(station.GetGameObject());
        home.world.FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StationCatchesUp1000Rounds)->Unit(benchmark::kMillisecond);

}  // namespace
