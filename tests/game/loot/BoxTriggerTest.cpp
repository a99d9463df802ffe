// Loot boxes: opening and closing in the shared window, the cell count kept on
// opening, auto-collection, emptying and the markers.

#include <gtest/gtest.h>

#include "game/locations/hud/MapMarker.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/loot/LootFixture.h"

namespace loottest {
namespace {

using Cells = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Opens and closes boxes through the fixture's helpers and compares what the box, the shared
// window and the inventory hold afterwards. Opening shows the box's cells in the window; closing
// leaves them with the box and the window without items. With auto-collect on, opening moves
// stacks to the inventory instead, the first at once and the next after a second. Handlers are
// connected before the box is opened, because opening itself already raises some of the signals
// they count.
class BoxTriggerTest : public LootWorld {};

// Opening never drops a filled cell: it keeps max(MaxCells, last filled + 1) cells.
TEST_F(BoxTriggerTest, OpeningKeepsEveryFilledCell) {
    struct Case {
        std::size_t cells;
        std::size_t lastFilled;  // index of the last filled cell
        std::size_t expected;
    };
    // With the default of 25 cells, a box of 30 filled up to index 29 stays at 30, up to index 26
    // it shrinks to 27, and up to index 10 it shrinks to 25. A box of 3 cells grows to 25.
    for (const Case& c : {Case{30, 29, 30}, Case{30, 26, 27}, Case{30, 10, 25}, Case{3, 2, 25}}) {
        SCOPED_TRACE(testing::Message() << c.cells << " cells, last filled " << c.lastFilled);
        Cells cells(c.cells, {0, 0});
        cells[0] = {kApple, 2};
        // lastFilled must not be 0: the wood would then replace the apple in cell 0 and the counts
        // below would miss a stack.
        cells[c.lastFilled] = {kWood, 3};
        game::BoxTrigger& box = MakeBox(cells);
        Open(box);
        EXPECT_EQ(Window().CollectionSize(), c.expected);
        EXPECT_EQ(box.Items().size(), c.expected);
        EXPECT_EQ(Count(box.Items()), (std::map<std::uint32_t, std::uint32_t>{{kApple, 2}, {kWood, 3}}));
        Close(box);
        EXPECT_EQ(Count(box.Items()), (std::map<std::uint32_t, std::uint32_t>{{kApple, 2}, {kWood, 3}}));
        EXPECT_EQ(Window().CollectionSize(), c.expected) << "the window keeps its size, holding nothing";
        EXPECT_TRUE(Count(Window()).empty());
    }
}

TEST_F(BoxTriggerTest, AddItemBeyondTheCellCountGrowsTheBoxAndSaysSo) {
    // One stone in each of 25 cells leaves no empty cell, so the knife has to go to a new one at
    // index 25.
    Cells full(25, {kStone, 1});
    game::BoxTrigger& box = MakeBox(full);
    box.AddItem(kKnife);
    ASSERT_EQ(box.Items().size(), 26u);
    EXPECT_EQ(box.Items()[25]->ID(), kKnife);
    EXPECT_TRUE(log.Contains("cells beyond its 25"));
    // Opening must not trim the box back to 25: the last filled index 25 asks for 25 + 1 = 26
    // cells.
    Open(box);
    EXPECT_EQ(Window().CollectionSize(), 26u);
}

// Listeners (home storage) count the box on ItemsChanged: they see the filled cells.
TEST_F(BoxTriggerTest, ItemsChangedFollowsTheFilledCells) {
    game::BoxTrigger& box = MakeBox({{kApple, 4}, {kWood, 2}});
    std::vector<std::uint32_t> seen;
    auto listening = box.ItemsChanged.Connect([&] {
        std::uint32_t units = 0;
        // An empty cell is null and adds nothing; 4 apples and 2 wood give 6 units.
        for (const auto& cell : box.Items()) units += cell ? cell->CurrentStackSize() : 0;
        seen.push_back(units);
    });
    Open(box);
    // back() on an empty vector is undefined, so the test stops here if opening raised nothing.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 6u) << "the pull on opening";
    game::InventoryItemBase& nails = Make(kNails, 3);
    ASSERT_TRUE(Window().AddItem(&nails));
    EXPECT_EQ(seen.back(), 9u) << "a put into the window";
    Close(box);
    // The box starts with 6 units and only gains the 3 nails, so a value below 6 would mean that
    // listeners were told while the cells were still on their way between window and box.
    for (std::uint32_t units : seen) EXPECT_GE(units, 6u) << "no moment shows an empty box";
}

// The first stack is taken inside Open. What follows depends on the next cell: an empty one ends
// the collection, a stack that fits is taken a second later, and a stack that does not fit ends it
// without a wait. In the third case the apples fill the single slot, so the wood stays in the box.
TEST_F(BoxTriggerTest, AutoCollectionTakesUpToTheFirstEmptyCellAndWaitsOnlyForWhatFits) {
    struct Case {
        const char* name;
        Cells cells;
        std::uint32_t inventorySlots;
        std::map<std::uint32_t, std::uint32_t> takenAtOnce;
        std::map<std::uint32_t, std::uint32_t> takenAfterASecond;
    };
    const std::vector<Case> cases = {
        {"A, empty, B takes A only", {{kApple, 2}, {0, 0}, {kWood, 2}}, 8, {{kApple, 2}}, {{kApple, 2}}},
        {"the next fits: a wait of a second", {{kApple, 2}, {kWood, 2}}, 8, {{kApple, 2}}, {{kApple, 2}, {kWood, 2}}},
        {"the next does not fit: no wait, the rest stays", {{kApple, 2}, {kWood, 2}}, 1, {{kApple, 2}}, {{kApple, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inventory is shared by the cases, so it is emptied and resized before each box is
        // opened.
        inventory.Clear(false);
        inventory.Resize(c.inventorySlots, true);
        player.autoCollect = true;
        game::BoxTrigger& box = MakeBox(c.cells);
        int opened = 0;
        auto listening = box.Opened.Connect([&] { ++opened; });
        Open(box);
        EXPECT_EQ(opened, 1) << "Opened is raised in auto-collect mode too";
        EXPECT_FALSE(Window().window && Window().window->IsVisible());
        EXPECT_EQ(Count(inventory), c.takenAtOnce);
        // The box must still be collecting exactly when a later take is expected, which is when
        // the two expected maps differ.
        EXPECT_EQ(box.IsCollecting(), c.takenAfterASecond != c.takenAtOnce);
        // 70 frames of 1/60 s make about 1.17 s, enough to pass the one-second wait once. By then
        // the box has also closed itself and released the player, without a call to Close.
        engine.StepFrames(70, 1.0f / 60.0f);
        EXPECT_EQ(Count(inventory), c.takenAfterASecond);
        EXPECT_FALSE(box.IsCollecting());
        EXPECT_FALSE(box.IsOpen());
        EXPECT_FALSE(player.interacting);
        DestroyAllBoxes();
    }
}

// Open takes the apple at once and leaves the wood waiting for its second; Close comes within that
// second. If closing pulled cells from the window, as it does in the normal mode, the wood would
// be replaced by whatever the window held.
TEST_F(BoxTriggerTest, ClosingInAutoCollectModeDoesNotPullFromTheWindow) {
    game::BoxTrigger& plain = MakeBox({{kStone, 5}});
    Open(plain);  // the window now shows the stone
    player.autoCollect = true;
    game::BoxTrigger& box = MakeBox({{kApple, 1}, {kWood, 1}});
    Open(box);
    Close(box);
    EXPECT_EQ(Count(box.Items()), (std::map<std::uint32_t, std::uint32_t>{{kWood, 1}}))
        << "the box keeps its own cells, not the window's";
}

TEST_F(BoxTriggerTest, EmptyingRaisesEmptiedOnlyForItemsAndHandlesTheMarkers) {
    // A box emptied of its currencies only: no Emptied, destroyed when all cells are empty.
    {
        game::BoxTrigger& box = MakeBox({});
        box.Currencies = {{kGold, 12.0f}};
        box.DestroyWhenEmpty = true;
        int emptied = 0;
        auto listening = box.Emptied.Connect([&] { ++emptied; });
        Open(box);
        // Taking the currencies sets the amount to 0 and keeps the entry, so Currencies[0] can
        // still be read below.
        Window().TakeCurrencies();
        EXPECT_EQ(emptied, 0);
        EXPECT_EQ(box.Currencies[0].amount, 0.0f);
        // The flag is read before the next step, and the box reference is not used after it.
        EXPECT_TRUE(box.GetGameObject().IsDestroyFlagged());
        Step();
    }
    // A loot pile with a map marker loses marker and tag with its last item.
    {
        game::BoxTrigger& box = MakeBox({{kApple, 1}});
        box.IsLoot = true;
        box.GetGameObject().SetTag("Loot");
        auto& map = box.GetGameObject().AddComponent<game::MapMarker>();
        auto& mini = box.GetGameObject().AddComponent<game::MiniMapMarker>();
        int emptied = 0;
        auto listening = box.Emptied.Connect([&] { ++emptied; });
        Open(box);
        // The apple is the only item, so this one call empties the pile, raises Emptied once and
        // clears both markers and the tag.
        Window().TakeAll();
        EXPECT_EQ(emptied, 1);
        EXPECT_FALSE(map.Shown());
        EXPECT_FALSE(mini.visible);
        EXPECT_EQ(box.GetGameObject().Tag(), "Untagged");
        EXPECT_EQ(Count(inventory), (std::map<std::uint32_t, std::uint32_t>{{kApple, 1}}));
    }
}

TEST_F(BoxTriggerTest, ABoxWithoutWindowStaysInert) {
    // The window has to go before the box is made, because the box looks for it while starting
    // inside MakeBox: the warning is already logged before Open. Window() must not be called in
    // this test after this point.
    platform::DestroyImmediate(windowObject);
    game::BoxTrigger& box = MakeBox({{kApple, 1}});
    EXPECT_TRUE(box.IsInert());
    EXPECT_TRUE(log.Contains(game::BoxTrigger::kNoWindowWarning));
    Open(box);
    EXPECT_FALSE(box.IsOpen());
}

// Opening a second box first closes the one the window shows: it keeps its cells.
TEST_F(BoxTriggerTest, OpeningAnotherBoxLeavesTheFirstItsItems) {
    game::BoxTrigger& first = MakeBox({{kApple, 2}, {kWood, 1}});
    game::BoxTrigger& second = MakeBox({{kNails, 4}});
    Open(first);
    // The first box is closed without a call to Close. It must have its two stacks back before the
    // nails are shown, or they would be lost with the window's old content.
    Open(second);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(Count(first.Items()), (std::map<std::uint32_t, std::uint32_t>{{kApple, 2}, {kWood, 1}}));
    EXPECT_EQ(Count(Window()), (std::map<std::uint32_t, std::uint32_t>{{kNails, 4}}));
    // Auto-collect bypasses the window, yet opening in that mode must still close the box shown
    // there and return its nails.
    player.autoCollect = true;
    Open(first);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(Count(second.Items()), (std::map<std::uint32_t, std::uint32_t>{{kNails, 4}}));
}

// A box destroyed while open takes its cells back first; the window then holds nothing.
TEST_F(BoxTriggerTest, DestroyingAnOpenBoxLeavesTheWindowEmpty) {
    game::BoxTrigger& box = MakeBox({{kApple, 3}, {kKnife, 1}});
    Open(box);
    // Stacks are counted as objects, not units: 3 apples and 1 knife are two objects, hence live -
    // 2 after the box is destroyed.
    const std::size_t live = world.LiveCount();
    platform::DestroyImmediate(box.GetGameObject());
    EXPECT_TRUE(Count(Window()).empty());
    EXPECT_EQ(world.LiveCount(), live - 2) << "the box's items went with it";
}

} // namespace
} // namespace loottest
