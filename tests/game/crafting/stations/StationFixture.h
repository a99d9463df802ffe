#pragma once
// A production station on a headless engine: the workbench fixture's items
// and clock, a station category of a chosen kind over hand-written rows, and
// a stand-in layout window that shows the station it names and selects the
// blueprint the station's ingredients match. Frames step whole seconds of
// game time, and a restart saves, destroys and makes the station again over
// the same preferences tables.

#include <string>
#include <vector>

#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/NamedEventRegistry.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/crafting/CraftingLayoutMatcher.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/crafting/stations/IStationLayoutWindow.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/crafting/WorkbenchFixture.h"

namespace craftingtest {

// The setters store the last value the station passed, so a test reads the fields instead of a
// drawn window. The refresh calls are empty because nothing is drawn here.
class StandInStationWindow : public platform::Behaviour, public game::IStationLayoutWindow {
    HF_TYPE_BODY(StandInStationWindow)
public:
    platform::Behaviour& Host() override { return *this; }
    const std::string& CurrentStationName() const override { return stationName; }
    void SetCurrentStationName(const std::string& name) override { stationName = name; }
    // The match is worked out anew on each call from what lies in the slots at that moment, so it
    // changes as ingredients are put in or used up. With no station open `ingredients` is null and
    // nothing is selected.
    const game::BlueprintEntity* SelectedBlueprint() override {
        return ingredients ? game::CraftingLayoutMatcher::GetBlueprintFromLayout(*ingredients, category) : nullptr;
    }
    void SetTimeLeftText(const std::string& text) override { timeLeft = text; }
    void SetSpeedUpPriceText(const std::string& text) override { price = text; }
    void SetSpeedUpShown(bool shown) override { speedUpShown = shown; }
    platform::Button* SharedSpeedUpButton() override { return button; }
    void SetProgress(float value) override { fill = value; }
    void RefreshSlotStates() override {}
    void RefreshSlotLabels() override {}
    void StartDelayedRefresh() override {}
    void HideWindow() override { hidden = true; }
    game::ICraftingStationWindow* CraftingWindow() override { return nullptr; }

    std::string stationName;
    // Both point into the open station and are not owned. `category` is read only while
    // `ingredients` is set, so clearing `ingredients` is enough to detach the window.
    game::ItemCollectionBase* ingredients = nullptr;
    const game::ICraftingCategory* category = nullptr;
    platform::Button* button = nullptr;
    std::string timeLeft, price;
    bool speedUpShown = false;
    bool hidden = false;
    float fill = 0.0f;
};
HF_TYPE(StandInStationWindow, "Tests.Crafting.StandInStationWindow", HF_BASES(platform::Behaviour))

// Counts what the stations publish.
class StationRecords : public platform::Object {
    HF_TYPE_BODY(StationRecords)
public:
    int started = 0, completed = 0, finished = 0, canceled = 0, speedUps = 0;
    void OnStarted(const game::CraftOnBenchStartedEvent&) { ++started; }
    void OnCompleted(const game::CraftCompletedEvent&) { ++completed; }
    void OnFinished(const game::WorkbenchFinishedEvent&) { ++finished; }
    void OnCanceled(const game::WorkbenchCancel&) { ++canceled; }
    void OnSpeedUp(const game::CraftSpeededUpEvent&) { ++speedUps; }
};
HF_TYPE(StationRecords, "Tests.Crafting.StationRecords", HF_BASES(platform::Object))

class StationFixture : public WorkbenchFixture {
public:
    StationFixture() {
        bus.Subscribe<game::CraftOnBenchStartedEvent>(&records, &StationRecords::OnStarted);
        bus.Subscribe<game::CraftCompletedEvent>(&records, &StationRecords::OnCompleted);
        bus.Subscribe<game::WorkbenchFinishedEvent>(&records, &StationRecords::OnFinished);
        bus.Subscribe<game::WorkbenchCancel>(&records, &StationRecords::OnCanceled);
        bus.Subscribe<game::CraftSpeededUpEvent>(&records, &StationRecords::OnSpeedUp);
        namedEvents.AddComponent<game::NamedEventRegistry>();
        window = &windowObject.AddComponent<StandInStationWindow>();
        window->button = &windowObject.AddComponent<platform::Button>();
    }
    ~StationFixture() override {
        // Covers a test that ends with its station still open; CloseStation leaves null here, so
        // nothing is destroyed twice. This body runs before the members are destroyed, so the
        // station goes while the currency, the records and the clock it was given still exist.
        if (station) platform::DestroyImmediate(station->GetGameObject());
    }

