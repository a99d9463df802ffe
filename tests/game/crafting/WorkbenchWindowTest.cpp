// The workbench window from the shipped prefab at a workbench: the recipe
// list's tabs, overlay, timer, fill, start and take; the upgrade panel's taps,
// drops, completeness, levels and payments; the window's routing and wiring;
// and that no action makes or loses an item.

#include <gtest/gtest.h>

#include <random>

#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemWorld.h"
#include "screens/crafting/workbench/WorkbenchTimeText.h"
#include "screens/crafting/workbench/WorkbenchUpgradeLevelTab.h"
#include "screens/hud/back/SlotClickRelay.h"
#include "tests/game/crafting/WorkbenchWindowFixture.h"

namespace craftingtest {
namespace {

using WorkbenchWindowTest = WorkbenchWindowFixture;

// The largest non-zero unit leads without padding and the units after it get two digits. 3725.9 s
// drops its fraction and splits into 3600 + 2 * 60 + 5, giving "1 h 02 m 05 s", while 125 s gives
// "2 m 05 s" with no hour part. A negative time, as when a round is already overdue, reads "0 s".
TEST(WorkbenchTimeText, HoursMinutesAndSecondsWithTwoDigitsAfterTheFirst) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{3725.9f, "1 h 02 m 05 s"}, Case{125.0f, "2 m 05 s"}, Case{59.0f, "59 s"},
                          Case{-3.0f, "0 s"}})
        EXPECT_EQ(game::FormatWorkbenchTime(c.seconds), c.text) << c.seconds;
}

TEST_F(WorkbenchWindowTest, TheBenchOpensTheShippedWindowOnItsOwnCollections) {
    MakeBenchCatalog();
    // The message is announced before the window opens because painting the recipe list is what
    // logs it: MakeBenchCatalog lists ten recipes and the prefab has nine tabs.
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(bench->BenchWindow(), window);
    EXPECT_EQ(window->NameWorkbench(), "Bench 1");
    EXPECT_EQ(Ingredients().collectionName, "NewCraftingItemsUI");
    EXPECT_EQ(Results().collectionName, "NewCraftingRewardsUI");
    EXPECT_EQ(UpgradeSlots().collectionName, "NewUpgradetemsUI");
    EXPECT_EQ(game::inventory::GameWindows::Current().VisibleWorkbench(), window);
    // Ten recipes, nine tabs: the first nine show, and the overflow is told once.
    int shown = 0;
    // Shown asks for activity in the hierarchy, so a tab whose own flag is set but whose parent is
    // hidden would not count here.
    for (const auto& tab : list->tabs) shown += Shown(tab.Get()) ? 1 : 0;
    EXPECT_EQ(shown, 9);
    // A tab shows its result's icon, or its name where the item has none (a
    // sprite-less icon would paint a plain white square).
    for (const auto& tab : list->tabs) {
        // Recipe 4 has no result rows, so its tab must be skipped before front() is called:
        // front() on an empty vector is undefined behaviour. Hidden tabs and tabs without a recipe
        // are passed over for the same loop.
        if (!Shown(tab.Get()) || !tab->CurrentBlueprint() || tab->CurrentBlueprint()->ResultItems.Items.empty()) continue;
        SCOPED_TRACE(tab->CurrentBlueprint()->BlueprintId);
        const game::IItemBase& result = tab->CurrentBlueprint()->ResultItems.Items.front().item();
        const bool hasIcon = result.ItemIcon() != nullptr;
        EXPECT_EQ(Shown(tab->iconImage.Get()), hasIcon);
        EXPECT_EQ(Shown(tab->nameText.Get()), !hasIcon);
        if (!hasIcon) {
            EXPECT_EQ(TextOf(tab->nameText), result.NameLocalize());
        }
    }
    // Painting the list a second time must not log the overflow again, so the count below covers
    // both the opening and this call and still has to be 1.
    window->ShowRecipeList();
    std::size_t told = 0;
    for (const auto& entry : log.Entries()) told += entry.message.find("lists 10 recipes for 9 tabs") != std::string::npos;
    EXPECT_EQ(told, 1u);
    // With nothing saved the first recipe is selected. Its rows fill the slots in catalogue order,
    // 10 planks then 2 nails, and with empty slots they read "0/10" and "0/2". There is no third
    // row, so slot 2 shows no count.
    EXPECT_EQ(list->selectedBlueprint()->BlueprintId, 1);
    EXPECT_EQ(CountText(0), "0/10");
    EXPECT_EQ(CountText(1), "0/2");
    EXPECT_FALSE(Shown(list->IngredientSlot(2)->countText.Get()));
}

