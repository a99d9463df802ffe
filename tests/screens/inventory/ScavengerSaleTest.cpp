// The scavenger's sale at home as shipped: the offered units' worth by their
// price stat, the offer-all button, the sell button, the gold, its flying
// label and records, and a bag that loses nothing to a closed window or a quit.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/CurrencyEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/objects/CraftObject.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/RectTransform.h"
#include "screens/inventory/scavenger/ScavengerFlyLabel.h"
#include "screens/inventory/InventoryUiRecords.h"
#include "screens/inventory/scavenger/ItemScavenger.h"
#include "screens/inventory/scavenger/ScavengerWindow.h"
#include "screens/inventory/slots/GameSlotUse.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::inventory::ScavengerWindow;

// Plays sales to the scavenger in a booted game: items go into the bag, his window is opened
// through his CraftObject, copies are offered by toggle or by the offer-all button, and the sell
// button turns them into gold. The checks read the screen texts, the bag's counts, the purse and
// the events SaleHeard writes down. Start and Stop wrap one run of the game on the fixture's data
// folder, so a test can quit and boot again on what was saved. Offers leave the bag's counts
// alone; only a sale lowers them.
constexpr std::uint32_t kCan = 92;      // price 12
// Four of these make 12 gold, so together with five cans the total is 60 + 12 = 72.
constexpr std::uint32_t kScrap = 23;    // price 3
constexpr std::uint32_t kWood = 21;     // no price

// Writes three kinds of event as text into one list, so a single comparison checks their contents,
// their number and their order across kinds.
class SaleHeard : public platform::Object {
    HF_TYPE_BODY(SaleHeard)
public:
    std::vector<std::string> events;
    void Listen(framework::EventManager& bus) {
        bus.Subscribe<game::inventory::CostLabelData>(this, &SaleHeard::OnCost);
        bus.Subscribe<game::inventory::WindowNameEvent>(this, &SaleHeard::OnWindow);
        bus.Subscribe<game::CurrencyChangedEvent>(this, &SaleHeard::OnGold);
    }

private:
    void OnCost(const game::inventory::CostLabelData& e) { events.push_back("cost " + std::to_string(e.cost)); }
    void OnWindow(const game::inventory::WindowNameEvent& e) { events.push_back("window " + e.windowName); }
    // A sale of five cans reads "Gold 60 Scavenger": the currency's name, the change and its
    // source.
    void OnGold(const game::CurrencyChangedEvent& e) {
        events.push_back(e.Name() + " " + std::to_string(e.Change()) + " " + e.Source());
    }
};
HF_TYPE(SaleHeard, "Tests.Screens.Inventory.SaleHeard", HF_BASES(platform::Object))

class ScavengerSale : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }
    // Boots on the fixture's folder, which outlives a Stop, so a second Start in the same test
    // loads what the first run saved.
    void Start() {
        game = std::make_unique<gametest::BootedGame>(data.Path());
        ASSERT_TRUE(gametest::ReachHome(*game));
        heard = std::make_unique<SaleHeard>();
        // Listening begins once the home is reached, so events of the boot are not in the list.
        heard->Listen(*game::GameManager::Instance()->Bus());
    }
    // Ends the run and may be called again: with no game it returns at once, as when TearDown
    // follows a test whose game was never made.
    void Stop() {
        if (!game) return;
        // The log belongs to the game, so it is checked before the game is destroyed.
        gametest::ExpectNoErrors(game->log);
        heard.reset();
        // A game that has already quit is not asked to quit a second time.
        if (!game->Engine().HasQuit()) game->Engine().Quit();
        game.reset();
    }
    void Step(int frames = 1) { game->Engine().StepFrames(frames); }
    // Looked up on each call instead of being kept, so after a restart it reaches the new game's
    // bag.
    static game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }
    static std::int32_t Gold() { return game::GameManager::Instance()->Currency().Gold(); }
    // Dereferences what it finds, so it may be called only while the home with this window is
    // loaded.
    static ScavengerWindow& Window() {
        return *platform::GameObject::Find("ScavengerWindow")->GetComponent<ScavengerWindow>();
    }
    // The assertion ends only this helper, not the calling test, though the failure is still
    // recorded.
    void Open() {
        platform::GameObject::Find("Scavenger")->GetComponent<game::CraftObject>()->Interact();
        Step(3);
        ASSERT_TRUE(Window().IsVisible());
    }
    // Uses the bag's stack of the id (it appears as a copy) and offers all its units.
    void Offer(std::uint32_t id) {
        game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
        for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
            if (const auto* item = bag->Item(i).item(); item && item->ID() == id) {
                game::inventory::GameSlotUse::TriggerUse(game::inventory::GameWindows::Current(), *bag, i, nullptr);
                // Stops at the first stack, so one call uses one slot even when the id fills
                // several.
                break;
            }
        auto* slots = platform::GameObject::Find("ScavengerWindow/Slots")->GetComponent<game::inventory::ItemCollectionView>();
        // Turning the toggle on offers the copy's whole stack, so five cans are offered as five
        // without pressing plus. Slots without a view or an item are passed over.
        for (std::uint32_t i = 0; i < 8; ++i)
            if (auto* view = slots->ViewOf(i); view && view->item() && view->item()->ID() == id)
                view->GetComponent<platform::Toggle>()->SetIsOn(true);
        // Gives the window a frame before the callers read its total.
        Step();
    }
    // Reads the label the player sees, so the tests check the shown total and not only a
    // calculation.
    static std::string Total() { return Window().totalText.Get()->text; }
    static void OfferAll() { Window().offerAllButton.Get()->onClick.Invoke(); }
    // The ids offered (their toggles on) and the counts shown, slot by slot.
    static std::vector<std::string> Offered() {
        // An entry joins the id and the shown amount, so five offered cans read "92x5"; copies
        // with their toggle off are left out.
        std::vector<std::string> shown;
        auto* slots = platform::GameObject::Find("ScavengerWindow/Slots")->GetComponent<game::inventory::ItemCollectionView>();
        for (std::uint32_t i = 0; i < 8; ++i)
            if (auto* view = slots->ViewOf(i); view && view->item() && view->GetComponent<platform::Toggle>()->IsOn())
                shown.push_back(std::to_string(view->item()->ID()) + "x" + view->amountText.Get()->text);
        return shown;
    }
    // Takes only the active children of the fly parent, so hidden ones do not count as labels. The
    // pointers stay the window's and are good only while it keeps the labels.
    static std::vector<game::inventory::ScavengerFlyLabel*> FlyLabels() {
        std::vector<game::inventory::ScavengerFlyLabel*> labels;
        for (platform::Transform* child : Window().flyParent.Get()->GetGameObject().GetTransform().Children())
            if (child->GetGameObject().ActiveSelf())
                labels.push_back(child->GetGameObject().GetComponent<game::inventory::ScavengerFlyLabel>());
        return labels;
    }
    static bool CanSell() { return Window().sellButton.Get()->interactable; }

    // Declared before the game, so it is destroyed after it and the folder is still there while
    // the game goes down.
    platform::testing::TemporaryFolder data;
    std::unique_ptr<gametest::BootedGame> game;
    std::unique_ptr<SaleHeard> heard;
};