    // The "Bench" category of kind `type` lists `recipes`.
    void MakeStationCatalog(game::CraftingCategoryType type, std::vector<game::CraftingBlueprintConfig> blueprints,
                            std::vector<game::CraftingBlueprintRequiredItemsConfig> required,
                            std::vector<game::CraftingBlueprintResultItemsConfig> results, std::string recipes) {
        game::CraftingCategoryConfig category;
        // The id matches OpenStation's default category, and the 2 x 1 grid matches the two
        // ingredient slots made there. Change them together.
        category.CategoryId = "Bench";
        category.CategoryType = type;
        category.Cols = 2;
        category.Rows = 1;
        category.ListBlueprints = std::move(recipes);
        blueprintModel.InjectBalance(std::vector<game::CraftingCategoryConfig>{category});
        blueprintModel.InjectBalance(std::move(blueprints));
        blueprintModel.InjectBalance(std::move(required));
        blueprintModel.InjectBalance(std::move(results));
        // The four tables go in before the model is initialized, and the catalogue gets the
        // initialized model before its own Initialize.
        blueprintModel.Initialize();
        game::BlueprintCatalog& catalog = catalogObject.AddComponent<game::BlueprintCatalog>();
        catalog.SetModel(&blueprintModel);
        catalog.Initialize();
    }

    // Makes the station (slots for two ingredients and one result) and runs its start; `shown` opens its window.
    game::CraftingLayout& OpenStation(bool shown = true, std::string category = "Bench") {
        platform::GameObject& go = platform::GameObject::Create("Station");
        // The object stays inactive until the id, slot counts, clock, bus and window are set, so
        // that whatever activation starts finds them filled in.
        go.SetActive(false);
        go.AddComponent<game::ContainerStorage>();
        game::CraftingLayout& made = go.AddComponent<game::CraftingLayout>();
        made.categoryId = std::move(category);
        made.uniqueName = "Melting Plant";
        made.craftingSlots = 2;
        made.rewardSlots = 1;
        // Reads the fixture's `now` at each call, so moving the time needs no further word to the
        // station.
        made.clock = [this] { return now; };
        made.bus = &bus;
        made.currency = &currency;
        made.stationWindow = window;
        made.productionModifier = &production;
        go.SetActive(true);
        // Only one station is tracked: close the current one before opening another, or the
        // destructor will not reach the earlier one.
        station = &made;
        window->ingredients = &made.craftingItemsCollection();
        window->category = made.GetCategory();
        // With `shown` false the window keeps whatever name it had, including one left by an
        // earlier station.
        if (shown) window->SetCurrentStationName(made.GetDisplayName());
        Step();
        return made;
    }

    // Needs an open station. The contents are saved while the object still exists, and the window
    // lets go of the ingredients before they are destroyed with it.
    void CloseStation() {
        if (game::ContainerStorage* storage = station->GetGameObject().GetComponent<game::ContainerStorage>())
            storage->Save();
        window->ingredients = nullptr;
        platform::DestroyImmediate(station->GetGameObject());
        station = nullptr;
    }

    // The time moves while no station exists, so the new one meets the gap as time away. It always
    // opens shown and with the default category; a test that wants otherwise calls CloseStation
    // and OpenStation itself. References to the old station are dead afterwards.
    game::CraftingLayout& RestartStation(std::int32_t secondsAway) {
        CloseStation();
        now += secondsAway;
        return OpenStation();
    }

    // `seconds` of game time in frames of at most one second; the clock follows.
    void Run(float seconds) {
        while (seconds > 0.0f) {
            const float dt = seconds < 1.0f ? seconds : 1.0f;
            // The frame runs before the clock moves, so the station still sees the old second
            // during it. The cast drops fractions: Run(2.5f) steps 1, 1 and 0.5 s but adds 2 to
            // `now`, so whole seconds keep the frames and the clock together.
            engine.StepFrames(1, dt);
            now += static_cast<std::int32_t>(dt);
            seconds -= dt;
        }
    }

    game::GameManagerCurrencyController currency{nullptr, &bus};
    // These two are references to objects made through the engine, not members held by value; the
    // window and its button are components of the second.
    platform::GameObject& namedEvents = platform::GameObject::Create("Named events");
    platform::GameObject& windowObject = platform::GameObject::Create("Station window");
    StandInStationWindow* window = nullptr;
    StationRecords records;
    game::CraftingLayout* station = nullptr;
};

} // namespace craftingtest