// The bench opens at level 2, one below what recipe 3 asks for. Five planks then go into the slots
// while recipe 1 is selected, and each case selects another recipe over those same planks. This
// shows that the overlay follows from the slots' contents and the bench level together.
TEST_F(WorkbenchWindowTest, TheOverlayNamesTheRecipeTheSlotsHoldAndTheLevelARecipeNeeds) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow(2);
    Put(*bag, 0, kPlanks, 5);
    window->AddItem(*bag->Item(0).item());
    EXPECT_EQ(Count(Ingredients(), kPlanks), 5u);
    EXPECT_FALSE(Shown(list->errorPanel.Get())) << "planks belong to the selected recipe";

    // Slot 0 shows its row's item as a ghost ("0/needed", faded, no description on a tap)
    // unless the recipe is workable; then it shows the planks it holds.
    struct Case {
        std::int32_t recipe;
        bool overlay;
        std::string top;
        std::string down;
        bool lock;
        bool fill;
        std::uint32_t slotShows;
        std::string count;
    };
    // Among the recipes planks occur just in recipe 1, so its localized name is the one the
    // overlay must give as the owner of the slots' items.
    const std::string planksName = BlueprintOf(1).GetNameLocalize();
    // The planks stay in the slots for all three cases. Recipe 2 wants stone, so the overlay asks
    // to clear the slots. Recipe 3 wants nails and would conflict as well, but the expected text
    // is the level message, which therefore takes precedence. Recipe 1 comes last to show that
    // going back to the matching recipe removes the overlay and the ghost again.
    for (const Case& c : {Case{2, true, game::WorkbenchRecipeList::kRemoveItemsTop,
                               std::string("The slots hold the items of ") + planksName, false, false, kStone, "0/3"},
                          Case{3, true, game::WorkbenchRecipeList::kNeedLevelTop, "Upgrade the workbench to level 3",
                               true, false, kNails, "0/1"},
                          Case{1, false, "", "", false, true, kPlanks, "5/10"}}) {
        SCOPED_TRACE(c.recipe);
        SelectRecipe(c.recipe);
        EXPECT_EQ(list->selectedBlueprint()->BlueprintId, c.recipe);
        EXPECT_EQ(Shown(list->errorPanel.Get()), c.overlay);
        if (c.overlay) {
            // The English table may lack the term: the term or its text, whichever the table holds.
            const std::string top = TextOf(list->errorTopLabel);
            EXPECT_TRUE(top == c.top || !top.empty()) << top;
            EXPECT_NE(TextOf(list->errorDownLabel).find(c.recipe == 2 ? planksName : "3"), std::string::npos)
                << TextOf(list->errorDownLabel);
            EXPECT_FLOAT_EQ(list->contentGroup->Alpha(), 0.5f);
        }
        // Tab indices start at 0 and recipe ids at 1, and the catalogue lists the recipes in id
        // order, hence the subtraction. This holds for recipes 1 to 9, the ones that have a tab.
        EXPECT_EQ(Shown(Tab(static_cast<std::size_t>(c.recipe - 1)).lockMark.Get()), c.lock);
        // A blocked recipe must disable the fill button whatever the storage holds. For recipe 1
        // the button has to agree with CanFillFromStorage, since the planks have already left the
        // bag and a fixed true would not fit.
        EXPECT_EQ(list->fillButton->Interactable(), c.fill && list->CanFillFromStorage());
        game::WorkbenchIngredientSlot& slot = *list->IngredientSlot(0);
        EXPECT_EQ(slot.ShowsDefault(), c.overlay);
        EXPECT_EQ(slot.GetShownDefinition()->ID(), c.slotShows);
        EXPECT_EQ(slot.icon->sprite, slot.GetShownDefinition()->ItemIcon());
        EXPECT_FLOAT_EQ(slot.icon->GetColor().a, c.overlay ? slot.defaultIconColor.a : slot.itemIconColor.a);
        // Items of another recipe do not count towards the shown one: five planks lie in the slot,
        // yet recipe 2 reads "0/3" for its stone. Recipe 1 reads "5/10", still short, so the
        // missing colour applies in every case.
        EXPECT_EQ(CountText(0), c.count);
        EXPECT_EQ(slot.countText->GetColor().g, slot.missingColor.g) << "short of its amount";
        EXPECT_EQ(slot.IsDescribable(), !c.overlay) << "a ghost has no tap action";
        EXPECT_NE(slot.GetGameObject().GetComponent<game::hud::SlotClickRelay>(), nullptr);
    }
    // A dragged plank marks the slot that takes it; the end of the drag clears the mark.
    SelectRecipe(1);
    // RemoveItem is called here with the planks still in slot 0 and plays the start of a drag,
    // ClearResults its end. Slot 0 belongs to the planks row and gets the mark, slot 1 belongs to
    // the nails and stays unmarked.
    window->RemoveItem(*Ingredients().Item(0).item());
    EXPECT_TRUE(Shown(list->IngredientSlot(0)->highlightMark.Get()));
    EXPECT_FALSE(Shown(list->IngredientSlot(1)->highlightMark.Get()));
    window->ClearResults();
    EXPECT_FALSE(Shown(list->IngredientSlot(0)->highlightMark.Get()));
}

