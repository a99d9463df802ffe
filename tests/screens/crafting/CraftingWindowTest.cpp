// The crafting windows on a headless engine: the layout window over a small
// catalogue, its result previews, notices, grid size and reference layout,
// the hand-over to a station, and crafting through the player's inventory.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/crafting/CraftInfo.h"
#include "game/crafting/CraftResourcesMissingEvent.h"
#include "game/crafting/CraftingProgressContainer.h"
#include "game/items/ItemEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/screens/crafting/CraftingWindowFixture.h"
#include "tests/screens/crafting/HomeBox.h"
#include "game/crafting/CraftingLayoutTrigger.h"
#include "screens/crafting/CraftingWindowLayoutUI.h"
#include "ui/general/PlayerManager.h"
#include "screens/crafting/InventoryCraftHints.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/items/storage/IHomeStorageBox.h"
#include "screens/inventory/slots/GameSlotUse.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/SlotDropRouter.h"
#include "ui/windows/UIWindow.h"

namespace craftingtest {
namespace {

// Collects what the bus announces so a test can compare it after the fact. Full-inventory signals
// are kept as text such as "Axe from Craft". Missing-ingredient events are kept as blueprint
// pointers, which tests compare by identity with what the catalogue returns.
class FullSignals : public platform::Object {
    HF_TYPE_BODY(FullSignals)
public:
    std::vector<std::string> seen;
    std::vector<const game::BlueprintEntity*> missing;
    void On(const game::InventoryFullSignal& e) { seen.push_back(e.ItemName + " from " + e.Source); }
    void OnMissing(const game::CraftResourcesMissingEvent& e) { missing.push_back(e.Blueprint); }
};
HF_TYPE(FullSignals, "Tests.Crafting.FullSignals", HF_BASES(platform::Object))

using game::inventory::HomeStorageInventory;

// Adds the two bus subscriptions to the window fixture. The destructor calls DestroyMade itself
// because the recorder is a member of this class and is gone before the base destructor runs. The
// base then calls DestroyMade again, which finds an empty list and only steps a frame.
class CraftingWindowTest : public CraftingWindowFixture {
protected:
    CraftingWindowTest() {
        bus.Subscribe<game::InventoryFullSignal>(&fullSignals, &FullSignals::On);
        bus.Subscribe<game::CraftResourcesMissingEvent>(&fullSignals, &FullSignals::OnMissing);
    }
    // The windows and stations go while the signals they may raise are still heard.
    ~CraftingWindowTest() override { DestroyMade(); }