TEST_F(ScavengerSale, UnpricedItemsAreWorthNothingAndCannotBeSold) {
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 5));
    Open();
    // Adding the wood recorded nothing here: the window's opening is the only event so far.
    EXPECT_EQ(heard->events, std::vector<std::string>{"window Scavenger"});
    Offer(kWood);
    EXPECT_EQ(Total(), "0");
    EXPECT_FALSE(CanSell());
    const std::int32_t gold = Gold();
    // Calls Sell directly, past the disabled button, so it is the sale itself that is shown to pay
    // nothing and take nothing.
    EXPECT_EQ(Window().Sell(), 0);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Bag().GetItemCount(kWood, false), 5u);
}

TEST_F(ScavengerSale, FiveCansAtTwelveSellForSixtyGold) {
    ASSERT_TRUE(Bag().AddItem(kCan, "Test", 5));
    // The scrap has a price but is never offered, which shows that the sale does not sweep up
    // everything sellable.
    ASSERT_TRUE(Bag().AddItem(kScrap, "Test", 4));
    Open();
    Offer(kCan);
    // Five cans at 12 each.
    EXPECT_EQ(Total(), "60");
    EXPECT_TRUE(CanSell());
    // Drops the window's opening so that the list below holds the sale alone.
    heard->events.clear();
    const std::int32_t gold = Gold();
    // No frame is run before the checks, so gold, bag, events and label must all be done within
    // the click.
    Window().sellButton.Get()->onClick.Invoke();
    EXPECT_EQ(Gold(), gold + 60);
    EXPECT_EQ(Bag().GetItemCount(kCan, false), 0u) << "the sold units leave the bag";
    EXPECT_EQ(Bag().GetItemCount(kScrap, false), 4u) << "what was not offered stays";
    // The purse changes before the cost is announced; the order is part of the check.
    EXPECT_EQ(heard->events, (std::vector<std::string>{"Gold 60 Scavenger", "cost 60"}));
    const auto labels = FlyLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Label()->text, "60");
    EXPECT_EQ(labels[0]->Playing(), "StartFlyScavenger");
    EXPECT_EQ(Total(), "0");
    EXPECT_FALSE(CanSell());

    // The label flies up and fades out, and stays until the window goes.
    auto* rect = labels[0]->GetGameObject().GetComponent<platform::RectTransform>();
    // Read before any frame runs, since the rise is measured from here.
    const float start = rect->anchoredPosition.y;
    // Twelve frames of 0.1 make 1.2 in all, enough for the whole flight and fade.
    game->Engine().StepFrames(12, 0.1f);
    EXPECT_NEAR(rect->anchoredPosition.y, start + labels[0]->rise, 0.5f);
    EXPECT_NEAR(labels[0]->Label()->color.a, 0.0f, 0.01f);
    // A faded label is invisible but still an active child, so it still counts.
    EXPECT_EQ(FlyLabels().size(), 1u);

    Window().Close();
    Step(2);
    std::size_t left = 0;
    // ActiveSelf adds 1 or 0 for each child, so the sum is the number of labels left.
    for (platform::Transform* child : Window().flyParent.Get()->GetGameObject().GetTransform().Children())
        left += child->GetGameObject().ActiveSelf();
    EXPECT_EQ(left, 0u) << "the labels go with the window";
}