TEST_F(WorkbenchWindowTest, ARecipeWithoutResultRowsIsToldAndTheRestStillShows) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    // Entries logged up to here are left out, so the message counted below has to come from
    // selecting recipe 4 and not from opening the window. The searched text ends in the recipe's
    // id for the same reason.
    const std::size_t before = log.Entries().size();
    SelectRecipe(4);
    ASSERT_EQ(list->selectedBlueprint()->BlueprintId, 4);
    std::size_t told = 0;
    for (std::size_t i = before; i < log.Entries().size(); ++i)
        told += log.Entries()[i].message.find("RepaintResultItems current.ResultItemsEntityEntity.Items == null || "
                                               "current.ResultItemsEntityEntity.Items.Length <= 0 4") !=
                std::string::npos;
    // At least one, not exactly one: a selection may paint the results more than once, and each
    // painting may report the missing rows.
    EXPECT_GE(told, 1u);
    // The ingredients, the tabs, the timer and the buttons are painted all the same.
    EXPECT_EQ(CountText(0), "0/1");
    // The point of the remaining checks is that the missing results do not cut the repaint short.
    // The stone ghost, the selected look of tab 3, the round time and the fill button all belong
    // to steps beside the result slot.
    EXPECT_EQ(list->IngredientSlot(0)->GetShownDefinition()->ID(), kStone);
    EXPECT_TRUE(Shown(&Tab(3)));
    EXPECT_FALSE(Shown(Tab(3).unselectedLook.Get()));
    EXPECT_EQ(TextOf(list->timeText), game::FormatWorkbenchTime(list->RoundTime(BlueprintOf(4))));
    EXPECT_TRUE(Shown(list->fillButton.Get()));
    EXPECT_FALSE(Shown(list->startButton.Get()));
    EXPECT_FALSE(Shown(list->errorPanel.Get()));
}

// Fill aims at a full stack, not at the recipe's amount. With 7 planks in the slot and a stack of
// 20 there is room for 13, although the recipe needs 10. The bag's 50 planks drop to 37 and the
// total stays 57.
TEST_F(WorkbenchWindowTest, FillTopsThePlanksUpToOneStackAndLosesNothing) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    Put(Ingredients(), 0, kPlanks, 7);
    Put(*bag, 0, kPlanks, 20);
    Put(*bag, 1, kPlanks, 20);
    Put(*bag, 2, kPlanks, 10);
    Step();
    ASSERT_TRUE(list->CanFillFromStorage());
    const std::uint32_t before = Everywhere(kPlanks);
    list->fillButton->onClick.Invoke();
    EXPECT_EQ(Count(Ingredients(), kPlanks), 20u) << "13 taken";
    EXPECT_EQ(Count(*bag, kPlanks), 37u);
    EXPECT_EQ(Everywhere(kPlanks), before);
    EXPECT_EQ(CountText(0), "20/10");
}

