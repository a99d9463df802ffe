// The production stations of the shipped home: every one placed with its
// storage and effect on a known category, the shared window's labels per
// station kind, and a melting plant that runs a round laid in through its
// window, counts it down and sells its rest for gold; the window's
// ingredient grid staggered by kind inside the window.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/ContainerStorage.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/effects/CraftingEffect.h"
#include "game/crafting/stations/CraftingLayout.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "screens/crafting/stations/BlueprintLayoutCollection.h"
#include "screens/crafting/stations/CraftingWindowLayout.h"
#include "ui/layout/OffsetGridLayout.h"
#include "ui/windows/UIWindow.h"
#include "screens/inventory/storage/StorageCraftData.h"
#include "screens/inventory/storage/StoragePickRequest.h"
#include "tests/game/ShippedHome.h"

namespace craftingtest {
namespace {

// Starts the shipped home and works its production stations through the one window they share. A
// station is looked up by its category and opened as if its trigger had been used; after a few
// frames the tests read the window's labels, icons, slots and prices, or click its buttons.
// Because the window is shared, tests that go through several stations close it before opening the
// next. Clicks that lead to other windows are followed on the game's event bus, where a small
// listener writes down what it receives.
enum : std::uint32_t { kCoal = 28, kIronOre = 29, kIronIngot = 134 };

// The picker requests the window sends.
class Requests : public platform::Object {
    HF_TYPE_BODY(Requests)
public:
    std::vector<std::string> titles;
    std::vector<std::string> opened;
    void OnOpened(const game::WorkbenchRecipesOpenEvent& event) { opened.push_back(event.WorkbenchID); }
    void On(const game::inventory::StoragePickRequest& request) {
        // The cast gives null for a source that is empty or of another kind; the request is then
        // noted as "?" and the comparison fails readably instead of crashing.
        auto* source = dynamic_cast<game::inventory::StorageCraftData*>(request.Source.get());
        // Slot and title in one text, such as "1:Fuel", so a single list shows order, number and
        // content of the requests.
        titles.push_back(source ? std::to_string(source->SelectedSlotIndex()) + ":" + source->Title() : "?");
    }
};
HF_TYPE(Requests, "Tests.Crafting.StationRequests", HF_BASES(platform::Object))

class HomeStationsTest : public gametest::ShippedHome {
protected:
    // Returns the first station with the category, or null if the home has none, which is why
    // callers check it before use. The search passes true to take in inactive objects as well.
    game::CraftingLayout* Station(const std::string& category) {
        for (auto* station : platform::FindObjectsOfType<game::CraftingLayout>(true))
            if (station->categoryId == category) return station;
        return nullptr;
    }
    game::CraftingWindowLayout* Window() { return platform::FindObjectOfType<game::CraftingWindowLayout>(true); }
    // Gives "?" for a slot the window does not have or whose label is not set. That stays distinct
    // from the empty text, which is the proper label of an occupied slot.
    static std::string Label(game::CraftingWindowLayout& window, std::size_t slot) {
        return slot < window.SlotLabels.size() && window.SlotLabels[slot] ? window.SlotLabels[slot]->GetText() : "?";
    }
    // Opens the station on a clock the test moves.
    game::CraftingWindowLayout& Open(game::CraftingLayout& station) {
        // The station keeps a lambda that reads this fixture's now, so it sees the test's time
        // instead of the real one.
        station.clock = [this] { return now; };
        station.OnTriggerUsed(nullptr);
        // The window fills its labels and slots over the following frames; read straight after the
        // trigger, they could still show the station before.
        game_->Engine().StepFrames(2);
        return *Window();
    }
    // No test here changes it, so a countdown seen in the window comes from the frames that run
    // and not from this clock.
    std::int32_t now = 1'800'000'000;
};

TEST_F(HomeStationsTest, EveryStationIsPlacedWithItsStorageEffectAndCategory) {
    // Looked up by category id, so a station placed under a misspelt category shows up as a null
    // here.
    for (const char* category : {"MeltingPlant", "ImprovedMeltingPlant", "MedicalTable", "ChemicalLaboratory", "OilRig"}) {
        SCOPED_TRACE(category);
        game::CraftingLayout* station = Station(category);
        ASSERT_NE(station, nullptr);
        EXPECT_NE(station->GetGameObject().GetComponent<game::ContainerStorage>(), nullptr);
        EXPECT_NE(station->GetGameObject().GetComponent<game::CraftingEffect>(), nullptr);
        EXPECT_NE(station->GetCategory(), nullptr);
        EXPECT_TRUE(station->IsStarted());
    }
    EXPECT_NE(Window(), nullptr);
    // Asserted, since the icons are compared with the slots' sprites elsewhere: two empty
    // references would be equal and prove nothing.
    ASSERT_NE(Window()->MaterialIcon, nullptr) << "the window ships its placeholder icons";
    ASSERT_NE(Window()->FuelIcon, nullptr);
    // A fresh start warns of nothing missing in the stations or their window.
    for (const auto& entry : game_->log.Entries()) {
        // Other levels pass; the words below pick out the warnings that concern stations, as the
        // home may log warnings about other things.
        if (entry.level != platform::LogLevel::Warning) continue;
        for (const char* part : {"Station", "station", "Melting", "Oil Rig", "Laboratory", "Medical", "blueprint layout"})
            EXPECT_EQ(entry.message.find(part), std::string::npos) << entry.message;
    }
}

TEST_F(HomeStationsTest, TheWindowLabelsFuelAndMaterialSlotsByStationKind) {
    struct Case {
        const char* category;
        std::vector<std::string> labels;
        bool grid, panel;
        const char* title;
    };
    // Fuel takes the last slot of the stations that burn it. The oil rig has no ingredients to lay
    // in, so its grid, its recipes button and its panel stay hidden.
    const std::vector<Case> cases = {
        {"MedicalTable", {"Material", "Material"}, true, true, "Medical Table"},
        {"MeltingPlant", {"Material", "Fuel"}, true, true, "Melting Plant"},
        {"ImprovedMeltingPlant", {"Material", "Material", "Fuel"}, true, true, "Improved Melting Plant"},
        {"OilRig", {"Material"}, false, false, "Oil Rig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        game::CraftingLayout* station = Station(c.category);
        ASSERT_NE(station, nullptr);
        game::CraftingWindowLayout& window = Open(*station);
        EXPECT_EQ(window.CurrentStationName(), station->GetDisplayName());
        EXPECT_EQ(window.TitleLabel->GetText(), c.title);
        // Runs over the expected labels, so slots the window holds beyond those of this station
        // are not looked at.
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(Label(window, i), c.labels[i]) << i;
            // The empty slot's placeholder: the fuel icon drawn 2.5 times larger, else the material icon.
            ASSERT_LT(i, window.SlotIcons.size());
            platform::Image* icon = window.SlotIcons[i].Get();
            ASSERT_NE(icon, nullptr) << i;
            // The label decides which icon and scale are expected, so text and picture of a slot
            // cannot drift apart unnoticed.
            const bool fuel = c.labels[i] == "Fuel";
            EXPECT_EQ(icon->sprite, fuel ? window.FuelIcon : window.MaterialIcon) << i;
            EXPECT_TRUE(icon->Enabled()) << i;
            // The window's slots are reused from station to station: a slot that showed fuel
            // before has to return to scale 1 when it shows material.
            EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, fuel ? 2.5f : 1.0f) << i;
        }
        EXPECT_EQ(window.LayoutGrid->ActiveSelf(), c.grid);
        EXPECT_EQ(window.LayoutButton->GetGameObject().ActiveSelf(), c.grid);
        EXPECT_EQ(window.StationPanel->ActiveSelf(), c.panel);
        // Closed before the next station opens, and given a frame, so the next case starts from a
        // closed window.
        window.CloseClicked();
        game_->Engine().StepFrames(1);
    }
}

// The ingredient grid staggers its rows by the station kind and stays inside the window.
TEST_F(HomeStationsTest, TheIngredientGridIsStaggeredByKindAndStaysInTheWindow) {
    struct Case {
        const char* category;
        std::vector<platform::Vector2> offsets;
        std::size_t shown;
    };
    // The offsets belong to the grid's rows. The improved plant needs two entries and shows three
    // slots, the others make do with one entry and two slots.
    const std::vector<Case> cases = {
        {"MeltingPlant", {{0, 45}}, 2},
        {"ImprovedMeltingPlant", {{0, 0}, {0, 45}}, 3},
        {"MedicalTable", {{0, 45}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        game::CraftingLayout* station = Station(c.category);
        ASSERT_NE(station, nullptr);
        game::CraftingWindowLayout& window = Open(*station);
        // The window refers to its grid by a general type; the cast shows whether the staggered
        // kind was really placed and gives access to its offsets.
        auto* grid = dynamic_cast<game::layout::OffsetGridLayout*>(window.GridLayout.Get());
        ASSERT_NE(grid, nullptr) << "the shipped grid is the staggered one";
        EXPECT_EQ(grid->offsets, c.offsets);
        auto* gridRect = grid->GetGameObject().GetComponent<platform::RectTransform>();
        ASSERT_NE(gridRect, nullptr);
        EXPECT_EQ(gridRect->anchoredPosition, platform::Vector2(-150, 60)) << "where the window places it";
        // Slot positions are turned into the window's own coordinates, so the limits hold wherever
        // the window stands and however it is scaled.
        platform::Transform& frame = window.GetGameObject().GetTransform();
        // Heights by slot, collected to compare the first two afterwards; each case shows at least
        // two slots, so both entries exist.
        std::vector<float> rows;
        for (std::size_t i = 0; i < c.shown; ++i) {
            platform::GameObject* slot = window.LayoutSlots[i].Get();
            ASSERT_TRUE(slot && slot->ActiveInHierarchy()) << i;
            const platform::Vector3 at = frame.InverseTransformPoint(slot->GetTransform().Position());
            // Half the window is 400 wide and 280 high, measured from its centre. The 50 taken off
            // keeps a slot's centre away from the edge, at most 350 and 230 out.
            EXPECT_LT(std::abs(at.x), 400 - 50) << i << ": inside the 800 wide window";
            EXPECT_LT(std::abs(at.y), 280 - 50) << i << ": inside the 560 high window";
            rows.push_back(at.y);
        }
        // The first row's slots share a line (the first offset adds nothing to the first row).
        EXPECT_FLOAT_EQ(rows[0], rows[1]);
        window.CloseClicked();
        game_->Engine().StepFrames(1);
    }
}

TEST_F(HomeStationsTest, ASlotClickAsksTheStoragePickerOnceAfterAnyNumberOfOpenings) {
    game::CraftingLayout* plant = Station("MeltingPlant");
    ASSERT_NE(plant, nullptr);
    Requests requests;
    framework::EventManager* bus = game::GameCore::Instance()->Bus();
    // The listener is a local object, so it is unsubscribed again below before it goes out of
    // scope.
    bus->Subscribe<game::inventory::StoragePickRequest>(&requests, &Requests::On);
    game::CraftingWindowLayout& window = Open(*plant);
    window.CloseClicked();
    // The second opening is the point of the test: if opening added a click listener without
    // removing the old one, two clicks would give four requests instead of two.
    Open(*plant);
    for (std::size_t slot : {0u, 1u}) window.LayoutSlots[slot]->GetComponent<platform::Button>()->onClick.Invoke();
    bus->Unsubscribe<game::inventory::StoragePickRequest>(&requests, &Requests::On);
    EXPECT_EQ(requests.titles, (std::vector<std::string>{"0:Material", "1:Fuel"}));
}

TEST_F(HomeStationsTest, TheRecipesButtonListsTheStationsRecipesWithoutTheirFuel) {
    struct Case {
        const char* category;
        std::vector<std::string> rows;
    };
    // The plant's rows name ore or cans but no coal, although coal has to be laid in for a round;
    // the medical table burns nothing and lists its ingredients in full.
    const std::vector<Case> cases = {
        {"MeltingPlant", {"Iron Ingot x1: Iron Ore x2", "Copper Ingot x1: Copper Ore x2", "Metal Scrap x1: Empty Can x3"}},
        {"MedicalTable", {"Herbal Medicine x1: Herbs x3, Bandage x1"}},
    };
    Requests heard;
    framework::EventManager* bus = game::GameCore::Instance()->Bus();
    bus->Subscribe<game::WorkbenchRecipesOpenEvent>(&heard, &Requests::OnOpened);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        game::CraftingLayout* station = Station(c.category);
        ASSERT_NE(station, nullptr);
        game::CraftingWindowLayout& window = Open(*station);
        auto* recipes = platform::FindObjectOfType<game::BlueprintLayoutCollection>(true);
        ASSERT_NE(recipes, nullptr);
        // The click travels over the bus: the window publishes an event, which the listener notes,
        // and the recipe list fills within the next frame.
        window.LayoutButton->onClick.Invoke();
        game_->Engine().StepFrames(1);
        EXPECT_EQ(recipes->RowTexts(), c.rows);
        // The recipe list is a window of its own, so it is hidden separately before the station's
        // window is closed.
        recipes->GetGameObject().GetComponent<game::windows::UIWindow>()->Hide();
        window.CloseClicked();
        game_->Engine().StepFrames(1);
    }
    bus->Unsubscribe<game::WorkbenchRecipesOpenEvent>(&heard, &Requests::OnOpened);
    // One event per station: a button that gathered listeners over the openings would be heard
    // more often than there are cases.
    EXPECT_EQ(heard.opened.size(), cases.size());
}

TEST_F(HomeStationsTest, AMeltingPlantRunsTheRoundLaidInAndSellsItsRestForGold) {
    game::CraftingLayout* plant = Station("MeltingPlant");
    ASSERT_NE(plant, nullptr);
    game::CraftingWindowLayout& window = Open(*plant);
    auto* items = game::ItemController::Controller();
    ASSERT_NE(items, nullptr);
    // The items are real ones made by the game's controller, with the stack size set afterwards: 4
    // ore are enough for two rounds of 2.
    game::InventoryItemBase& ore = items->InstantiateItemView(kIronOre);
    ore.CurrentStackSize(4);
    game::InventoryItemBase& coal = items->InstantiateItemView(kCoal);
    coal.CurrentStackSize(2);
    // Material goes into slot 0 and fuel into slot 1, the order the plant's labels give.
    window.LayoutCollection().SetItem(0, &ore);
    window.LayoutCollection().SetItem(1, &coal);
    // Waits for the station to notice the ingredients, but for 90 frames at most, so a plant that
    // does not start fails the check below instead of hanging.
    for (int frame = 0; frame < 90 && !plant->IsCrafting(); ++frame) game_->Engine().StepFrames(1);
    ASSERT_TRUE(plant->IsCrafting());
    EXPECT_EQ(Label(window, 0), "") << "an occupied slot has no label";
    EXPECT_FALSE(window.SlotIcons[0]->Enabled()) << "nor a placeholder icon";
    ASSERT_FALSE(window.ResultImages.empty());
    EXPECT_FLOAT_EQ(window.ResultImages[0]->color.a, 1.0f) << "an empty result slot is drawn whole";
    game_->Engine().StepFrames(2);
    // A few frames into the round the remaining time is cut to whole seconds, so it reads 59; at
    // one gold per full 30 s the price is 59 / 30 = 1.
    EXPECT_EQ(window.TimeLeftLabel->GetText(), "59 s");
    EXPECT_EQ(window.SpeedUpPriceLabel->GetText(), "1");
    EXPECT_TRUE(window.SpeedUpButton->GetGameObject().ActiveSelf());

    auto& gold = game::GameManager::Instance()->Currency();
    gold.AddGold(3, "test");
    // The account may hold gold from the start of the game, so the price is checked as a
    // difference.
    const std::int32_t before = gold.Gold();
    window.SpeedUpButton->onClick.Invoke();
    EXPECT_EQ(gold.Gold(), before - 1);
    // The click pays and brings the round to its end; the results are handed over in the frames
    // that follow.
    game_->Engine().StepFrames(2);
    EXPECT_EQ(plant->rewardItemsCollection().GetItemCount(kIronIngot), 1u);
    // Ore is taken when the round ends: 4 - 2 leaves 2, just enough for the round that starts
    // next.
    EXPECT_EQ(plant->craftingItemsCollection().GetItemCount(kIronOre), 2u);
    game_->Engine().StepFrames(12);  // past the delayed refresh of the result slots
    EXPECT_FLOAT_EQ(window.ResultImages[0]->color.a, 0.3f) << "a held result fades its slot";
    EXPECT_FALSE(window.ResultIcons[0]->Enabled());
    EXPECT_TRUE(plant->IsCrafting()) << "the second set starts the next round";
}

} // namespace
} // namespace craftingtest