// Offer all shows and offers every priced item the bag holds, each with what
// the player holds of it up to a full stack; the sale takes just those units.
TEST_F(ScavengerSale, OfferAllOffersEveryPricedItemOfTheBag) {
    // Used both for what goes into the bag and for what has to be left, where a count of 0 means
    // sold out.
    struct Stack {
        std::uint32_t id, count;
    };
    struct Case {
        const char* name;
        std::vector<Stack> bag;
        std::vector<std::string> offered;
        const char* total;
        std::vector<Stack> left;  // after the sale
    };
    // The totals follow from the prices: 5 x 12 + 4 x 3 = 72 with the wood adding nothing, and of
    // 25 cans one full stack of 20 is offered for 20 x 12 = 240, leaving 5.
    const std::vector<Case> cases = {
        {"nothing priced", {{kWood, 5}}, {}, "0", {{kWood, 5}}},
        {"two priced, one not", {{kCan, 5}, {kScrap, 4}, {kWood, 5}}, {"92x5", "23x4"}, "72",
         {{kCan, 0}, {kScrap, 0}, {kWood, 5}}},
        {"more than a stack", {{kCan, 25}}, {"92x20"}, "240", {{kCan, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one game, so leftovers are cleared first. The five wood kept by the
        // first two cases would otherwise add to the next bag.
        for (std::uint32_t id : {kCan, kScrap, kWood}) Bag().RemoveItem(id, Bag().GetItemCount(id, false), false);
        for (const Stack& stack : c.bag) ASSERT_TRUE(Bag().AddItem(stack.id, "Test", stack.count));
        Open();
        OfferAll();
        Step();
        // The list follows the slots, so the order of the offers is checked as well as their
        // counts.
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(Total(), c.total);
        EXPECT_EQ(CanSell(), std::string(c.total) != "0");
        for (const Stack& stack : c.bag)
            EXPECT_EQ(Bag().GetItemCount(stack.id, false), stack.count) << "offering takes nothing yet";

        // Read anew for each case, because the earlier sales have already paid into the purse.
        const std::int32_t gold = Gold();
        heard->events.clear();
        // The click is sent even when the button is disabled; with nothing priced it must change
        // no gold and raise no event.
        Window().sellButton.Get()->onClick.Invoke();
        // The expected pay is taken from the shown total, so the player gets exactly what the
        // window promised.
        const std::int32_t paid = std::stoi(c.total);
        EXPECT_EQ(Gold(), gold + paid);
        const std::vector<std::string> told = paid > 0 ? std::vector<std::string>{"Gold " + std::to_string(paid) +
                                                                                       " Scavenger",
                                                                                   "cost " + std::to_string(paid)}
                                                       : std::vector<std::string>{};
        EXPECT_EQ(heard->events, told);
        for (const Stack& stack : c.left) EXPECT_EQ(Bag().GetItemCount(stack.id, false), stack.count) << stack.id;
        // The next case needs a window that opens afresh, without this one's copies.
        Window().Close();
        Step(2);
    }
}

TEST_F(ScavengerSale, ClosingAfterOfferAllLeavesTheBagAsItWas) {
    ASSERT_TRUE(Bag().AddItem(kCan, "Test", 5));
    ASSERT_TRUE(Bag().AddItem(kScrap, "Test", 4));
    Open();
    OfferAll();
    // Proves that there really were offers to lose before the window is closed.
    ASSERT_EQ(Total(), "72");
    Window().Close();
    Step(2);
    EXPECT_EQ(Bag().GetItemCount(kCan, false), 5u);
    EXPECT_EQ(Bag().GetItemCount(kScrap, false), 4u);
    Open();
    EXPECT_EQ(Offered(), std::vector<std::string>{}) << "a reopened window starts empty";
    EXPECT_EQ(Total(), "0");
}

// Tries both ways of leaving with an offer still standing: closing the window, and quitting the
// game while it is open.
TEST_F(ScavengerSale, ClosingOrQuittingWithOffersLosesNothing) {
    ASSERT_TRUE(Bag().AddItem(kCan, "Test", 5));
    Open();
    Offer(kCan);
    Window().Close();
    Step(2);
    EXPECT_EQ(Bag().GetItemCount(kCan, false), 5u);
    Open();
    Offer(kCan);
    // Read before the quit, to be compared with the purse the next run loads.
    const std::int32_t gold = Gold();
    // Quits with the window open and the cans offered, then boots again on the same folder, so the
    // count below comes from the save.
    Stop();
    Start();
    EXPECT_EQ(Bag().GetItemCount(kCan, false), 5u) << "the quit's save keeps the offered units in the bag";
    EXPECT_EQ(Gold(), gold);
}

}  // namespace