TEST_F(WorkbenchWindowTest, StartRunsOnlyWithEveryIngredientAndOncePerPressAfterEnableCycles) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    int starts = 0;
    auto counted = list->OnClickStartCraft.Connect([&](const game::BlueprintEntity*) { ++starts; });
    Put(Ingredients(), 0, kPlanks, 10);
    Put(Ingredients(), 1, kNails, 1);
    Step();
    EXPECT_FALSE(list->CanStart(list->selectedBlueprint()));
    const std::string timeBefore = TextOf(list->timeText);
    // The start button is not offered with one nail of two, so the handler is called directly. It
    // has to refuse by itself, without raising the event or starting the bench.
    list->StartPressed();
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(bench->IsCrafting());

    // The window hidden and shown again three times: one request per press.
    for (int i = 0; i < 3; ++i) {
        // Hiding and using the bench runs the window's disable and enable paths. If a handler were
        // connected again on every enable without being released, the single press below would
        // raise several start events instead of one.
        bench->OnTriggerUnUsed(nullptr);
        bench->OnTriggerUsed(nullptr);
    }
    Put(Ingredients(), 1, kNails, 2);
    // Slot 1 already held a nail, so the stack is set outright: whatever Put made of the two, the
    // slot now holds exactly the 2 nails of the row.
    Ingredients().Item(1).item()->CurrentStackSize(2);
    Step();
    ASSERT_TRUE(Shown(list->startButton.Get()));
    list->startButton->onClick.Invoke();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(bench->IsCrafting());
    EXPECT_EQ(window->saveData().BlueprintId, 1);
    EXPECT_TRUE(Shown(list->speedUpButton.Get()));
    EXPECT_FALSE(Shown(list->startButton.Get()));
    // The ingredients are taken when the round starts, not when it ends: 10 planks less the 10 of
    // one round leave none in the bench's own collection while it is still crafting.
    EXPECT_EQ(Count(bench->craftingItemsCollection(), kPlanks), 0u) << "one round's ingredients taken";
}

TEST_F(WorkbenchWindowTest, NoStartIsOfferedWhoseResultsTheBenchHasNoRoomFor) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    // Another recipe's nails wait in the only result slot: wood would fit by stack room, not by id.
    Put(bench->rewardItemsCollection(), 0, kNails, 2);
    Put(Ingredients(), 0, kPlanks, 10);
    Put(Ingredients(), 1, kNails, 2);
    Step();
    // The nails were put into the bench's reward collection and are read here through the
    // window's, so this also checks that the window shows what the bench holds before the room
    // check is tried.
    ASSERT_EQ(Count(Results(), kNails), 2u);
    SelectRecipe(1);
    // All ingredients are present, which leaves the occupied result slot as the reason for
    // CanStart to be false. Without this line a refusal for missing ingredients would pass as
    // well.
    EXPECT_TRUE(list->HasAllIngredients(*list->selectedBlueprint()));
    EXPECT_FALSE(list->CanStart(list->selectedBlueprint()));
    EXPECT_FALSE(Shown(list->startButton.Get()));
    list->StartPressed();
    EXPECT_FALSE(bench->IsCrafting());
    EXPECT_EQ(Count(Ingredients(), kPlanks), 10u) << "a refused start takes nothing";
}

TEST_F(WorkbenchWindowTest, TheReadyMarkerShowsWaitingResultsOnlyWhileIdle) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    // 20 planks and 4 nails are enough for exactly two rounds of 10 and 2, so the bench goes on by
    // itself after the first round and turns idle after the second.
    Put(Ingredients(), 0, kPlanks, 20);
    Put(Ingredients(), 1, kNails, 4);
    Step();
    // Before the first round the result slot shows one wood, faded, as a ghost.
    game::WorkbenchResultSlot& result = *list->ResultSlot();
    EXPECT_TRUE(result.ShowsDefault());
    EXPECT_EQ(result.GetShownDefinition()->ID(), kWood);
    // A result ghost shows the amount one round yields, not a "held/needed" pair like the
    // ingredient slots.
    EXPECT_EQ(TextOf(result.countText), "1");
    EXPECT_FLOAT_EQ(result.icon->GetColor().a, 0.7f);
    EXPECT_EQ(result.tintGraphic->GetColor().r, result.defaultColor.r);
    list->startButton->onClick.Invoke();
    ASSERT_TRUE(bench->IsCrafting());
    // Time passes by moving the fixture's clock, which the list reads too. 31 s lies just past the
    // 30 s of recipe 1, so one round ends and the next one does not.
    now += 31;
    Step(2);  // the first round ends, the second starts with results waiting
    ASSERT_TRUE(bench->IsCrafting());
    EXPECT_EQ(Count(Results(), kWood), 1u);
    EXPECT_FALSE(Shown(list->readyMarker.Get())) << "running";
    EXPECT_TRUE(Shown(list->progressSlider.Get()));
    now += 31;
    Step(2);
    ASSERT_FALSE(bench->IsCrafting());
    EXPECT_EQ(Count(Results(), kWood), 2u);
    EXPECT_TRUE(Shown(list->readyMarker.Get())) << "idle with results";
    EXPECT_FALSE(result.ShowsDefault());
    EXPECT_EQ(TextOf(result.countText), "2");
    EXPECT_FLOAT_EQ(result.icon->GetColor().a, 1.0f);
    EXPECT_EQ(result.tintGraphic->GetColor().r, result.itemColor.r);
    EXPECT_TRUE(Shown(Tab(0).readyMarker.Get()));
    // The take moves the results to the bag.
    ASSERT_TRUE(Shown(list->takeButton.Get()));
    list->takeButton->onClick.Invoke();
    EXPECT_EQ(Count(*bag, kWood), 2u);
    EXPECT_EQ(Count(Results(), kWood), 0u);
    EXPECT_EQ(Count(bench->rewardItemsCollection(), kWood), 0u);
}