    // Subscribed by address, so it has to outlive everything that can still raise one of the two
    // signals.
    FullSignals fullSignals;
};

// Recipe 1 yields one reward row and recipe 2 yields two, so the preview count follows the
// recognised recipe. A single nail in the reward slots brings the count to 0, while the recipe and
// its name are still shown.
TEST_F(CraftingWindowTest, ResultPreviewsWaitUntilTheWaitingResultIsTaken) {
    MakeBenchCatalog();
    struct Case {
        std::string name;
        std::vector<std::uint32_t> layout;  // planks per slot, then 1 stone when the second entry is 0
        bool resultWaiting;
        std::int32_t expectedBlueprint;
        int expectedPreviews;
    };
    const std::vector<Case> cases = {
        {"one result row", {3}, false, 1, 1},
        {"two result rows", {3, 0}, false, 2, 2},
        {"a result waits: the texts but no preview", {3}, true, 1, 0},
        {"a result waits, two rows", {3, 0}, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
        // Goes in before the window is shown and before the layout is filled, so the result is
        // already waiting when the recipe is recognised.
        if (c.resultWaiting) Put(window.RewardCollection(), 0, kNails, 1);
        window.Window()->Show();
        Put(window.LayoutCollection(), 0, kPlanks, c.layout[0]);
        // Only the length of the list decides this, not the value of the second entry: {3, 0} lays
        // 3 planks in slot 0 and one stone in slot 1. That covers recipe 2, which needs 2 planks
        // and 1 stone.
        if (c.layout.size() > 1) Put(window.LayoutCollection(), 1, kStone, 1);
        ASSERT_EQ(window.CurrentBlueprint(), catalog->GetBlueprint(c.expectedBlueprint));
        EXPECT_FALSE(window.NameText.Get()->text.empty());
        EXPECT_EQ(window.NameText.Get()->text, window.CurrentBlueprint()->GetNameLocalize());
        EXPECT_EQ(Previews(window), c.expectedPreviews);
        // Each case removes its own window so the next starts with a fresh one. The fixture's list
        // holds weak references, so its teardown skips windows already destroyed here.
        platform::Destroy(window.GetGameObject());
        Step();
    }
}

// The three windows differ only in name, so the name alone picks the text: "CraftingStandard"
// speaks of the inventories, the other two of the reward collection.
TEST_F(CraftingWindowTest, AFullRewardCollectionIsReportedWithTheTextOfTheWindowsKind) {
    MakeBenchCatalog();
    struct Case {
        std::string windowName;
        std::string expectedText;
    };
    // The escaped bytes belong to the localization key. A plain letter in their place makes a
    // different key, and TextOf gives the fallback text for any key without a translation. The
    // second escape ends at the "o", since that is no hexadecimal digit; a letter from a to f
    // there would be read as part of it.
    const std::vector<Case> cases = {
        {"CraftingStandard", TextOf("Inventory_Popup/IsFull_Inventories", "Inventories is full")},
        {"Workbench", TextOf("Inventory_Popup/IsFull_Reward\xD0\xA1ollection", "Reward collection is full")},
        {"StationLayout", TextOf("Inventory_Popup/IsFull_Reward\xD0\xA1ollection", "Reward collection is full")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowName);
        game::CraftingWindowLayoutUI& window = MakeWindow("Bench", c.windowName);
        // Both reward slots hold a full stack of stone: no room for the axe.
        Put(window.RewardCollection(), 0, kStone, 50);
        Put(window.RewardCollection(), 1, kStone, 50);
        // Three planks cover the two that the axe needs, so missing ingredients can't be the
        // reason for the refusal below.
        Put(window.LayoutCollection(), 0, kPlanks, 3);
        // The message object is shared by the cases. Emptying its parameters makes sure that those
        // read below were set by this case's check.
        world.langDatabase.collectionFull.SetParameters({});
        fullSignals.seen.clear();
        // Builds a job without starting it. The check below therefore judges one round of recipe 1
        // against exactly the reward and craft collections passed here.
        std::shared_ptr<game::CraftInfo> job = window.ProgressContainer()->CreateCraftInfo(
            nullptr, window.CurrentCategory(), catalog->GetBlueprint(1), 1, &window.GetRewardCollection(),
            &window.GetCraftCollection());
        EXPECT_FALSE(window.CanCraftBlueprint(*job, false));
        const std::vector<std::string>& shown = world.langDatabase.collectionFull.lastParameters();
        // Has to stop the test on a mismatch, because entries 0 and 2 are read by index right
        // after it.
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], "Axe");
        EXPECT_EQ(shown[2], c.expectedText);
        EXPECT_EQ(fullSignals.seen, std::vector<std::string>{"Axe from Craft"});
        platform::Destroy(window.GetGameObject());
        Step();
    }
}

// The slot count becomes rows times columns in both directions: "Bench" takes the grid from 4 to 3
// x 3 = 9, "Pair" takes it from 9 to 1 x 2 = 2.
TEST_F(CraftingWindowTest, TheGridTakesTheSizeOfTheCategory) {
    MakeBenchCatalog();
    struct Case {
        std::string category;
        std::uint32_t slotsBefore;
        std::uint32_t expectedSlots;
        std::string expectedLog;
    };
    const std::vector<Case> cases = {
        {"Bench", 4, 9, "Increasing crafting layout UI slot count"},
        {"Pair", 9, 2, "Decreasing crafting layout UI slot count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
        game::ItemCollectionBase& grid = window.LayoutCollection();
        // A new window still has its 4 configured slots here, although its category is "Bench".
        // The second case adds 9 - 4 = 5 so that there is something to shrink; the first case adds
        // none, which also keeps the unsigned subtraction from being reached with a larger size.
        if (grid.CollectionSize() < c.slotsBefore) grid.AddSlots(c.slotsBefore - grid.CollectionSize(), false);
        ASSERT_EQ(grid.CollectionSize(), c.slotsBefore);
        // Drops what was logged while the window was made, so the message looked for below can
        // only come from SetCategory.
        log.Clear();
        window.SetCategory(catalog->GetCategory(c.category));
        EXPECT_EQ(grid.CollectionSize(), c.expectedSlots);
        EXPECT_TRUE(Logged(c.expectedLog));
        platform::Destroy(window.GetGameObject());
        Step();
    }
}

// The layout is filled before the window is shown, and the slot is read after it. A reference
// layout keeps its axe only if the player holds one; an ordinary layout keeps it even when the bag
// has none.
TEST_F(CraftingWindowTest, AReferenceLayoutForgetsWhatThePlayerNoLongerHolds) {
    MakeBenchCatalog();
    struct Case {
        std::string name;
        bool reference;
        std::uint32_t axesHeld;
        bool expectKept;
    };
    const std::vector<Case> cases = {
        {"the axe was used up", true, 0, false},
        {"the player still holds one", true, 1, true},
        {"a layout of its own keeps its items", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::CraftingWindowLayoutUI& window = MakeWindow("Bench", "Workbench", c.reference);
        game::InventoryItemBase& referred = Put(window.LayoutCollection(), 0, kAxe, 1);
        if (c.axesHeld) Put(*bag, 0, kAxe, c.axesHeld);
        window.Window()->Show();
        const auto& slot = window.LayoutCollection().Items()[0];
        EXPECT_EQ(slot->item() != nullptr, c.expectKept);
        // A forgotten item has left the slot but still exists as an object, so the test disposes
        // of it. A kept one is still in the window's layout and is left alone.
        if (!c.expectKept) platform::Destroy(referred);
        platform::Destroy(window.GetGameObject());
        // The bag belongs to the fixture and lasts through all cases. Without this, the axe of the
        // second case would still be held in the third, which is meant to run with none. Ten is
        // more than any case puts in.
        bag->RemoveItem(kAxe, 10);
        Step();
    }
}

TEST_F(CraftingWindowTest, ACraftTakesTheLayoutsIngredientsAndStoresTheResult) {
    MakeBenchCatalog();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    window.Window()->Show();
    // With an empty layout no recipe is recognised, so the button logs a message and starts no
    // job.
    window.CraftClicked();
    EXPECT_TRUE(Logged("No blueprint selected, can't craft."));
    EXPECT_FALSE(window.ProgressContainer()->IsCrafting());

    // The stone lies before the planks, the reverse of the catalogue's rows, so recognition can't
    // depend on the order of the slots.
    Put(window.LayoutCollection(), 0, kStone, 1);
    Put(window.LayoutCollection(), 1, kPlanks, 3);
    ASSERT_EQ(window.CurrentBlueprint(), catalog->GetBlueprint(2));
    int succeeded = 0;
    window.AddCraftSucceededListener([&](game::CraftInfo&) { ++succeeded; });
    window.CraftClicked();
    EXPECT_TRUE(window.ProgressContainer()->IsCrafting());
    // A round lasts 0.05 seconds in this catalogue, and these frames are enough to finish it.
    Step(5);
    EXPECT_EQ(succeeded, 1);
    // Recipe 2 takes the stone and 2 of the 3 planks, which leaves "5x1" in slot 1. The nine
    // entries show that the grid has grown from 4 slots to the 3 x 3 of "Bench". The rewards are 4
    // nails and then 1 axe, in the order of the recipe's rows.
    EXPECT_EQ(Slots(window.LayoutCollection()), (std::vector<std::string>{"-", "5x1", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(Slots(window.RewardCollection()), (std::vector<std::string>{"9x4", "11x1"}));
}

TEST_F(CraftingWindowTest, AStationLendsItsContainerUntilTheWindowCloses) {
    MakeBenchCatalog();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    game::CraftingProgressContainer* own = window.ProgressContainer();
    // The container and the two collections below are locals, while the window lives until the
    // fixture's teardown. The window must therefore have let go of them before the test ends,
    // which CloseWindow brings about.
    game::CraftingProgressContainer station;
    auto ingredients = MakeCollection(9, "StationItems");
    auto rewards = MakeCollection(2, "StationRewards");
    int started = 0;
    // Registered on the window while it still has its own container. It hears the station's craft
    // later on, because the window passes on the events of whichever container it is bound to.
    window.AddCraftStartedListener([&](game::CraftInfo&) { ++started; });

    // The window is passed as the validator too, so the station's container asks the window
    // whether a craft is allowed. A station opened through its trigger names itself instead.
    window.ShowForStation(catalog->GetCategory("Bench"), &station, &window, ingredients.get(), rewards.get());
    EXPECT_EQ(window.ProgressContainer(), &station);
    EXPECT_EQ(station.Validator, &window);
    EXPECT_EQ(&window.GetCraftCollection(), ingredients.get());
    EXPECT_EQ(&window.GetRewardCollection(), rewards.get());
    EXPECT_EQ(ingredients->CollectionSize(), 9u);
    Put(*ingredients, 0, kPlanks, 2);
    // Started directly on the station's container, not with the window's button, so the count
    // below can only rise if the window listens to that container.
    EXPECT_TRUE(station.CraftItem(nullptr, window.CurrentCategory(), catalog->GetBlueprint(1), 1, rewards.get(),
                                  ingredients.get()));
    EXPECT_EQ(started, 1);

    window.CloseWindow();
    EXPECT_NE(window.ProgressContainer(), &station);
    // Closing gives the window a new container instead of the one it had before. A pointer taken
    // from ProgressContainer() must not be kept across a station's visit.
    EXPECT_NE(window.ProgressContainer(), own);
    EXPECT_EQ(&window.GetCraftCollection(), &window.LayoutCollection());
    EXPECT_FALSE(window.Window()->IsVisible());
    // The station's job goes on there; the window no longer hears it.
    station.CancelAllCrafts();
    EXPECT_TRUE(station.CraftItem(nullptr, window.CurrentCategory(), catalog->GetBlueprint(1), 1, rewards.get(),
                                  ingredients.get()));
    EXPECT_EQ(started, 1);
    station.CancelAllCrafts();
}

TEST_F(CraftingWindowTest, WithoutAStationTheIngredientsComeFromThePlayerAndTheHomeStorage) {
    MakeBenchCatalog();
    // At home: the catalogue stays over the scene load.
    platform::DontDestroyOnLoad(catalogObject);
    platform::SceneManager::RegisterBuilder("HomeLocation", -1, [](platform::Scene&) {});
    platform::SceneManager::LoadScene("HomeLocation");
    // Lets the scene load finish before the box and the window are made, so both belong to the new
    // scene.
    Step(3);
    HomeBox& box = platform::GameObject::Create("Box").AddComponent<HomeBox>();
    Put(*box.slots, 0, kPlanks, 3);
    // Comes after the planks are put in, so the home storage takes in the box with its contents.
    HomeStorageInventory::Existing()->RefreshBox(&box);
    Put(*bag, 0, kPlanks, 1);
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    // The null craft collection is what makes these jobs draw on the player's bag and the home
    // storage instead of a layout.
    auto job = [&](std::int32_t amount) {
        return window.ProgressContainer()->CreateCraftInfo(nullptr, window.CurrentCategory(), catalog->GetBlueprint(1),
                                                           amount, &window.RewardCollection(), nullptr);
    };
    // 1 in the bag and 3 at home: two rounds of 2 planks, not three.
    EXPECT_EQ(game::InventoryCraftHints::Instance()->GetCraftState(*job(2)), game::CraftCheckResult::Success);
    EXPECT_EQ(game::InventoryCraftHints::Instance()->GetCraftState(*job(3)), game::CraftCheckResult::NotEnoughResources);

    std::shared_ptr<game::CraftInfo> round = job(1);
    // One round needs 2 planks: 1 comes from the bag, which empties it, and 1 from the box. Of the
    // 4 planks, 2 remain, all at home.
    window.TakeRoundIngredients(*round);
    EXPECT_TRUE(round->RemovedItems);
    EXPECT_EQ(bag->GetItemCount(kPlanks) + box.slots->GetItemCount(kPlanks), 2u);
    EXPECT_EQ(bag->GetItemCount(kPlanks), 0u) << "the bag is drawn from first";

    // A job queued without a check takes its round through the home storage too.
    ASSERT_TRUE(window.ProgressContainer()->EnqueueUnchecked(job(1), false));
    EXPECT_EQ(box.slots->GetItemCount(kPlanks), 0u);
    window.ProgressContainer()->CancelAllCrafts();

    // Nothing left: a round takes nothing rather than part of its ingredients.
    Put(*bag, 0, kPlanks, 1);
    // Needs 2 planks where 1 is left, so RemovedItems stays false and that plank stays in the bag.
    // The trailing underscore is there because "short" is a C++ keyword.
    std::shared_ptr<game::CraftInfo> short_ = job(1);
    window.TakeRoundIngredients(*short_);
    EXPECT_FALSE(short_->RemovedItems);
    EXPECT_EQ(bag->GetItemCount(kPlanks), 1u);
}

// No case has planks, so both are refused. When the result wouldn't fit either, only the full
// signal goes out, so one refusal never raises both.
TEST_F(CraftingWindowTest, RefusedForMissingIngredientsTellsTheBusOnlyWhenTheResultWouldFit) {
    MakeBenchCatalog();
    struct Case {
        std::string name;
        bool rewardsFull;
        bool expectMissingEvent;
    };
    const std::vector<Case> cases = {
        {"no planks, room for the axe", false, true},
        {"no planks and no room: the full signal instead", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
        if (c.rewardsFull) {
            Put(window.RewardCollection(), 0, kStone, 50);
            Put(window.RewardCollection(), 1, kStone, 50);
        }
        // The recorder is shared by the cases, so both lists start empty and the counts below
        // belong to one check.
        fullSignals.missing.clear();
        fullSignals.seen.clear();
        auto job = window.ProgressContainer()->CreateCraftInfo(nullptr, window.CurrentCategory(),
                                                               catalog->GetBlueprint(1), 1,
                                                               &window.GetRewardCollection(),
                                                               &window.GetCraftCollection());
        EXPECT_FALSE(window.CanCraftBlueprint(*job, false));
        EXPECT_EQ(fullSignals.missing, c.expectMissingEvent
                                           ? std::vector<const game::BlueprintEntity*>{catalog->GetBlueprint(1)}
                                           : std::vector<const game::BlueprintEntity*>{});
        EXPECT_EQ(fullSignals.seen.size(), c.rewardsFull ? 1u : 0u);
        platform::Destroy(window.GetGameObject());
        Step();
    }
}

TEST_F(CraftingWindowTest, APlayersCurrencyChangeRepaintsTheSelectedBlueprint) {
    MakeBenchCatalog();
    platform::GameObject& managerObject = platform::GameObject::Create("Players");
    auto& players = managerObject.AddComponent<game::general::PlayerManager>();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    window.Window()->Show();
    Put(window.LayoutCollection(), 0, kPlanks, 3);
    ASSERT_EQ(window.CurrentBlueprint(), catalog->GetBlueprint(1));
    game::CurrencyDecorator gold;

    // A marker written straight into the label. If it is still there after a notification, nothing
    // was repainted; if the blueprint's name replaces it, a repaint took place.
    window.NameText.Get()->SetText("stale");
    bag->NotifyCurrencyChanged(0.0f, gold);
    EXPECT_EQ(window.NameText.Get()->text, "stale") << "no player yet: the bag is not followed";

    // Setting the current player makes the window follow the bag, even when the player passed is
    // null.
    players.SetCurrentPlayer(nullptr);
    players.SetCurrentPlayer(nullptr);  // a second change follows the bag once, not twice
    int repaints = 0;
    for (int i = 0; i < 2; ++i) {
        window.NameText.Get()->SetText("stale");
        bag->NotifyCurrencyChanged(0.0f, gold);
        repaints += window.NameText.Get()->text == catalog->GetBlueprint(1)->GetNameLocalize() ? 1 : 0;
    }
    EXPECT_EQ(repaints, 2);
    // Two repaints leave a single preview, so a repaint replaces the previews instead of adding to
    // them.
    EXPECT_EQ(Previews(window), 1);

    // Without a selection a change repaints nothing.
    window.LayoutCollection().Clear(true);
    ASSERT_EQ(window.CurrentBlueprint(), nullptr);
    // Set after the layout is cleared, so whatever clearing does to the label can't be mistaken
    // for a repaint by the notification.
    window.NameText.Get()->SetText("stale");
    bag->NotifyCurrencyChanged(0.0f, gold);
    EXPECT_EQ(window.NameText.Get()->text, "stale");
}

// A station lends its collections: the window shows the station's items,
// what the player changes there goes back, the station's own changes reach the
// window, and once it closes the window holds none of the station's items.
TEST_F(CraftingWindowTest, AStationsItemsGoToItsWindowAndComeBackWhenItCloses) {
    MakeBenchCatalog();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    // Made after the window, because a station looks for its window as it comes up and warns if
    // there is none.
    game::CraftingLayoutTrigger& station = MakeStation();
    game::ItemCollectionBase& data = station.craftingItemsCollection();
    game::InventoryItemBase& planks = Put(data, 0, kPlanks, 3);
    game::InventoryItemBase& nails = Put(station.rewardItemsCollection(), 0, kNails, 4);

    // False is the answer even though the window opens, and a station without a window gives the
    // same one. Whether it opened has to be read from the window or from IsWindowBound.
    EXPECT_FALSE(station.OnTriggerUsed(nullptr));
    ASSERT_TRUE(window.Window()->IsVisible());
    EXPECT_TRUE(station.IsWindowBound());
    EXPECT_EQ(window.ProgressContainer(), &station.ProgressContainer());
    EXPECT_EQ(station.ProgressContainer().Validator, &station);
    // The comparison is by address: the window shows the station's own item objects, not copies,
    // so a change to one is seen on both sides.
    EXPECT_EQ(window.LayoutCollection().Item(0u).item(), &planks);
    EXPECT_EQ(window.RewardCollection().Item(0u).item(), &nails);
    EXPECT_EQ(window.CurrentBlueprint(), catalog->GetBlueprint(1)) << "recognised from the station's items";

    // The player lays a stone into the window: it reaches the station, and the layout now shows recipe 2.
    game::InventoryItemBase& stone = Make(kStone, 1);
    ASSERT_TRUE(window.LayoutCollection().SetItem(1, &stone));
    EXPECT_EQ(data.Item(1u).item(), &stone);
    EXPECT_EQ(window.CurrentBlueprint(), catalog->GetBlueprint(2));
    // The player takes the nails out of the window's result slot.
    window.RewardCollection().Clear(true);
    EXPECT_EQ(station.rewardItemsCollection().Item(0u).item(), nullptr);
    // The station lets go of the stone itself: the window shows it no longer.
    ASSERT_TRUE(data.SetItem(1, nullptr));
    EXPECT_EQ(window.LayoutCollection().Item(1u).item(), nullptr);
    // The stone and the nails have left both collections by now, so the test destroys them itself.
    platform::Destroy(stone);
    platform::Destroy(nails);

    EXPECT_FALSE(station.OnTriggerUnUsed(nullptr));
    EXPECT_FALSE(window.Window()->IsVisible());
    EXPECT_FALSE(station.IsWindowBound());
    EXPECT_EQ(Slots(data)[0], "5x3");
    // An item names a single collection as its holder, so it isn't enough that the slot still
    // shows the planks: this link must lead back to the station as well.
    EXPECT_EQ(planks.ItemCollection, &data) << "the station's collection holds the planks again";
    for (const auto& slot : window.LayoutCollection().Items()) EXPECT_EQ(slot->item(), nullptr);
    for (const auto& slot : window.RewardCollection().Items()) EXPECT_EQ(slot->item(), nullptr);

    // Opened again and then destroyed while open: the window closes and keeps nothing of it.
    station.OnTriggerUsed(nullptr);
    ASSERT_TRUE(window.Window()->IsVisible());
    // The references taken from the station, such as its item collection, are not to be used from
    // here on. The checks that follow look at the window alone.
    platform::Destroy(station.GetGameObject());
    Step();
    EXPECT_FALSE(window.Window()->IsVisible());
    EXPECT_EQ(&window.GetCraftCollection(), &window.LayoutCollection());
    EXPECT_EQ(window.LayoutCollection().Item(0u).item(), nullptr);
    window.CraftClicked();  // reaches nothing of the station
    Step(3);
}

// A station that runs its own rounds (the workbench) takes the craft button
// while it has the window; the next station to open the window does not.
TEST_F(CraftingWindowTest, TheCraftButtonStaysWithTheStationThatHasTheWindow) {
    MakeBenchCatalog();
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    game::CraftingLayoutTrigger& first = MakeStation();
    game::CraftingLayoutTrigger& second = MakeStation("Station 2");
    Put(first.craftingItemsCollection(), 0, kPlanks, 3);
    Put(second.craftingItemsCollection(), 0, kPlanks, 3);
    std::vector<const game::BlueprintEntity*> firstCrafts;

    first.OnTriggerUsed(nullptr);
    // Set once the first station has the window, since the handler goes with that visit: when the
    // second station opens the window, the button no longer calls it.
    window.SetStationCraft([&](const game::BlueprintEntity* blueprint) { firstCrafts.push_back(blueprint); });
    window.CraftClicked();
    EXPECT_EQ(firstCrafts, std::vector<const game::BlueprintEntity*>{catalog->GetBlueprint(1)});
    EXPECT_FALSE(first.ProgressContainer().IsCrafting()) << "the station runs the round, not a job";

    // The second station opens the window without the first being closed, so this covers a direct
    // takeover.
    second.OnTriggerUsed(nullptr);
    window.CraftClicked();
    EXPECT_EQ(firstCrafts.size(), 1u);
    EXPECT_TRUE(second.ProgressContainer().IsCrafting()) << "a plain station crafts a job";
    second.ProgressContainer().CancelAllCrafts();
}

TEST_F(CraftingWindowTest, AStationWithoutALayoutWindowWarnsAndOpensNothing) {
    MakeBenchCatalog();
    game::CraftingLayoutTrigger& station = MakeStation();
    // Both warnings are logged while the station is being made, before anybody uses it.
    EXPECT_TRUE(Logged(game::CraftingLayoutTrigger::kNoWindowWarning));
    EXPECT_TRUE(Logged("Crafting trigger created but no CraftingStandardUI found in scene, or not set in managers."));
    EXPECT_FALSE(station.OnTriggerUsed(nullptr));
    EXPECT_FALSE(station.OnTriggerUnUsed(nullptr));
    EXPECT_EQ(station.window(), nullptr);
}

// A layout window is the bag's crafting window while it lives: an item used
// from the bag while it is shown goes onto its grid when one of its blueprints
// needs it; hidden, gone, or for an item nothing needs, the bag keeps it.
TEST_F(CraftingWindowTest, ItemsUsedFromTheBagGoOntoTheShownGridWhenABlueprintNeedsThem) {
    MakeBenchCatalog();
    // Gives the bag the name from the router's own constant, so using a slot doesn't depend on the
    // fixture's literal.
    bag->collectionName = game::inventory::SlotDropRouter::kBag;
    game::CraftingWindowLayoutUI& window = MakeWindow("Bench");
    game::inventory::GameWindows& windows = game::inventory::GameWindows::Current();
    // The window registers when it is made, before it is ever shown. Being registered therefore
    // doesn't mean being visible, as the first use below shows.
    ASSERT_EQ(windows.craftingLayout, &window);
    Put(*bag, 0, kPlanks, 3);
    Put(*bag, 1, kAxe, 1);
    const auto use = [&](std::uint32_t slot) { game::inventory::GameSlotUse::TriggerUse(windows, *bag, slot, [] {}); };

    use(0);  // hidden: not the window's
    EXPECT_EQ(Slots(window.LayoutCollection())[0], "-");
    window.Window()->Show();
    use(1);  // nothing on the bench needs an axe
    EXPECT_EQ(Slots(*bag)[1], "11x1");
    // The whole stack of 3 moves to the grid, not just the 2 planks that a recipe needs. The
    // earlier use while the window was hidden left the stack in the bag.
    use(0);
    EXPECT_EQ(Slots(*bag)[0], "-");
    EXPECT_EQ(Slots(window.LayoutCollection())[0], "5x3");

    platform::Destroy(window.GetGameObject());
    Step();
    EXPECT_EQ(windows.craftingLayout, nullptr);
}

} // namespace
} // namespace craftingtest
