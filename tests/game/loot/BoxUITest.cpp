// The loot window: take-all, the locked part, partial merges and the looting tips.

#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/prefs/PrefsX.h"
#include "game/loot/HackLootModel.h"
#include "tests/game/loot/LootFixture.h"

namespace loottest {
namespace {

using Cells = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
using Counts = std::map<std::uint32_t, std::uint32_t>;

// Exercises the window that shows an open box: what its take-all moves, in which order and what it
// reports, how the hacked part joins in once paid, and how stacks merge between window and
// inventory. Most cases open a box, act on the window and then read the inventory and the box. Two
// tests call the window's shown and hidden hooks directly instead of going through a real window.
// Recorders collect bus events and window callbacks, and have to be attached before the action
// that raises them.
class BoxUITest : public LootWorld {};

TEST_F(BoxUITest, TakeAllTakesFromTheLastCellAndClosesOnlyAnEmptiedLootPile) {
    game::BoxTrigger& box = MakeBox({{kApple, 1}, {kWood, 1}, {kNails, 1}});
    std::vector<std::uint32_t> order;
    // The handler notes just the id of each removed item, which is enough to show the order: cell
    // 2, then 1, then 0.
    auto listening = box.ItemRemoved.Connect(
        [&](game::InventoryItemBase*, std::uint32_t id, std::uint32_t, std::uint32_t) { order.push_back(id); });
    Open(box);
    Window().TakeAll();
    EXPECT_EQ(order, (std::vector<std::uint32_t>{kNails, kWood, kApple}));

    struct Case {
        const char* name;
        bool flagTutorial;
        std::string boxName;
        bool fits;
        bool closes;
    };
    // In the first three cases both stacks fit into 8 slots. In the last there is one slot: the
    // wood from the last cell takes it and the apple stays, so the window is not empty.
    for (const Case& c : {Case{"an emptied box", false, "Crate", true, true},
                          Case{"the tutorial flag", true, "Crate", true, false},
                          Case{"the car's box", false, "box_car", true, false},
                          Case{"an item left behind", false, "Crate", false, false}}) {
        SCOPED_TRACE(c.name);
        game::PrefsX::SetBool("FlagTutorial", c.flagTutorial);
        inventory.Clear(false);
        inventory.Resize(c.fits ? 8 : 1, true);
        game::BoxTrigger& next = MakeBox({{kApple, 1}, {kWood, 1}});
        next.uniqueName = c.boxName;
        auto window = Window().window;
        Open(next);
        bool hidden = false;
        // The window is sampled at the moment TookAll is raised, before Close changes it. The
        // tutorial and box_car cases empty the window as well, so there it is IsLoot that must
        // keep the result false. It also stays false if the signal is not raised.
        auto tookAll = Window().TookAll.Connect([&] { hidden = Window().IsEmpty() && Window().IsLoot; });
        Window().TakeAll();
        EXPECT_EQ(hidden, c.closes);
        Close(next);
    }
    game::PrefsX::SetBool("FlagTutorial", false);
}

// Each take tells the conditions whether it failed, so that a take after a
// full bag clears the condition; closing the window is heard by its listeners.
TEST_F(BoxUITest, EveryTakeReportsWhetherTheBagWasFullAndClosingIsHeard) {
    // Deriving from platform::Object lets the recorder be the target of both the bus subscription
    // and the window's closed callback.
    struct Recorder : platform::Object {
        std::vector<bool> full;
        int closed = 0;
        void On(const game::InventoryFullCondition& e) { full.push_back(e.Value()); }
        void Closed() { ++closed; }
    } recorder;
    bus.Subscribe<game::InventoryFullCondition>(&recorder, &Recorder::On);
    Window().AddOnClosed({&recorder, &Recorder::Closed});
    inventory.Resize(1, true);
    game::BoxTrigger& box = MakeBox({{kApple, 1}, {kWood, 1}});
    Open(box);
    Window().TakeAll();  // the wood (last cell first) fits, the apple does not
    // front() and back() need at least one entry. With one slot the first report belongs to the
    // wood, the last to the apple that found no room.
    ASSERT_FALSE(recorder.full.empty());
    EXPECT_FALSE(recorder.full.front()) << "the take that fitted says so";
    EXPECT_TRUE(recorder.full.back());
    Window().OnWindowHidden();
    EXPECT_EQ(recorder.closed, 1);
    // Removal takes a newly built pair of object and method, so callbacks are matched by their
    // target and not by the identity of the registered one. The second hide then leaves the count
    // at 1.
    EXPECT_TRUE(Window().RemoveOnClosed({&recorder, &Recorder::Closed}));
    Window().OnWindowHidden();
    EXPECT_EQ(recorder.closed, 1);
    Close(box);
}

// Follows one box from locked to paid. The knife lies in a separate list from the box's cells and
// is out of reach of TakeAll until Hack has succeeded. A refused Hack must change neither the
// price nor the gold, and a successful one sets the price to -1.
TEST_F(BoxUITest, TheLockedPartStaysUntilItIsPaidFor) {
    game::HackLootModel& hacking = Hacking();
    game::BoxTrigger& box = MakeBox({{kApple, 1}});
    box.SetHackItems({&Make(kKnife, 1)});
    box.HackPrice = 30;
    Open(box);
    EXPECT_TRUE(Hack().PanelShown());
    EXPECT_FALSE(Hack().ShowsUnlocked());
    Window().TakeAll();
    EXPECT_EQ(Count(inventory), (Counts{{kApple, 1}})) << "a locked part is left alone";
    EXPECT_EQ(Count(box.HackItems()), (Counts{{kKnife, 1}}));

    std::string shop;
    // The opener is shared static state and this lambda refers to the local string; the fixture's
    // destructor resets it to nullptr.
    game::HackLootModel::ShopOpener() = [&](const std::string& category) { shop = category; };
    EXPECT_FALSE(hacking.Hack(box));
    EXPECT_EQ(shop, "Coins") << "too little gold opens the shop";
    EXPECT_EQ(box.HackPrice, 30);
    // The wallet starts without gold, so 50 added and 30 paid leave 20. A second charge would show
    // up in that balance.
    currency.AddGold(50, "Test");
    EXPECT_TRUE(hacking.Hack(box));
    EXPECT_FALSE(hacking.Hack(box)) << "the price is spent once";
    EXPECT_EQ(currency.Gold(), 20);
    EXPECT_EQ(box.HackPrice, -1);
    EXPECT_TRUE(Hack().ShowsUnlocked());
    // The same call that skipped the knife before now takes it, and the apple from the first round
    // is still in the inventory.
    Window().TakeAll();
    EXPECT_EQ(Count(inventory), (Counts{{kApple, 1}, {kKnife, 1}}));
    Close(box);

    // A paid box whose locked part is empty shows its (empty) panel; an unpaid one without hack items hides it.
    Open(box);
    EXPECT_TRUE(Hack().PanelShown());
    Close(box);
    game::BoxTrigger& plain = MakeBox({{kApple, 1}});
    Open(plain);
    EXPECT_FALSE(Hack().PanelShown());
}

// A partial merge needs a total above the stack limit and room on both sides. 7 onto 8 makes 15,
// so the target fills to 10 and 5 stay behind. 10 onto 3 has a full source and the stacks trade
// places. 3 onto 4 fits whole as 7, which does not count as partial.
TEST_F(BoxUITest, SwapOrMergeMergesPartlyOnlyWhenNeitherStackIsFull) {
    struct Case {
        std::uint32_t source, target;
        bool partial;
        std::uint32_t sourceAfter, targetAfter;
    };
    // Wood stacks to 10.
    for (const Case& c : {Case{7, 8, true, 5, 10}, Case{10, 3, false, 3, 10}, Case{3, 4, false, 0, 7}}) {
        SCOPED_TRACE(testing::Message() << c.source << " onto " << c.target);
        // Clearing drops the previous case's stack; otherwise it would be added to the sum checked
        // at the end of the loop.
        inventory.Clear(false);
        game::BoxTrigger& box = MakeBox({{kWood, c.source}});
        Open(box);
        ASSERT_TRUE(inventory.SetItem(0, &Make(kWood, c.target)));
        EXPECT_EQ(Window().CanPartialMerge(0, inventory, 0), c.partial);
        EXPECT_TRUE(Window().SwapOrMerge(0, inventory, 0));
        // After a whole merge the window's cell is empty and item() gives null, which is read as 0
        // units.
        const game::InventoryItemBase* left = Window().Item(0u).item();
        EXPECT_EQ(left ? left->CurrentStackSize() : 0u, c.sourceAfter);
        EXPECT_EQ(inventory.Item(0u).item()->CurrentStackSize(), c.targetAfter);
        // Whichever way the call went, no unit may appear or vanish: the sums are 15, 13 and 7.
        EXPECT_EQ(Count(inventory)[kWood] + (left ? left->CurrentStackSize() : 0u), c.source + c.target);
        Close(box);
    }
}

TEST_F(BoxUITest, TheTutorialTipsCountUpAndTheFourthHasNoSteps) {
    std::vector<game::TutorialBubbleArgs> requests;
    struct Recorder : platform::Object {
        std::vector<game::TutorialBubbleArgs>* out = nullptr;
        void On(const game::ShowMiniTutorialEvent& request) {
            // Older-style mini-tutorials, a tenth of a second after the window shows.
            EXPECT_TRUE(request.obsoleteMode);
            EXPECT_FLOAT_EQ(request.delay, 0.1f);
            // The arguments come by pointer and may be absent. They are copied out so that they
            // can be examined after the event has been delivered.
            if (request.args) for (const auto& args : *request.args) out->push_back(args);
        }
    } recorder;
    recorder.out = &requests;
    bus.Subscribe<game::ShowMiniTutorialEvent>(&recorder, &Recorder::On);
    Window().RunTutorial = true;
    // Each showing adds one request, so the window keeps its own count across showings. The fourth
    // still publishes a request, just with undefined steps.
    for (int i = 0; i < 4; ++i) Window().OnWindowShown();
    // The size is asserted because the lines below index the vector directly.
    ASSERT_EQ(requests.size(), 4u);
    using game::TutorialStepId;
    EXPECT_EQ(requests[0].StartStep, TutorialStepId::TipTakeAllFirstInteractionStart);
    EXPECT_EQ(requests[1].StartStep, TutorialStepId::TipTakeAllMinimapStart);
    EXPECT_EQ(requests[2].EndStep, TutorialStepId::TipTakeAllLockerEnd);
    EXPECT_EQ(requests[3].StartStep, TutorialStepId::Undefined);
    EXPECT_EQ(requests[3].EndStep, TutorialStepId::Undefined);
}

} // namespace
} // namespace loottest
