// The home storage picker on the shipped home: a click on an ingredient slot
// of the melting plant's window opens it with what the player owns, bag and
// chests together; its stepper, apply and close buttons and the back press
// are used as a player does, and every unit it moves is counted.

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "game/items/IItemBase.h"
#include "game/core/GameCore.h"
#include "framework/events/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputScript.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/tooltips/TooltipEvents.h"
#include "screens/hud/tooltips/TooltipHost.h"
#include "screens/hud/widgets/HoldPressButton.h"
#include "screens/inventory/storage/IStoragePickSource.h"
#include "tests/game/BootedGame.h"
#include "tests/screens/inventory/storage/StoragePickerFixture.h"
#include "ui/windows/BackPressRegistry.h"

namespace storagetest {
namespace {

using StoragePickerTest = StoragePickerFixture;

std::string DescriptionOf(game::inventory::StorageItemCell& cell) {
    platform::Text* text = cell.description.Get();
    return text && text->GetGameObject().ActiveSelf() ? text->GetText() : std::string();
}

TEST_F(StoragePickerTest, WithNothingOwnedItOpensWithTheSlotsTitleAndTheStepperAtZero) {
    struct Case {
        std::uint32_t slot;
        const char* title;
    };
    for (const Case& c : {Case{0, "Material"}, Case{1, "Fuel"}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_FALSE(panel->IsShown());
        ClickSlot(c.slot);
        ASSERT_TRUE(panel->IsShown());
        EXPECT_EQ(DescriptionOf(Preview()), c.title);
        EXPECT_FALSE(Preview().ItemId());
        EXPECT_EQ(Strip().ActiveCells(), 1u);
        EXPECT_FALSE(Strip().SelectedId());
        EXPECT_EQ(DescriptionOf(*Strip().Cells().front()), c.title);
        EXPECT_EQ(Stepper().Min(), 0u);
        EXPECT_EQ(Stepper().Max(), 0u);
        EXPECT_EQ(Stepper().Value(), 0u);
        const Counts before = Held();
        Press(panel->applyButton);
        EXPECT_FALSE(panel->IsShown());
        EXPECT_EQ(Held(), before);
        EXPECT_EQ(SlotItem(c.slot), nullptr);
    }
}

TEST_F(StoragePickerTest, TheStripOffersOwnedIngredientsInRecipeOrderAndThePreviewTheLeastNeeded) {
    bag->AddItem(kCoal, "Test", 5);
    bag->AddItem(kEmptyCan, "Test", 4);
    bag->AddItem(kCopperOre, "Test", 2);
    ClickSlot(0);
    ASSERT_TRUE(panel->IsShown());
    // The recipes ask for iron ore (none owned) and coal, copper ore and coal, then cans.
    ASSERT_EQ(panel->Source()->CandidateItemIds(), (std::vector<std::uint32_t>{kCoal, kCopperOre, kEmptyCan}));
    ASSERT_EQ(Strip().ActiveCells(), 3u);
    const std::vector<game::inventory::StorageItemCell*> cells = Strip().Cells();
    const std::pair<std::uint32_t, std::uint32_t> shown[] = {{kCoal, 5}, {kCopperOre, 2}, {kEmptyCan, 4}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i]->ItemId(), shown[i].first) << i;
        EXPECT_EQ(cells[i]->countText->GetText(), std::to_string(shown[i].second)) << i;
        EXPECT_TRUE(cells[i]->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(Strip().SelectedId(), kCoal);
    EXPECT_EQ(Preview().ItemId(), kCoal);
    EXPECT_EQ(Preview().countText->GetText(), "1") << "coal is needed once by both recipes";
    EXPECT_EQ(Stepper().Max(), 5u);
    EXPECT_EQ(panel->Source()->GetRequiredAmount(kEmptyCan), 3u);
    EXPECT_EQ(panel->Source()->GetRequiredAmount(kIronOre), 2u) << "a row counts whether or not it is owned";
    EXPECT_EQ(panel->Source()->GetRequiredAmount(1), 0u);

    // A drag ends on the nearest cell: the content's offset in steps of a cell
    // and the spacing (110 + 10), rounded half to even, within the three cells.
    struct Drag {
        float x;
        std::size_t index;
    };
    for (const Drag& d : {Drag{0, 0}, Drag{-59, 0}, Drag{-60, 0}, Drag{-61, 1}, Drag{-180, 2}, Drag{-300, 2},
                          Drag{-2000, 2}, Drag{150, 1}}) {
        SCOPED_TRACE(d.x);
        Strip().content->anchoredPosition.x = d.x;
        EXPECT_EQ(Strip().SnapIndex(), d.index);
    }
    // Settling the strip on its last cell selects that item for the preview and the stepper.
    Strip().SnapTo(2, true);
    EXPECT_EQ(Strip().SelectedId(), kEmptyCan);
    EXPECT_EQ(Preview().ItemId(), kEmptyCan);
    EXPECT_EQ(Stepper().Max(), 4u);
    Press(panel->closeButtons.front());
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(StoragePickerTest, TheMaximumIsWhatTheSlotsStackHasRoomForWithinWhatIsOwned) {
    struct Case {
        const char* name;
        std::uint32_t id, held, owned, max;
    };
    // Iron ore stacks to 30 and coal to 50.
    const Case cases[] = {
        {"27 of 30 held, 50 owned", kIronOre, 27, 50, 3},
        {"empty slot, 12 owned", kIronOre, 0, 12, 12},
        {"a full stack", kIronOre, 30, 5, 0},
        {"empty slot, more than a stack owned", kCoal, 0, 80, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t slot = c.id == kCoal ? 1 : 0;
        Slots().SetItem(0, nullptr, true);
        Slots().SetItem(1, nullptr, true);
        for (std::uint32_t id : kIngredients) bag->RemoveItem(id, bag->GetItemCount(id, false), false);
        if (c.held) PutInSlot(slot, c.id, c.held);
        bag->AddItem(c.id, "Test", c.owned);
        ClickSlot(slot);
        ASSERT_TRUE(panel->IsShown());
        EXPECT_EQ(Strip().SelectedId(), c.id);
        EXPECT_EQ(Stepper().Max(), c.max);
        EXPECT_EQ(Stepper().remainingText->GetText(), std::to_string(c.max));
        Press(panel->closeButtons.front());
    }
}

TEST_F(StoragePickerTest, AtTheMedicalTableSevenBandagesOfTenAllowThreeOfFifty) {
    constexpr std::uint32_t kBandage = 16;  // stacks to 10
    window->CloseClicked();
    Step(1);
    game::CraftingLayout* table = nullptr;
    for (auto* station : platform::FindObjectsOfType<game::CraftingLayout>(true))
        if (station->categoryId == "MedicalTable") table = station;
    ASSERT_NE(table, nullptr);
    table->clock = [] { return 1'800'000'000; };
    table->OnTriggerUsed(nullptr);
    Step(2);
    PutInSlot(0, kBandage, 7);
    ASSERT_TRUE(bag->AddItem(kBandage, "Test", 50));
    ClickSlot(0);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(Strip().SelectedId(), kBandage);
    EXPECT_EQ(Stepper().Max(), 3u);
    Type("999");
    Press(panel->applyButton);
    EXPECT_EQ(SlotItem(0)->CurrentStackSize(), 10u);
    EXPECT_EQ(bag->GetItemCount(kBandage, false), 47u);
}

TEST_F(StoragePickerTest, TypedAmountsAreClampedAndTextGivesTheMinimum) {
    bag->AddItem(kIronOre, "Test", 12);
    ClickSlot(0);
    ASSERT_EQ(Stepper().Max(), 12u);
    struct Case {
        const char* typed;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"7", 7},      {"999", 12}, {"abc", 0}, {"", 0}, {"-3", 0}, {"3x", 0},
        // Past the 16-bit range the amount is the maximum, as 999 is.
        {"70000", 12}, {"99999999999999999999999", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        EXPECT_EQ(Stepper().Value(), c.value);
        EXPECT_EQ(Stepper().inputField->GetText(), std::to_string(c.value));
        EXPECT_EQ(Stepper().valueText->GetText(), std::to_string(c.value));
        EXPECT_EQ(Stepper().remainingText->GetText(), std::to_string(12 - c.value));
    }
    Type("0");
    Press(Stepper().minusButton);
    EXPECT_EQ(Stepper().Value(), 0u) << "minus stops at the minimum";
    for (int i = 0; i < 14; ++i) Press(Stepper().plusButton);
    EXPECT_EQ(Stepper().Value(), 12u) << "plus stops at the maximum";
    Press(Stepper().minusButton);
    EXPECT_EQ(Stepper().Value(), 11u);
}

TEST_F(StoragePickerTest, AnEmptySlotFillsFromTheBagThenTheChests) {
    PlaceChestsUpTo(1);
    game::BoxTrigger& chest = *Chests().front();
    chest.Add(Make(kIronOre, 5));
    bag->AddItem(kIronOre, "Test", 2);
    Step(1);
    ClickSlot(0);
    ASSERT_EQ(Strip().SelectedId(), kIronOre);
    EXPECT_EQ(Strip().Cells().front()->Count(), 7u) << "bag and chest together";
    Type("6");
    Press(panel->applyButton);
    EXPECT_FALSE(panel->IsShown());
    ASSERT_NE(SlotItem(0), nullptr);
    EXPECT_EQ(SlotItem(0)->ID(), kIronOre);
    EXPECT_EQ(SlotItem(0)->CurrentStackSize(), 6u);
    EXPECT_EQ(bag->GetItemCount(kIronOre, false), 0u);
    std::uint32_t inChest = 0;
    for (const auto& cell : chest.Items())
        if (cell && cell->ID() == kIronOre) inChest += cell->CurrentStackSize();
    EXPECT_EQ(inChest, 1u);
    EXPECT_EQ(window->SlotLabels[0]->GetText(), "") << "the filled slot drops its label";
}

TEST_F(StoragePickerTest, ThePickerMovesOnlyWhatTheStorageGaveUp) {
    // A filled slot grows by what was removed, never by what was asked.
    PutInSlot(0, kIronOre, 27);
    bag->AddItem(kIronOre, "Test", 2);
    ClickSlot(0);
    ASSERT_EQ(Stepper().Max(), 2u);
    game::inventory::IStoragePickSource& source = *panel->Source();
    source.Apply(kIronOre, 3);
    EXPECT_EQ(SlotItem(0)->CurrentStackSize(), 29u);
    EXPECT_EQ(bag->GetItemCount(kIronOre, false), 0u);
    source.Apply(kIronOre, 1);
    EXPECT_EQ(SlotItem(0)->CurrentStackSize(), 29u) << "nothing left to remove";
    source.Apply(kCoal, 1);
    EXPECT_EQ(SlotItem(0)->ID(), kIronOre) << "a held stack takes only its own item";
    Press(panel->closeButtons.front());

    // An empty slot takes the object the storage returned, or stays empty.
    ClickSlot(1);
    panel->Source()->Apply(kCoal, 4);
    EXPECT_EQ(SlotItem(1), nullptr);
    Press(panel->closeButtons.front());
}

TEST_F(StoragePickerTest, ABackPressClosesItWithoutMovingAnything) {
    bag->AddItem(kCoal, "Test", 3);
    ClickSlot(1);
    ASSERT_TRUE(panel->IsShown());
    Type("2");
    const Counts before = Held();
    game::windows::BackPressRegistry* back = game::windows::BackPressRegistry::Instance();
    ASSERT_NE(back, nullptr);
    back->OnBackPress();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(SlotItem(1), nullptr);
    // A second request while shown is ignored; closed, the next one opens it again.
    ClickSlot(1);
    ASSERT_TRUE(panel->IsShown());
    game::inventory::IStoragePickSource* first = panel->Source();
    ClickSlot(0);
    EXPECT_EQ(panel->Source(), first);
}

TEST_F(StoragePickerTest, AWindowGoneWhileThePickerIsOpenMovesNothing) {
    bag->AddItem(kCoal, "Test", 6);
    ClickSlot(1);
    ASSERT_TRUE(panel->IsShown());
    Type("4");
    platform::DestroyImmediate(window->GetGameObject());
    window = nullptr;
    Press(panel->applyButton);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(bag->GetItemCount(kCoal, false), 6u);
}

TEST_F(StoragePickerTest, HoldingACellShowsTheItemsTooltipAndLettingGoClosesIt) {
    bag->AddItem(kCoal, "Test", 3);
    ClickSlot(1);
    game::hud::TooltipHost* host = gametest::Only<game::hud::TooltipHost>();
    ASSERT_TRUE(host && host->view);
    game::hud::HoldPressButton& press = *Strip().Cells().front()->holdPress;
    platform::PointerEventData data;
    press.OnPointerDown(data);
    Step(30);
    EXPECT_TRUE(host->view->GetGameObject().ActiveSelf());
    EXPECT_EQ(host->view->title->text, game::ItemController::Controller()->GetItemConfig(kCoal).NameLocalize());
    press.OnPointerUp(data);
    Step(1);
    EXPECT_FALSE(host->view->GetGameObject().ActiveSelf());
}

// Seeded walks over the bag, twenty chests and the plant's two slots: after
// every step each ingredient's units there equal the start plus what the walk
// handed in, whatever the picker moved.
TEST_F(StoragePickerTest, PickingKeepsEveryIdsTotalOverBagChestsAndSlots) {
    PlaceChestsUpTo(20);
    const std::vector<game::BoxTrigger*> chests = Chests();
    Counts expected = Held();
    std::mt19937 random(7);
    int applied = 0;
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const std::uint32_t id = random() % 2 ? kIronOre : kCoal;
        const std::uint32_t units = 1 + random() % 20;
        switch (random() % 5) {
        case 0:
            ASSERT_TRUE(bag->AddItem(id, "Test", units));
            expected[id] += units;
            break;
        case 1:
            chests[random() % chests.size()]->Add(Make(id, units));
            expected[id] += units;
            break;
        case 2: {  // a slot emptied back into the bag
            const std::uint32_t slot = random() % 2;
            if (game::InventoryItemBase* held = SlotItem(slot)) {
                Slots().SetItem(slot, nullptr, true);
                ASSERT_TRUE(bag->AddItem(held));
            }
            break;
        }
        default: {  // the picker, applied with a typed amount or closed
            ClickSlot(random() % 2);
            ASSERT_TRUE(panel->IsShown());
            Type(std::to_string(random() % 40));
            if (random() % 4) {
                Press(panel->applyButton);
                ++applied;
            } else {
                Press(panel->closeButtons.front());
            }
        }
        }
        Step(1);
        ASSERT_EQ(Held(), expected);
    }
    EXPECT_GT(applied, 5);
    EXPECT_TRUE(SlotItem(0) || SlotItem(1)) << "the walk filled a slot";
}

// A touch over the preview cell, moved sideways by dx screen units and let go.
void TouchPreview(float dx) {
    platform::InputScript::Step drag;
    drag.kind = platform::InputScript::Step::Kind::Drag;
    drag.from.name = "PreviewCell";
    drag.by = platform::Vector2{dx, 0};
    drag.frames = 2;
    platform::InputScript().Add(drag).Wait(1).Play();
}

// Over the preview cell a move of more than 10 units is a swipe: leftwards
// settles the strip on the next item, rightwards on the previous, never past
// either end. A shorter move is a tap and shows the picked item's tooltip.
TEST_F(StoragePickerTest, SwipesOverThePreviewStepThroughTheStripAndATapShowsTheTooltip) {
    bag->AddItem(kCoal, "Test", 5);
    bag->AddItem(kEmptyCan, "Test", 4);
    bag->AddItem(kCopperOre, "Test", 2);
    ClickSlot(0);
    ASSERT_TRUE(panel->IsShown());
    ASSERT_EQ(Strip().ActiveCells(), 3u);
    game::hud::TooltipHost* host = gametest::Only<game::hud::TooltipHost>();
    ASSERT_TRUE(host && host->view);
    struct Gesture {
        float dx;
        std::uint32_t picked;
    };
    for (const Gesture& g : {Gesture{-11, kCopperOre}, Gesture{-11, kEmptyCan}, Gesture{-40, kEmptyCan},
                             Gesture{11, kCopperOre}, Gesture{11, kCoal}, Gesture{30, kCoal}, Gesture{-11, kCopperOre}}) {
        SCOPED_TRACE(g.dx);
        TouchPreview(g.dx);
        Step(20);  // the gesture and the strip's snap
        EXPECT_EQ(Strip().SelectedId(), g.picked);
        EXPECT_EQ(Preview().ItemId(), g.picked);
        EXPECT_EQ(Stepper().Max(), g.picked == kCoal ? 5u : g.picked == kCopperOre ? 2u : 4u);
        const float settled = Strip().content->anchoredPosition.x;
        Strip().SnapTo(g.picked == kCoal ? 0u : g.picked == kCopperOre ? 1u : 2u, true);
        EXPECT_FLOAT_EQ(Strip().content->anchoredPosition.x, settled) << "the strip settled where a drag would";
        EXPECT_FALSE(host->view->GetGameObject().ActiveSelf()) << "a swipe is no tap";
    }
    for (float dx : {10.0f, -10.0f, 0.0f}) {
        SCOPED_TRACE(dx);
        TouchPreview(dx);
        Step(4);
        EXPECT_EQ(Strip().SelectedId(), kCopperOre) << "a tap picks nothing";
        EXPECT_TRUE(host->view->GetGameObject().ActiveSelf());
        EXPECT_EQ(host->view->title->text, game::ItemController::Controller()->GetItemConfig(kCopperOre).NameLocalize());
        game::GameCore::Instance()->Bus()->Publish(game::hud::TooltipCloseRequest());
        Step(1);
    }
    gametest::ExpectNoErrors(game_->log);
}

// With one item on offer a swipe changes nothing; once the panel is gone the
// area it listened to goes on taking touches without reaching it.
TEST_F(StoragePickerTest, ASwipeWithOneItemDoesNothingAndAGonePanelHearsNoTouch) {
    bag->AddItem(kCoal, "Test", 3);
    ClickSlot(0);
    ASSERT_EQ(Strip().ActiveCells(), 1u);
    game::hud::TooltipHost* host = gametest::Only<game::hud::TooltipHost>();
    ASSERT_TRUE(host && host->view);
    for (float dx : {-11.0f, 11.0f}) {
        TouchPreview(dx);
        Step(20);
        EXPECT_EQ(Strip().SelectedId(), kCoal) << dx;
        EXPECT_EQ(Strip().content->anchoredPosition.x, 0.0f) << dx;
        EXPECT_FALSE(host->view->GetGameObject().ActiveSelf()) << dx;
    }

    const platform::WeakRef<game::inventory::StorageItemCell> preview(&Preview());
    platform::Destroy(*panel);
    Step(1);
    ASSERT_TRUE(preview && preview->GetGameObject().ActiveInHierarchy()) << "the area outlives the panel";
    for (float dx : {-11.0f, 0.0f}) {
        TouchPreview(dx);
        Step(4);
        EXPECT_FALSE(host->view->GetGameObject().ActiveSelf()) << dx;
    }
    gametest::ExpectNoErrors(game_->log);
}

}  // namespace
}  // namespace storagetest