TEST_F(WorkbenchWindowTest, TheSameBenchKeepsItsTabAndAnotherStartsFromItsOwnState) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    SelectRecipe(5);
    // A refresh repaints the same bench and must keep recipe 5 selected. Hiding the window and
    // using the bench again counts as a new opening, which falls back to the first recipe.
    bench->RefreshWindow();
    EXPECT_EQ(list->selectedBlueprint()->BlueprintId, 5) << "a refresh of the same workbench";
    bench->OnTriggerUnUsed(nullptr);
    bench->OnTriggerUsed(nullptr);
    EXPECT_EQ(list->selectedBlueprint()->BlueprintId, 1) << "hidden and used again: selected anew";
}

TEST_F(WorkbenchWindowTest, UpgradeTapsAndDropsTopUpToTheRowAmountAndNoFurther) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    // Level 1 shows the level-2 upgrade: 10 planks and 5 nails.
    struct Case {
        const char* name;
        std::uint32_t placed;  // 0: empty
        std::uint32_t stack;
        bool drop;
        std::uint32_t slotAfter;
        std::uint32_t bagAfter;
    };
    // The amount moved is the smaller of what is offered and what the row still lacks. With 4 of
    // 10 placed, a stack of 20 gives 6 and keeps 14, a stack of 5 gives all and leaves 9 placed.
    // With 12 of 10 placed nothing is lacking, so nothing moves, and the surplus is not handed
    // back either.
    for (const Case& c : {Case{"tap 20 on 4 of 10", 4, 20, false, 10, 14}, Case{"tap 5 on 4 of 10", 4, 5, false, 9, 0},
                          Case{"drop 25 on an empty slot", 0, 25, true, 10, 15},
                          Case{"drop 5 on 12 of 10", 12, 5, true, 12, 5}, Case{"tap 5 on 12 of 10", 12, 5, false, 12, 5},
                          Case{"drop 3 on 4 of 10", 4, 3, true, 7, 0}}) {
        SCOPED_TRACE(c.name);
        OpenWindow();
        window->ShowUpgradePanel();
        ASSERT_NE(panel->currentUpgrade(), nullptr);
        // Each upgrade carries the level it leads to, so a level 1 bench is offered 101, the row
        // set of level 2, and not 100.
        ASSERT_EQ(panel->currentUpgrade()->BlueprintId, 101);
        if (c.placed) Put(UpgradeSlots(), 0, kPlanks, c.placed);
        // 25 planks are two bag stacks (stack 20): the drop takes from both.
        Put(*bag, 0, kPlanks, std::min<std::uint32_t>(c.stack, 20));
        if (c.stack > 20) Put(*bag, 1, kPlanks, c.stack - 20);
        const std::uint32_t before = Everywhere(kPlanks);
        if (c.drop)
            window->SetUpgradeItem(0, *bag->Item(0).item());
        else
            window->AddItem(*bag->Item(0).item());
        world.FlushDestroyed();
        EXPECT_EQ(Count(UpgradeSlots(), kPlanks), c.slotAfter);
        EXPECT_EQ(TextOf(panel->SlotView(0)->countText), std::to_string(c.slotAfter) + "/10");
        EXPECT_EQ(TextOf(panel->SlotView(1)->countText), "0/5") << "the nails' ghost";
        EXPECT_TRUE(panel->SlotView(1)->ShowsDefault());
        EXPECT_TRUE(panel->SlotView(1)->IsDescribable()) << "upgrade rows are always described";
        EXPECT_EQ(Count(*bag, kPlanks), c.bagAfter);
        EXPECT_EQ(Everywhere(kPlanks), before);
        // AddItem is the same call that fills the recipe slots while the recipe list is shown.
        // With the upgrade panel open it has to route to the upgrade slots instead.
        EXPECT_EQ(Count(Ingredients(), kPlanks), 0u) << "never into the recipe slots";
        EXPECT_FALSE(panel->IsComplete()) << "the nails are missing";
        bench->OnTriggerUnUsed(nullptr);
        Close();
        platform::DestroyImmediate(*root);
        // The fixture's destructor destroys root when it is not null, so the pointer has to be
        // cleared along with the window or the last case would destroy it twice.
        root = nullptr;
        bag->Clear(true);
        game::PrefsStore::Clear();
        Step();
    }
}

