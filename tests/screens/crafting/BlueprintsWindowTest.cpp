// The hero's crafting window on the shipped home: level locks, learning for
// blueprint points (exactly the price spent, a refused learn changing
// nothing), recipes free of points, found-only recipes appearing once found,
// offers taking the detail area, the last choice kept across openings, and a
// craft of several rounds taking its ingredients and giving its results.
// The amount field and the scroll position are checked as tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/NamedEventRegistry.h"
#include "framework/events/EventManager.h"
#include "game/building/window/IBuildingCraftingWindow.h"
#include "game/core/events/GameEvents.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "platform/engine/ObjectApi.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/items/ItemWorld.h"
#include "game/monetisation/offers/OfferEntity.h"
#include "game/monetisation/offers/OfferRows.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/dialogs/NoticeMessageUI.h"
#include "screens/inventory/dialogs/NoticeUI.h"
#include "screens/shop/offers/OfferPlacementController.h"
#include "screens/shop/offers/OfferPopupView.h"
#include "tests/game/ShippedHome.h"
#include "tests/screens/crafting/HomeBox.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/TutorialTargetMarker.h"
#include "ui/general/UiPressReporter.h"
#include "ui/windows/WindowEvents.h"
#include "ui/windows/UIWindow.h"

namespace craftingwindowtest {
namespace {

// Blueprint ids in the shipped catalog. The levels and prices beside them are what the tests'
// tables are built on, so a change to the shipped recipes has to be carried over here.
enum : std::int32_t {
    kLockpick = 105,     // level 6, 4 points
    kSpear = 201,        // level 2, 1 point, 4 wood
    kTable = 130,        // level 3, 20 points, 4 planks and 2 nails
    kWoodTable = 131,    // level 4, no points, 10 wood
    kGasMask = 132,      // found only
    kRepairKit = 133,    // found only, level 5
    kChest = 530,        // furniture
    kKnife = 110,        // level 2, no points, 2 metal scrap and 1 wood
};
// Item ids are a separate number space from blueprint ids: recipe 131 (kWoodTable) gives item 128
// (kTableItem).
enum : std::uint32_t { kWood = 21, kTableItem = 128 };

// The selected-recipe values the ad placements hear, and the windows closed.
class BusRecorder : public platform::Object {
    HF_TYPE_BODY(BusRecorder)
public:
    std::vector<game::PlacementValueEvent> placements;
    std::vector<std::string> closed;
    std::vector<std::string> opened;
    std::vector<std::string> triggers;
    void OnOpened(const game::WindowOpenedEvent& e) { opened.push_back(e.WindowId); }
    // Name and value are joined into one string, so a trigger sent with an empty value is kept as
    // "name=" and can be compared like the others.
    void OnTrigger(const game::events::TriggerPair& e) { triggers.push_back(e.TriggerName() + "=" + e.TriggerValue()); }
    // Other kinds of placement value travel as the same event, so they are dropped here and the
    // tests see selections only.
    void OnPlacement(const game::PlacementValueEvent& e) {
        if (e.Type == game::PlacementValueType::SelectItemEvent) placements.push_back(e);
    }
    void OnClosed(const game::WindowEvent& e) { closed.push_back(e.WindowId); }
};
HF_TYPE(BusRecorder, "Tests.Crafting.BlueprintsBusRecorder", HF_BASES(platform::Object))

class BlueprintsWindowTest : public gametest::ShippedHome {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use both
    // pointers without checking them again.
    void SetUp() override {
        ShippedHome::SetUp();
        window = game::BlueprintsWindow::Instance();
        manager = game::GameManager::Instance();
        ASSERT_TRUE(window && manager);
    }

    // The tests call this before Open, so the window reads the level as it opens. The test of a
    // level gained while the window is open calls SetLevel itself, with true.
    void AtLevel(std::int32_t level) { manager->Experience().SetLevel(level, false); }
    // AddPoints takes a difference, so the wanted balance is turned into one: from 15 held,
    // WithPoints(25) adds 10, and a balance that is too high gives a negative amount.
    void WithPoints(std::int32_t points) { manager->Currency().AddPoints(points - manager->Currency().Points()); }
    // Showing is followed by one frame, so the checks see the window after it has had a step to
    // settle. Close does the same.
    void Open() {
        window->Window()->Show();
        game_->Engine().Step();
    }
    void Close() {
        window->Window()->Hide();
        game_->Engine().Step();
    }
    // Null means that the recipe is not listed, which several tests check for. Rows are pooled and
    // may be drawn for another recipe at the next opening, so look a row up again rather than keep
    // its pointer.
    game::InventoryCraftingBlueprintUI* Row(std::int32_t id) {
        for (auto* row : window->Rows())
            if (row->Blueprint() && row->Blueprint()->BlueprintId == id) return row;
        return nullptr;
    }
    // The player taps the recipe's row.
    void Tap(std::int32_t id) {
        game::InventoryCraftingBlueprintUI* row = Row(id);
        // A fatal assertion leaves only the function it stands in: if the row is missing, Tap
        // returns and the calling test goes on with the selection it had.
        ASSERT_NE(row, nullptr) << id;
        row->button->onClick.Invoke();
    }
    // A button that is not set counts as hidden. ActiveSelf looks at the button's own switch and
    // not at its parents, so the answer does not depend on whether the page around it is showing.
    bool Shown(const platform::WeakRef<platform::Button>& button) {
        return button.Get() && button->GetGameObject().ActiveSelf();
    }
    bool LockShown() { return window->LevelLockPanel.Get() && window->LevelLockPanel->ActiveSelf(); }
    // Reads the current inventory on each call. Most checks compare the result with a count taken
    // earlier in the same test.
    std::uint32_t Held(std::uint32_t item) { return game::InventoryManager::Current()->GetItemCount(item, false); }

