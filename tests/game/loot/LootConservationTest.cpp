// Whatever the player does with boxes and the window, every unit stays
// somewhere: the total of each id over the boxes and the player's inventory
// holds, and a locked part's price is paid once.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/loot/HackLootModel.h"
#include "tests/game/loot/LootFixture.h"

namespace loottest {
namespace {

using Counts = std::map<std::uint32_t, std::uint32_t>;

// Plays a long random sequence of looting actions on three boxes and compares the units of each id
// with the starting totals after every step. Items only change places between boxes, locked part,
// window and inventory, so the totals must stay equal whatever is open at the time. The steps keep
// track of the one open box; when there is none, the next step opens one. At the end the gold
// shows whether the locked part was charged more than once.
class LootConservationTest : public LootWorld {
protected:
    Counts Totals(const std::vector<game::BoxTrigger*>& boxes) {
        // While a box is open, the same item object can be found in the box's cells and in the
        // window's slots. Counting by pointer takes it once; plain addition would double it.
        std::set<const game::InventoryItemBase*> seen;
        Counts totals;
        auto add = [&](const game::InventoryItemBase* item) {
            if (item && seen.insert(item).second) totals[item->ID()] += item->CurrentStackSize();
        };
        for (const game::BoxTrigger* box : boxes) {
            for (const auto& cell : box->Items()) add(cell.Get());
            for (const auto& cell : box->HackItems()) add(cell.Get());
        }
        // The hack view is included because locked items are shown there, and after payment they
        // may be moved from it.
        for (const game::ItemCollectionBase* collection :
             {static_cast<game::ItemCollectionBase*>(&inventory), static_cast<game::ItemCollectionBase*>(&Window()),
              static_cast<game::ItemCollectionBase*>(&Hack())})
            for (const auto& slot : collection->Items()) add(slot->item());
        return totals;
    }
};

TEST_F(LootConservationTest, RandomLootingKeepsEveryUnit) {
    // Six slots cannot hold the 12 stacks the boxes start with, so full-inventory paths are
    // reached as well.
    inventory.Resize(6, true);
    std::vector<game::BoxTrigger*> boxes = {
        &MakeBox({{kApple, 7}, {kWood, 8}, {0, 0}, {kNails, 3}}),
        &MakeBox({{kWood, 9}, {kApple, 3}, {kStone, 40}, {kKnife, 1}}),
        &MakeBox({{kNails, 10}, {kApple, 10}, {kWood, 2}}, 3),
    };
    boxes[1]->SetHackItems({&Make(kStone, 12), &Make(kNails, 4)});
    boxes[1]->HackPrice = 25;
    currency.AddGold(60, "Test");
    // The reference is taken before the first box opens, with everything still in the boxes and
    // the locked part.
    const Counts start = Totals(boxes);
    game::HackLootModel& hacking = Hacking();

    // The generator's sequence is fixed by its seed, so a failing step number can be reached again
    // by running the test once more.
    std::mt19937 random(30);
    // n must not be 0, as the remainder would be undefined. This is why the actions that pick a
    // window cell check its size first.
    auto pick = [&](std::size_t n) { return static_cast<std::uint32_t>(random() % n); };
    game::BoxTrigger* open = nullptr;
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const std::uint32_t action = pick(10);
        // Without an open box any action number opens one, so the branches below can rely on open
        // being set. Action 9 does nothing.
        if (!open || action == 0) {
            if (open) Close(*open);
            open = boxes[pick(boxes.size())];
            player.autoCollect = pick(6) == 0;
            Open(*open);
            if (player.autoCollect) {
                // 130 frames are about 2.17 s, room for two waits of a second. A box with four
                // takeable stacks needs three, so the Close below can also interrupt a collection.
                engine.StepFrames(130, 1.0f / 60.0f);
                Close(*open);
                player.autoCollect = false;
                open = nullptr;
            }
        } else if (action == 1 && Window().CollectionSize() > 0) {
            // The picked cell may be empty; then item() is null and the step changes nothing.
            if (game::InventoryItemBase* item = Window().Item(pick(Window().CollectionSize())).item())
                manager.AddItemAndRemove(item, nullptr, true, "");
        } else if (action == 2) {
            Window().TakeAll();
        } else if (action == 3) {
            Window().PutAll();
        } else if (action == 4 && Window().CollectionSize() > 0) {
            Window().SwapOrMerge(pick(Window().CollectionSize()), inventory, pick(inventory.CollectionSize()));
        } else if (action == 5 && Window().CollectionSize() > 0) {
            inventory.SwapOrMerge(pick(inventory.CollectionSize()), Window(), pick(Window().CollectionSize()));
        } else if (action == 6) {
            Window().SortAll();
        } else if (action == 7) {
            // The open box may have no locked part, or may already be paid for. Such a call must
            // leave the totals alone too.
            hacking.Hack(*open);
        } else if (action == 8) {
            Close(*open);
            open = nullptr;
        }
        // Checked inside the loop and fatal, so the trace names the first step that lost or
        // doubled a unit.
        ASSERT_EQ(Totals(boxes), start);
    }
    if (open) Close(*open);
    EXPECT_EQ(Totals(boxes), start);
    // 60 gold minus one payment of 25 leaves 35; a second payment would leave 10. Whether the
    // random steps pay at all is left open, so the exact balance is checked only when the price
    // has become -1.
    EXPECT_GE(currency.Gold(), 35) << "the price is paid at most once";
    if (boxes[1]->HackPrice == -1) {
        EXPECT_EQ(currency.Gold(), 35);
    }
}

} // namespace
} // namespace loottest