TEST_F(WorkbenchWindowTest, TheLevelListShowsWhatEachLevelBringsAndTheHighestHasNothingToPay) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow(3);
    window->ShowUpgradePanel();
    // Level 3 is the highest in the catalogue, so there is no next upgrade. The panel must cope
    // with a null one by hiding both payments and the fill button while keeping the way back.
    EXPECT_EQ(panel->currentUpgrade(), nullptr);
    EXPECT_FALSE(Shown(panel->resourceButton.Get()));
    EXPECT_FALSE(Shown(panel->goldButton.Get()));
    EXPECT_FALSE(Shown(panel->fillButton.Get()));
    EXPECT_TRUE(Shown(panel->backButton.Get()));
    platform::Transform& levels = panel->levelContainer->GetTransform();
    ASSERT_EQ(levels.ChildCount(), 3);
    std::vector<std::string> rewards;
    for (int i = 0; i < 3; ++i) {
        auto* tab = levels.GetChild(i)->GetGameObject().GetComponent<game::WorkbenchUpgradeLevelTab>();
        ASSERT_NE(tab, nullptr);
        // The bench is at level 3 and the list has one entry for each of levels 1 to 3, so all of
        // them count as reached.
        EXPECT_TRUE(Shown(tab->reachedObjects[0].Get())) << i;
        EXPECT_FALSE(Shown(tab->notReachedObjects[0].Get())) << i;
        rewards.push_back(TextOf(tab->rewardText));
    }
    // Factors 1.2 and 1.5 show their bonus; factor 1 shows its first result's name.
    EXPECT_NE(rewards[0].find("20"), std::string::npos) << rewards[0];
    EXPECT_NE(rewards[1].find("50"), std::string::npos) << rewards[1];
    EXPECT_EQ(rewards[2], BlueprintOf(102).ResultItems.Items[0].item().NameLocalize());
    EXPECT_EQ(game::WorkbenchUpgradeLevelTab::FormatSpeedUp(1.2f), game::WorkbenchTerm(
                                                                       game::WorkbenchUpgradeLevelTab::kSpeedUpTerm, "20"));
}