    framework::EventManager* Bus() { return game::ItemWorld::Current()->EventBus(); }
    // A stack straight into a slot of the box, which the home storage then recounts.
    void PutInBox(craftingtest::HomeBox& box, std::uint32_t slot, std::uint32_t id, std::uint32_t stack) {
        game::InventoryItemBase& item = game::ItemController::Controller()->InstantiateItemView(id);
        item.CurrentStackSize(stack);
        // SetItem can refuse the slot, and without this check a refusal would only show up later
        // as a wrong total.
        ASSERT_TRUE(box.slots->SetItem(slot, &item));
        game::inventory::HomeStorageInventory::Existing()->RefreshBox(&box);
    }

    game::BlueprintsWindow* window = nullptr;
    game::GameManager* manager = nullptr;
};

TEST_F(BlueprintsWindowTest, TheListHoldsTheKnownHeroRecipesByLevelThenId) {
    Open();
    // An empty list would pass the absence checks and the ordering loop without testing anything.
    ASSERT_FALSE(window->Rows().empty());
    EXPECT_EQ(Row(101), nullptr) << "a recipe the player does not know is not listed";
    EXPECT_EQ(Row(kGasMask), nullptr) << "a found-only recipe waits until it is found";
    EXPECT_NE(Row(kSpear), nullptr);
    // Neighbours are compared strictly: a lower level first, then a lower id within the same
    // level. Two neighbouring rows for the same recipe would fail too, since neither its level nor
    // its id is less than itself.
    for (std::size_t i = 1; i < window->Rows().size(); ++i) {
        const auto* a = window->Rows()[i - 1]->Blueprint();
        const auto* b = window->Rows()[i]->Blueprint();
        EXPECT_TRUE(a->AccessLevel() < b->AccessLevel() ||
                    (a->AccessLevel() == b->AccessLevel() && a->BlueprintId < b->BlueprintId))
            << a->BlueprintId << " before " << b->BlueprintId;
    }
    // A clothes recipe is in both hero lists: one row.
    int jackets = 0;
    // The comparison adds 1 for each row that shows recipe 119, so a second row for it would give
    // 2.
    for (auto* row : window->Rows()) jackets += row->Blueprint()->BlueprintId == 119;
    EXPECT_EQ(jackets, 1);
}

TEST_F(BlueprintsWindowTest, TheDetailFollowsLevelAndPrice) {
    struct Case {
        const char* name;
        std::int32_t blueprint;
        std::int32_t level;
        bool lock, learn, craft;
    };
    // The level bound is inclusive: kTable at level 3 and kWoodTable at level 4 are both open. No
    // ingredients are handed out either, so the craft button is expected to show on level and
    // price alone.
    const std::vector<Case> cases = {
        {"a level 5 recipe at level 3 is locked", kRepairKit, 3, true, false, false},
        {"a recipe priced in points waits to be learned", kTable, 3, false, true, false},
        {"a recipe without a price is craftable at its level", kWoodTable, 4, false, false, true},
        {"the same recipe below its level is locked", kWoodTable, 2, true, false, false},
    };
    // The repair kit is listed only once found, so without this the first case would have no row
    // to tap.
    manager->Blueprints().AddFound(kRepairKit);
    for (const Case& c : cases) {
        AtLevel(c.level);
        Open();
        Tap(c.blueprint);
        EXPECT_EQ(LockShown(), c.lock) << c.name;
        EXPECT_EQ(Shown(window->LearnButton), c.learn) << c.name;
        EXPECT_EQ(Shown(window->CraftButton), c.craft) << c.name;
        if (c.lock) {
            // The lock's label has to contain the level the recipe needs, not the player's: 5 for
            // the repair kit and 4 for the wood table.
            EXPECT_NE(window->LevelLockLabel->GetText().find(std::to_string(c.blueprint == kRepairKit ? 5 : 4)),
                      std::string::npos)
                << c.name;
        }
        // Closing lets the next case set its level and have it read by a fresh opening.
        Close();
    }
    AtLevel(3);
    Open();
    // A level-locked row's icon is black at 0.4.
    ASSERT_NE(Row(kLockpick), nullptr);
    // The lockpick needs level 6, so at level 3 its row is still listed but its icon is dimmed.
    const platform::Color icon = Row(kLockpick)->icon->GetColor();
    EXPECT_EQ(icon.r, 0.0f);
    EXPECT_FLOAT_EQ(icon.a, 0.4f);
}

TEST_F(BlueprintsWindowTest, LearningSpendsExactlyThePriceAndARefusalChangesNothing) {
    AtLevel(3);
    int raised = 0;
    platform::GameObject& listener = platform::GameObject::Create("Listener");
    // The counter is raised by the press that learns the recipe and not by the refused one, so it
    // must end at 1 after two presses.
    game::NamedEventRegistry::StartListening(game::BlueprintsWindow::kNotLearnedEvent, listener, [&] { ++raised; });
    struct Case {
        std::int32_t points;
        bool learned;
        std::int32_t left;
    };
    // The cases share one player, so their order matters. 15 points are short of the price of 20
    // and stay 15; then 25 - 20 leaves 5. The other way round, the recipe would already be learned
    // and the refusal would find no learn button.
    for (const Case c : {Case{15, false, 15}, Case{25, true, 5}}) {
        WithPoints(c.points);
        Open();
        Tap(kTable);
        ASSERT_TRUE(Shown(window->LearnButton)) << c.points;
        EXPECT_EQ(window->PointsPriceLabel->GetText(), "20");
        window->LearnButton->onClick.Invoke();
        EXPECT_EQ(manager->Currency().Points(), c.left) << c.points;
        // Learned recipes are kept under the id written as text, hence the conversion before the
        // lookup.
        EXPECT_EQ(manager->Blueprints().LearnedBlueprints().count(std::to_string(kTable)) != 0, c.learned);
        EXPECT_EQ(Shown(window->CraftButton), c.learned) << c.points;
        // The label is read straight after the press, with no frame between, so the window has to
        // repaint its balance within the click itself.
        EXPECT_EQ(window->PointsLabel->GetText(), std::to_string(c.left));
        Close();
    }
    EXPECT_EQ(raised, 1) << "only the learn that went through is announced";
    // Learned, the recipe stays craftable at the next opening; nothing more is spent.
    Open();
    Tap(kTable);
    EXPECT_TRUE(Shown(window->CraftButton));
    EXPECT_FALSE(Shown(window->LearnButton));
    EXPECT_EQ(manager->Currency().Points(), 5);
    // The callback holds a reference to the local counter, so it has to be taken off before the
    // test returns.
    game::NamedEventRegistry::StopListening(game::BlueprintsWindow::kNotLearnedEvent, listener);
}

TEST_F(BlueprintsWindowTest, AFoundRecipeAppearsAtTheNextOpening) {
    Open();
    EXPECT_EQ(Row(kGasMask), nullptr);
    Close();
    // Finding it asks the window to rebuild its list.
    manager->Blueprints().AddFound(kGasMask);
    // The window is closed at this point: finding a recipe only marks the lists as stale, and the
    // next Open rebuilds them.
    EXPECT_TRUE(window->ListsStale());
    Open();
    ASSERT_NE(Row(kGasMask), nullptr);
    // Found recipes are also kept as a group of their own, so the row has to appear both in Rows
    // and here.
    const auto found = window->ActiveFoundRows();
    EXPECT_NE(std::find(found.begin(), found.end(), Row(kGasMask)), found.end()) << "drawn from the found-row template";
}

TEST_F(BlueprintsWindowTest, TheLastChoiceIsKeptAndOffersTakeTheDetail) {
    AtLevel(4);
    Open();
    Tap(kWoodTable);
    Close();
    Open();
    ASSERT_NE(window->CurrentBlueprint(), nullptr);
    // The choice survives because its id is kept in the player's blueprint records, where later
    // checks read it through SelectedBlueprintId.
    EXPECT_EQ(window->CurrentBlueprint()->BlueprintId, kWoodTable) << "the window reopens on the last choice";

    // Called directly with the count the offers area would report, so this test needs no real
    // offer.
    window->OnOffersCountChanged(1);
    EXPECT_TRUE(window->OffersObject->ActiveSelf());
    EXPECT_EQ(window->CurrentBlueprint(), nullptr) << "an offer holds the detail area";
    // The kept choice is cleared to -1 as well, which is why the wood table does not come back
    // when the offer goes and the first row is taken instead.
    EXPECT_EQ(manager->Blueprints().SelectedBlueprintId(), -1);
    // A rewarded free craft with nothing selected does nothing.
    const std::uint32_t tables = Held(kTableItem);
    window->OnFreeCraftReward(1.0f, true);
    // 120 frames of 0.25 s make 30 s, longer than the wood table's 20 s round, so a craft started
    // by mistake would have finished and changed the count.
    game_->Engine().StepFrames(120, 0.25f);
    EXPECT_EQ(Held(kTableItem), tables);

    window->OnOffersCountChanged(0);
    EXPECT_FALSE(window->OffersObject->ActiveSelf());
    ASSERT_NE(window->CurrentBlueprint(), nullptr);
    EXPECT_EQ(window->CurrentBlueprint(), window->Rows().front()->Blueprint()) << "the first row takes the page";
    game_->log.Clear();
}

// The window's own offers area is a craft placement: an offer shown there
// hides the detail page and the area comes up in its place (the area does not
// sit inside the page it replaces); when the offer goes the detail returns on
// the first row. The shipped craft offer (the bunker gear) is off, so the test
// hands the area that offer itself.
TEST_F(BlueprintsWindowTest, ACraftOfferTakesTheDetailsPlaceUntilItGoes) {
    game::shop::OfferPlacementController* placement = window->OfferPlacement.Get();
    ASSERT_NE(placement, nullptr) << "the window holds its offers area";
    EXPECT_EQ(placement->Id(), game::OfferPlacementId::CraftPlacement);
    game::OffersConfig row;
    row.IsOn = true;
    row.OfferId = 12;
    row.RewardId = 15;
    row.PlacementId = "6";
    row.LableText = "Offers/BunkerGear_Label";
    row.ViewPrefab = "BunkerGearOffer";
    // The entity lives on this test's stack while the area shows it, so RemoveOffer has to come
    // before the end of the scope.
    game::OfferEntity bunkerGear(row, nullptr, {});
    AtLevel(4);
    Open();
    Tap(kWoodTable);
    game_->Engine().StepFrames(2);
    ASSERT_TRUE(placement->IsBound()) << "the area registers once the window first opens";
    EXPECT_TRUE(window->BlueprintPage->GetGameObject().ActiveInHierarchy());
    // ActiveInHierarchy also takes the parents into account, unlike ActiveSelf, so these checks
    // tell whether each area can really be seen.
    EXPECT_FALSE(window->OffersObject->ActiveInHierarchy());

    placement->AddOffer(bunkerGear, false);
    game_->Engine().Step();
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(placement->Views().size(), 1u);
    EXPECT_EQ(window->OfferCount(), 1) << "the area's count reaches the window";
    EXPECT_TRUE(window->OffersObject->ActiveInHierarchy());
    EXPECT_TRUE(placement->Views().front()->GetGameObject().ActiveInHierarchy()) << "the popup shows";
    EXPECT_FALSE(window->BlueprintPage->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(window->CurrentBlueprint(), nullptr);

    // An offer is added as an entity but removed by its id. The view is given a few frames to go
    // before the checks.
    placement->RemoveOffer(bunkerGear.OfferId());
    game_->Engine().StepFrames(3);
    EXPECT_TRUE(placement->Views().empty());
    EXPECT_EQ(window->OfferCount(), 0);
    EXPECT_FALSE(window->OffersObject->ActiveInHierarchy());
    EXPECT_TRUE(window->BlueprintPage->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(window->CurrentBlueprint(), nullptr);
    EXPECT_EQ(window->CurrentBlueprint(), window->Rows().front()->Blueprint()) << "the first row takes the page";
}

TEST_F(BlueprintsWindowTest, AKeptChoiceNamingNoRecipeStartsAtTheFirstRow) {
    // Set before opening, because the kept id is looked up as the window opens.
    manager->Blueprints().SetSelectedBlueprintId(99999);
    Open();
    ASSERT_FALSE(window->Rows().empty());
    EXPECT_EQ(window->CurrentBlueprint(), window->Rows().front()->Blueprint());
    // The fallback is also written back, so the id that names no recipe does not stay in the
    // player's records.
    EXPECT_EQ(manager->Blueprints().SelectedBlueprintId(), window->Rows().front()->Blueprint()->BlueprintId);
}

TEST_F(BlueprintsWindowTest, ACraftOfSeveralRoundsTakesAndGivesPerRound) {
    AtLevel(4);
    // 25 wood covers two rounds of 10 and leaves too little for a third, which the colour check at
    // the end depends on.
    game::InventoryManager::Current()->AddItem(kWood, "Test", 25);
    const std::uint32_t wood = Held(kWood);
    const std::uint32_t tables = Held(kTableItem);
    Open();
    Tap(kWoodTable);
    // What the bag holds against the ten wood the table needs.
    const auto needs = window->ActiveRequirements();
    ASSERT_EQ(needs.size(), 1u);
    // The label sets what is held against the need of a single round. It is built from the counted
    // wood, so the text holds whatever the bag started with.
    EXPECT_EQ(needs[0]->amountText->GetText(), std::to_string(wood) + "/10");
    // The amount is typed as a player would type it, and the craft button reads it from the field.
    window->AmountInput->SetText("2");
    window->CraftButton->onClick.Invoke();
    ASSERT_NE(window->ProgressContainer(), nullptr);
    EXPECT_TRUE(window->ProgressContainer()->IsCrafting());
    // Two rounds of 20 s.
    game_->Engine().StepFrames(200, 0.25f);
    // 200 frames of 0.25 s make 50 s, enough for the 40 s that two rounds take. Each round takes
    // 10 wood and gives one table: 20 wood gone, two tables gained.
    EXPECT_EQ(Held(kWood), wood - 20);
    EXPECT_EQ(Held(kTableItem), tables + 2);
    // The requirement view follows the bag.
    EXPECT_EQ(window->ActiveRequirements()[0]->amountText->GetText(), std::to_string(wood - 20) + "/10");
    // With 5 of the added 25 wood left, the need of 10 is no longer met, so the label turns to the
    // missing colour. Only the green channel is compared.
    EXPECT_EQ(window->ActiveRequirements()[0]->amountText->GetColor().g, window->MissingColor.g);
}

// The home's notice list names what the player crafted, and what was cancelled.
TEST_F(BlueprintsWindowTest, ACraftShowsTheCraftedNoticeAndACancelTheCancelledOne) {
    AtLevel(4);
    // 20 wood pays for exactly two single rounds: one that finishes and one that is started and
    // then cancelled.
    game::InventoryManager::Current()->AddItem(kWood, "Test", 20);
    game::inventory::NoticeUI* notices = game::inventory::NoticeUI::instance();
    ASSERT_NE(notices, nullptr);
    // Reads the newest row at each call. With no notices it gives an empty string, so a missing
    // notice fails the comparison instead of reading past the end.
    const auto lastNotice = [notices] {
        const auto rows = notices->Messages();
        return rows.empty() ? std::string() : rows.back()->message.Get()->GetText();
    };
    Open();
    Tap(kWoodTable);
    const std::string table = window->CurrentBlueprint()->GetName();
    ASSERT_FALSE(table.empty());
    window->CraftButton->onClick.Invoke();
    ASSERT_TRUE(window->ProgressContainer()->IsCrafting());
    // 25 s of game time, past the 20 s round, so the craft has ended and its notice is the last
    // one.
    game_->Engine().StepFrames(100, 0.25f);
    EXPECT_EQ(lastNotice(), table + " crafted");

    window->CraftButton->onClick.Invoke();
    // Only 2 s go by, well inside the 20 s round, so there is still a running craft to cancel.
    game_->Engine().StepFrames(8, 0.25f);
    ASSERT_TRUE(window->ProgressContainer()->IsCrafting());
    window->ProgressContainer()->CancelActiveCraft();
    game_->Engine().Step();
    EXPECT_EQ(lastNotice(), "Crafting " + table + " cancelled");
}

TEST_F(BlueprintsWindowTest, TheAmountFieldReadsWholeNumbersWithinBounds) {
    Open();
    // The bounds are 1 and 999. Text that is not a whole number falls back to 1, so "12a" is not
    // read as 12, and a number too large for 32 bits still ends at 999 instead of wrapping round.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"7", "7"}, {"", "1"}, {"-", "1"}, {"12a", "1"}, {"0", "1"}, {"5000", "999"},
        {"99999999999", "999"}, {"-3", "1"},
    };
    for (const auto& [typed, kept] : cases) {
        window->AmountInput->SetText(typed);
        // The amount is read while the field still holds the raw text, so GetCraftAmount has to
        // apply the bounds by itself. ClampCraftAmount then writes the same value back into the
        // field.
        EXPECT_EQ(window->GetCraftAmount(), std::stoi(kept)) << "\"" << typed << "\"";
        window->ClampCraftAmount();
        EXPECT_EQ(window->AmountInput->GetText(), kept) << "\"" << typed << "\"";
    }
}

TEST_F(BlueprintsWindowTest, TheBuildingWindowOpensItOnFurnitureThePlayerDoesNotOwn) {
    // The building window finds the scene's one crafting window for unowned furniture.
    const auto found = platform::FindObjectsOfType<game::IBuildingCraftingWindow>(true);
    // The building window works with whichever crafting window it finds, so a second one in the
    // scene would leave the choice open.
    ASSERT_EQ(found.size(), 1u);
    // The search gives an interface pointer, so it is cast back to the concrete class before being
    // compared with the window itself.
    EXPECT_EQ(dynamic_cast<game::BlueprintsWindow*>(found.front()), window);
    const game::BlueprintEntity* chest = game::BlueprintCatalog::Instance()->GetBlueprint(kChest);
    ASSERT_NE(chest, nullptr);
    // The window is shown first, then told the recipe, then asked to open on it. The recipe has to
    // be handed over before OnWindowRequested for the page to land on the chest.
    found.front()->CraftingWindow()->Show();
    found.front()->OnBlueprintRequested(*chest);
    found.front()->OnWindowRequested();
    game_->Engine().Step();
    EXPECT_TRUE(window->IsShown());
    ASSERT_EQ(window->CurrentBlueprint(), chest);
    EXPECT_EQ(manager->Blueprints().SelectedBlueprintId(), kChest);
    EXPECT_TRUE(Shown(window->CraftButton));
    // The page draws one requirement view for each ingredient of the recipe.
    EXPECT_EQ(window->ActiveRequirements().size(), chest->RequiredItems.Items.size());
}

TEST_F(BlueprintsWindowTest, AStandardListShowsOnlyKnownRecipesAndStartsAtOneRound) {
    Open();
    // Any amount other than 1 would do: it shows that choosing a category puts the field back to
    // one round.
    window->AmountInput->SetText("12");
    const game::ICraftingCategory* hero = game::BlueprintCatalog::Instance()->GetCategory("Hero");
    ASSERT_NE(hero, nullptr);
    std::size_t known = 0;
    for (const auto* blueprint : hero->Blueprints().Entities) known += blueprint->Config().PlayerLearnedBlueprint;
    // If the player knew the whole category, the row count would match even with no filtering at
    // all.
    ASSERT_LT(known, hero->Blueprints().Entities.size()) << "the hero list holds recipes the player does not know";
    // The qualified name calls the base class's own SetCategory, passing by any override in
    // BlueprintsWindow, so the standard list is tested by itself.
    window->CraftingWindowStandardUI::SetCategory(hero);
    EXPECT_EQ(window->ActiveRows().size(), known);
    EXPECT_EQ(window->AmountInput->GetText(), "1");
    EXPECT_EQ(window->CategoryTitleText->GetText(), hero->NameLocalize());
}

TEST_F(BlueprintsWindowTest, TheAdPlacementsHearTheSelectedRecipeFromLevelThree) {
    BusRecorder heard;
    Bus()->Subscribe<game::PlacementValueEvent>(&heard, &BusRecorder::OnPlacement);
    // Active: a recipe ready to craft whose result fits in the bag.
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t blueprint;
        bool published, active;
    };
    // The knife needs only level 2, so in the first case it is the level 3 threshold of the
    // placements, and not a level lock, that keeps them silent.
    const std::vector<Case> cases = {
        {"at level 2 the placements hear nothing", 2, kKnife, false, false},
        {"at level 3 a recipe free of points is active", 3, kKnife, true, true},
        {"at level 3 a recipe still to be learned is not", 3, kTable, true, false},
    };
    for (const Case& c : cases) {
        AtLevel(c.level);
        Open();
        // Cleared after opening, so that only what the tap publishes is judged.
        heard.placements.clear();
        Tap(c.blueprint);
        if (!c.published) {
            EXPECT_TRUE(heard.placements.empty()) << c.name;
        } else {
            ASSERT_FALSE(heard.placements.empty()) << c.name;
            // The event carries the blueprint id as a float, hence the cast. The last event is the
            // one that counts, should a tap publish several.
            EXPECT_EQ(heard.placements.back().Value, static_cast<float>(c.blueprint)) << c.name;
            EXPECT_EQ(heard.placements.back().Active, c.active) << c.name;
        }
        Close();
    }
    // The recorder is a local, so it has to leave the bus before the test returns.
    Bus()->Unsubscribe<game::PlacementValueEvent>(&heard, &BusRecorder::OnPlacement);
}

TEST_F(BlueprintsWindowTest, ARequirementCountsTheBagAndTheHomeStorageTogether) {
    AtLevel(4);
    // The label is compared with fixed text further down, so this test relies on the bag starting
    // with no wood.
    game::InventoryManager::Current()->AddItem(kWood, "Test", 3);
    craftingtest::HomeBox& box = platform::GameObject::Create("Box").AddComponent<craftingtest::HomeBox>();
    PutInBox(box, 0, kWood, 1);
    Open();
    Tap(kWoodTable);
    const auto needs = window->ActiveRequirements();
    ASSERT_EQ(needs.size(), 1u);
    EXPECT_EQ(needs[0]->amountText->GetText(), "4/10") << "3 in the bag and 1 at home";
    // 4 of 10 is short, so the missing colour is used.
    EXPECT_EQ(needs[0]->amountText->GetColor().g, window->MissingColor.g);
    // Six more in the box: enough, in the enough colour.
    PutInBox(box, 1, kWood, 6);
    // The box was filled by hand, so the page is asked to repaint. 3 in the bag plus 1 and 6 in
    // the box make exactly 10, and meeting the need exactly counts as enough.
    window->RepaintBlueprint(window->CurrentBlueprint());
    ASSERT_EQ(window->ActiveRequirements().size(), 1u);
    EXPECT_EQ(window->ActiveRequirements()[0]->amountText->GetText(), "10/10");
    EXPECT_EQ(window->ActiveRequirements()[0]->amountText->GetColor().g, window->EnoughColor.g);
    // The box was added to the home by this test, so it is taken out again at the end.
    platform::Destroy(box.GetGameObject());
}

TEST_F(BlueprintsWindowTest, RowsAndControlsCarryTheirTutorialMarkers) {
    Open();
    ASSERT_NE(Row(kSpear), nullptr);
    // Each row is marked with its result's name and reports its presses under it.
    const std::string spearKey = "Craft/Receipt_" + Row(kSpear)->Blueprint()->GetName();
    auto* marker = Row(kSpear)->GetGameObject().GetComponent<game::general::TutorialTargetMarker>();
    auto* reporter = Row(kSpear)->GetGameObject().GetComponent<game::general::UiPressReporter>();
    ASSERT_TRUE(marker && reporter);
    EXPECT_EQ(marker->Key(), spearKey);
    // Marker and reporter have to carry the same key, or the tutorial would point at one name
    // while the press is reported under another.
    EXPECT_EQ(reporter->key, spearKey);
    // The craft button is the tutorial's craft target and reports its presses.
    auto* craft = window->CraftButton->GetGameObject().GetComponent<game::general::TutorialTargetMarker>();
    ASSERT_NE(craft, nullptr);
    EXPECT_EQ(craft->Key(), "Craft/CraftButton");
    ASSERT_NE(window->CraftButton->GetGameObject().GetComponent<game::general::UiPressReporter>(), nullptr);
    EXPECT_EQ(window->CraftButton->GetGameObject().GetComponent<game::general::UiPressReporter>()->key,
              "Craft/CraftButton");
    // A pooled row drawn again for another recipe takes that recipe's key.
    manager->Blueprints().AddFound(kGasMask);
    Close();
    Open();
    // The whole list is checked, not just the new row: with one more recipe in the order, a pooled
    // row may now show another recipe, and a key left from its last use would be wrong.
    for (auto* row : window->Rows()) {
        auto* rowMarker = row->GetGameObject().GetComponent<game::general::TutorialTargetMarker>();
        ASSERT_NE(rowMarker, nullptr) << row->Blueprint()->BlueprintId;
        EXPECT_EQ(rowMarker->Key(), "Craft/Receipt_" + row->Blueprint()->GetName());
    }
}

TEST_F(BlueprintsWindowTest, OpeningMovesTheNoticesAboveTheWindowAndClosingTellsTheBusOnce) {
    BusRecorder heard;
    // Subscribed before the window opens, so the count at the end covers the opening as well as
    // the closing.
    Bus()->Subscribe<game::WindowEvent>(&heard, &BusRecorder::OnClosed);
    ASSERT_NE(window->BuyPointsButton.Get(), nullptr);
    ASSERT_NE(window->CategoryPage.Get(), nullptr);
    ASSERT_NE(window->BlueprintPage.Get(), nullptr);
    game::inventory::NoticeUI* notices = game::inventory::NoticeUI::instance();
    ASSERT_NE(notices, nullptr);
    Open();
    EXPECT_TRUE(window->CategoryPage->IsVisible() && window->BlueprintPage->IsVisible())
        << "list and detail show together";
    EXPECT_TRUE(window->BlueprintRowsContainer->GetGameObject().ActiveInHierarchy());
    // While the window is open, the notice list stands 45 above the window's anchor in world
    // position. After closing it is checked by its anchored position, where 45 is its own resting
    // height.
    EXPECT_NEAR(notices->GetTransform().Position().y, window->NoticeAnchor->Position().y + 45.0f, 1e-3f);
    Close();
    const auto* rect = notices->GetGameObject().GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_EQ(rect->anchoredPosition.y, 45.0f) << "back in its own place";
    // The count is taken for this window's id alone, so events of other windows do not disturb it.
    EXPECT_EQ(std::count(heard.closed.begin(), heard.closed.end(), window->WindowId), 1);
    Bus()->Unsubscribe<game::WindowEvent>(&heard, &BusRecorder::OnClosed);
}

TEST_F(BlueprintsWindowTest, AStatChangeWhileOpenRepaintsTheLocks) {
    // The wood table needs level 4, so level 3 starts it locked, one level short.
    AtLevel(3);
    Open();
    Tap(kWoodTable);
    EXPECT_TRUE(LockShown());
    // The level reached with the window open: the lock goes without reopening.
    manager->Experience().SetLevel(4, true);
    game_->Engine().Step();
    EXPECT_FALSE(LockShown());
    EXPECT_TRUE(Shown(window->CraftButton));
}

TEST_F(BlueprintsWindowTest, TheTutorialHearsTheShownRecipeAndWhetherItCanBeMade) {
    BusRecorder heard;
    Bus()->Subscribe<game::events::TriggerPair>(&heard, &BusRecorder::OnTrigger);
    AtLevel(4);
    // Taken from the catalog rather than written out, because the trigger carries the recipe's
    // name and not its id.
    const std::string table = game::BlueprintCatalog::Instance()->GetBlueprint(kWoodTable)->GetName();
    struct Case {
        const char* name;
        std::uint32_t wood;
        const char* canCraft;
    };
    // The bag is shared between the cases, so the one without wood has to come first. Ten wood is
    // exactly the price of one table and is already enough.
    for (const Case& c : {Case{"without the wood", 0, "False"}, Case{"with ten wood", 10, "True"}}) {
        if (c.wood) game::InventoryManager::Current()->AddItem(kWood, "Test", c.wood);
        Open();
        // In the second case the window reopens on the wood table by itself. Clearing here means
        // that the tap on an already chosen recipe has to send both values again.
        heard.triggers.clear();
        Tap(kWoodTable);
        // The trigger's name is matched letter for letter, with the spelling the window sends.
        EXPECT_NE(std::find(heard.triggers.begin(), heard.triggers.end(),
                            std::string("can_craft_selected_reciept=") + c.canCraft),
                  heard.triggers.end())
            << c.name;
        EXPECT_NE(std::find(heard.triggers.begin(), heard.triggers.end(), "craft_receipt_active=" + table),
                  heard.triggers.end())
            << c.name;
        Close();
    }
    // An offer takes the page: no recipe shows.
    Open();
    heard.triggers.clear();
    window->OnOffersCountChanged(1);
    // The whole list is compared: exactly these two triggers, in this order, with an empty name
    // standing for no recipe.
    EXPECT_EQ(heard.triggers,
              (std::vector<std::string>{"can_craft_selected_reciept=False", "craft_receipt_active="}));
    // Takes the offer away again, so the page gets its recipe back before the test ends.
    window->OnOffersCountChanged(0);
    Bus()->Unsubscribe<game::events::TriggerPair>(&heard, &BusRecorder::OnTrigger);
}

TEST_F(BlueprintsWindowTest, TheBuyPointsButtonOpensTheCoinsShopInPlaceOfTheWindow) {
    BusRecorder heard;
    Bus()->Subscribe<game::WindowOpenedEvent>(&heard, &BusRecorder::OnOpened);
    Open();
    ASSERT_NE(window->BuyPointsButton.Get(), nullptr);
    window->BuyPointsButton->onClick.Invoke();
    game_->Engine().Step();
    // The shop is recognised by the id in its opening event, while the crafting window must be
    // gone after the same frame.
    EXPECT_NE(std::find(heard.opened.begin(), heard.opened.end(), "store"), heard.opened.end());
    EXPECT_FALSE(window->IsShown());
    Bus()->Unsubscribe<game::WindowOpenedEvent>(&heard, &BusRecorder::OnOpened);
}

TEST_F(BlueprintsWindowTest, ARequestedRecipeScrollsIntoViewOverAFewFrames) {
    AtLevel(8);
    Open();
    ASSERT_NE(window->ScrollView.Get(), nullptr);
    platform::ScrollRect& scroll = *window->ScrollView;
    // Position 1 is the top of the list and 0 the bottom, so the last row starts as far from view
    // as it can be.
    scroll.SetVerticalNormalizedPosition(1.0f);
    game::InventoryCraftingBlueprintUI* last = window->Rows().back();
    const game::BlueprintEntity* blueprint = last->Blueprint();
    window->OnBlueprintRequested(*blueprint);
    window->OnWindowRequested();
    // Read before a frame has passed: a jump made inside the request would show here as a value
    // below 1.
    const float start = scroll.VerticalNormalizedPosition();
    // The list lays its rows out at their own height, so it is taller than the view.
    EXPECT_GT(last->GetComponent<platform::RectTransform>()->rect().height, 0.0f);
    // 24 frames of 1/60 s give the movement 0.4 s.
    game_->Engine().StepFrames(24, 1.0f / 60.0f);
    const float end = scroll.VerticalNormalizedPosition();
    EXPECT_FLOAT_EQ(start, 1.0f) << "the view moves over time, not at once";
    EXPECT_LT(end, 0.5f) << "the last row lies near the bottom";
    EXPECT_EQ(manager->Blueprints().SelectedBlueprintId(), blueprint->BlueprintId);
}

// ScrollTarget is called without a window, so its arithmetic is checked on plain numbers and needs
// no shipped home.
TEST(BlueprintsWindowScroll, ScrollsARowToTheMiddleAndAShortListStaysAtTheTop) {
    struct Case {
        // rowY is the row's position below the top of the content and so is negative. The pivot
        // tells which point of the row it measures: 0.5 is the middle.
        float rowY, height, pivot, viewport, content, expected;
    };
    // The result is 1 minus the scrolled share, held between 0 and 1. The row at -50 gives (50 -
    // 200) / 1000 = -0.15, held at 0, so the top; the one at -1350 gives 1.15, held at 1, so the
    // bottom. With content no taller than the viewport there is nothing to scroll, and the divisor
    // would be zero or negative.
    const std::vector<Case> cases = {
        {-50, 100, 0.5f, 400, 400, 1.0f},    // no taller than the viewport: the top
        {-50, 100, 0.5f, 400, 300, 1.0f},    // shorter than the viewport
        {-50, 100, 0.5f, 400, 1400, 1.0f},   // a row near the top
        {-750, 100, 0.5f, 400, 1400, 0.45f}, // (750 - 50 + 50 - 200) / 1000 = 0.55
        {-1350, 100, 0.5f, 400, 1400, 0.0f}, // past the end: the bottom
    };
    for (const Case& c : cases)
        EXPECT_NEAR(game::BlueprintsWindow::ScrollTarget(c.rowY, c.height, c.pivot, c.viewport, c.content), c.expected,
                    1e-5f)
            << c.rowY << " in " << c.content;
}

} // namespace
} // namespace craftingwindowtest