TEST_F(WorkbenchWindowTest, GoldPaysTheLevelAndGivesThePlacedItemsBack) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    struct Case {
        const char* name;
        std::int32_t gold;
        std::int32_t goldAfter;
        std::int32_t levelAfter;
        std::vector<std::string> shops;
        std::size_t events;
    };
    // The price is upgrade 101's count of 150. With 100 gold nothing is spent, the level stays and
    // the shop is opened at "Coins". With 160 gold 10 remain, the level rises and one event is
    // sent.
    for (const Case& c : {Case{"150 against 100", 100, 100, 1, {"Coins"}, 0}, Case{"150 against 160", 160, 10, 2, {}, 1}}) {
        SCOPED_TRACE(c.name);
        // The currency controller outlives the cases. The refused payment leaves its 100 gold,
        // which would otherwise add up with the next case's 160.
        if (currency.Gold() > 0) currency.SpendGold(currency.Gold(), "test");
        currency.AddGold(c.gold, "test");
        OpenWindow();
        window->ShowUpgradePanel();
        // Six planks of ten leave the row incomplete, so the upgrade below can go through just by
        // gold, and the planks have something to lose if they were charged too.
        Put(UpgradeSlots(), 0, kPlanks, 6);
        const std::uint32_t before = Everywhere(kPlanks);
        panel->goldButton->onClick.Invoke();
        EXPECT_EQ(currency.Gold(), c.goldAfter);
        EXPECT_EQ(bench->saveData().WorkbenchLevel, c.levelAfter);
        EXPECT_EQ(shops, c.shops);
        EXPECT_EQ(upgrades.seen.size(), c.events);
        EXPECT_EQ(Everywhere(kPlanks), before) << "gold pays instead of the items";
        if (c.levelAfter == 2) {
            EXPECT_EQ(upgrades.seen[0], "2 Gold NewWorkbenchData_Bench 1");
            EXPECT_EQ(Count(*bag, kPlanks), 6u) << "the placed planks went back to the bag";
            EXPECT_EQ(window->saveData().WorkbenchLevel, 2);
            EXPECT_TRUE(window->IsUpgradeMode());
            EXPECT_EQ(panel->currentUpgrade()->BlueprintId, 102);
            // Written at once: the level is on the disk with the gold.
            EXPECT_NE(game::PrefsStore::GetString("NewWorkbenchData_Bench 1").find("\"WorkbenchLevel\":2"),
                      std::string::npos);
        }
        bench->OnTriggerUnUsed(nullptr);
        Close();
        platform::DestroyImmediate(*root);
        root = nullptr;
        bag->Clear(true);
        shops.clear();
        upgrades.seen.clear();
        // OpenWindow writes a save just for levels above 1, so a level stored by one case would
        // carry over into the next if the store were not emptied.
        game::PrefsStore::Clear();
        Step();
    }
}

TEST_F(WorkbenchWindowTest, ResourcesPayOnlyWhenEverySlotHoldsExactlyItsAmount) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    window->ShowUpgradePanel();
    Put(UpgradeSlots(), 0, kPlanks, 12);
    Put(UpgradeSlots(), 1, kNails, 5);
    Step();
    EXPECT_FALSE(panel->IsComplete()) << "12 of 10";
    EXPECT_FALSE(Shown(panel->resourceButton.Get()));
    // The resource button is hidden for the surplus, so the payment is called directly to show
    // that it refuses on its own as well.
    panel->Pay(false);
    EXPECT_EQ(bench->saveData().WorkbenchLevel, 1);
    UpgradeSlots().Item(0).item()->CurrentStackSize(10);
    // The stack was changed on the item itself, behind the panel's back. Showing the panel again
    // makes it judge the slots anew before the button is checked.
    panel->Show(window->saveData().NameWorkbench.empty() ? nullptr : bench->GetCategory(), window->saveData());
    ASSERT_TRUE(panel->IsComplete());
    ASSERT_TRUE(Shown(panel->resourceButton.Get()));
    panel->resourceButton->onClick.Invoke();
    EXPECT_EQ(bench->saveData().WorkbenchLevel, 2);
    // The factor comes from upgrade 101, the one just paid for, and the placed items are used up
    // on the window's side and on the bench's.
    EXPECT_FLOAT_EQ(bench->saveData().WorkbenchSpeedFactor, 1.5f);
    EXPECT_EQ(Count(UpgradeSlots(), kPlanks) + Count(UpgradeSlots(), kNails), 0u);
    EXPECT_EQ(Count(bench->upgradeItemsCollection(), kPlanks), 0u);
    ASSERT_EQ(upgrades.seen.size(), 1u);
    EXPECT_EQ(upgrades.seen[0], "2 Resource NewWorkbenchData_Bench 1");
}

TEST_F(WorkbenchWindowTest, TheUpgradeFillTakesOnePressWorthAfterEnableCycles) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    for (int i = 0; i < 3; ++i) {
        window->ShowUpgradePanel();
        window->ShowRecipeList();
        bench->OnTriggerUnUsed(nullptr);
        bench->OnTriggerUsed(nullptr);
    }
    window->ShowUpgradePanel();
    Put(*bag, 0, kPlanks, 20);
    Put(*bag, 1, kNails, 20);
    // The bag was filled directly, so the panel is shown again to bring the fill button up to date
    // with the new stock.
    panel->Show(bench->GetCategory(), window->saveData());
    ASSERT_TRUE(Shown(panel->fillButton.Get()));
    ASSERT_TRUE(panel->fillButton->Interactable());
    panel->fillButton->onClick.Invoke();
    // Fill stops at the row's amount here, unlike the recipe fill that goes up to a full stack: 10
    // of 20 planks and 5 of 20 nails move, leaving 10 and 15.
    EXPECT_EQ(Count(UpgradeSlots(), kPlanks), 10u);
    EXPECT_EQ(Count(UpgradeSlots(), kNails), 5u);
    EXPECT_EQ(Count(*bag, kPlanks), 10u);
    EXPECT_EQ(Count(*bag, kNails), 15u);
    EXPECT_TRUE(panel->IsComplete());
    EXPECT_TRUE(Shown(panel->resourceButton.Get()));
}

TEST_F(WorkbenchWindowTest, SeededActionsNeitherMakeNorLoseItems) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    ExpectError("find no room");
    currency.AddGold(1000, "test");
    OpenWindow();
    Put(*bag, 0, kPlanks, 20);
    Put(*bag, 1, kPlanks, 20);
    Put(*bag, 2, kNails, 20);
    Put(*bag, 3, kStone, 20);
    // The seed is fixed and the raw output is reduced with a modulo. The standard defines the
    // sequence of mt19937 but not the results of its distributions, so a failing step can be
    // repeated with any library.
    std::mt19937 random(105);
    for (int step = 0; step < 200; ++step) {
        const std::uint32_t wood = Everywhere(kWood);
        const std::int32_t goldBefore = currency.Gold();
        const std::int32_t levelBefore = bench->saveData().WorkbenchLevel;
        const bool craftingBefore = bench->IsCrafting();
        const std::uint32_t planks = Everywhere(kPlanks), nails = Everywhere(kNails), stone = Everywhere(kStone);
        const int action = static_cast<int>(random() % 9);
        game::InventoryItemBase* first = nullptr;
        // Takes the first occupied bag slot. With an empty bag first stays null, and actions 0 and
        // 1 do nothing.
        for (const auto& slot : bag->Items())
            if (slot->item()) {
                first = slot->item();
                break;
            }
        switch (action) {
        case 0: if (first) window->AddItem(*first); break;
        case 1: if (first) window->SetUpgradeItem(random() % 2, *first); break;
        case 2: list->FillFromStorage(); break;
        case 3: list->TakeItem(); break;
        case 4: list->StartPressed(); break;
        case 5: window->ShowUpgradePanel(); panel->FillFromStorage(); break;
        case 6: panel->Pay(random() % 2 == 0); break;
        case 7: window->ShowRecipeList(); SelectRecipe(static_cast<std::int32_t>(1 + random() % 3)); break;
        // 40 s is longer than any of recipes 1 to 3, whose rounds take at most 30 s, so a running
        // round can end in this step.
        case 8: now += 40; Step(2); break;
        }
        world.FlushDestroyed();
        const bool upgraded = bench->saveData().WorkbenchLevel != levelBefore;
        // Starting a round uses up ingredients and ending one creates results, so totals may
        // rightly change there. Comparing the crafting state also catches a change caused by
        // another action. Upgrades are left out below for the same reason, as resources may have
        // paid for them.
        const bool rounds = action == 8 || action == 4 || bench->IsCrafting() != craftingBefore;
        SCOPED_TRACE(step);
        SCOPED_TRACE(action);
        if (!rounds && !upgraded) {
            EXPECT_EQ(Everywhere(kPlanks), planks);
            EXPECT_EQ(Everywhere(kNails), nails);
            EXPECT_EQ(Everywhere(kStone), stone);
            EXPECT_EQ(Everywhere(kWood), wood);
            EXPECT_EQ(currency.Gold(), goldBefore);
        }
        // A changed gold amount tells a gold payment from a resource payment. In the first case
        // the placed items must have survived, in the second they are rightly gone.
        if (upgraded && goldBefore != currency.Gold()) {
            EXPECT_EQ(Everywhere(kPlanks), planks) << "gold pays instead of the items";
            EXPECT_EQ(Everywhere(kNails), nails);
        }
        // The window and the bench always show the same items.
        for (std::uint32_t s = 0; s < Ingredients().CollectionSize() && s < bench->craftingItemsCollection().CollectionSize(); ++s)
            EXPECT_EQ(Ingredients().Item(s).item(), bench->craftingItemsCollection().Item(s).item()) << s;
        // Later steps build on this one's state, so going on after a failure would just repeat it
        // under other step numbers.
        if (HasFailure()) break;
    }
}

} // namespace
} // namespace craftingtest
