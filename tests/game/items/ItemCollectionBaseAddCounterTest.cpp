/*
 * Checks the counter that works out whether items would fit into collections or could be taken
 * from them. A test fills real collections, hands them to a counter with or without priorities,
 * and reads the resulting slots through GetLookup. The simulated adds and removals change those
 * lookup tuples, so each case builds its own counter. Settings such as currency support and grid
 * bounds are still read from the collection when a question is asked, so changing them after the
 * counter was made changes its answers.
 */
#include <gtest/gtest.h>

#include "game/items/ItemAmount.h"
#include "game/items/collections/ItemCollectionBaseAddCounter.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

using Counter = game::ItemCollectionBaseAddCounter;

// The helpers turn slots and rows into plain id and amount pairs, so a whole state can be compared
// in one check and printed when it differs.
class AddCounterTest : public ItemsFixture {
protected:
    // Stacks per slot: {id, amount}, id 0 for an empty slot.
    std::unique_ptr<game::ItemCollectionBase> Filled(std::vector<std::pair<std::uint32_t, std::uint32_t>> slots,
                                                     std::string name = "Bag") {
        auto bag = MakeCollection(static_cast<std::uint32_t>(slots.size()), std::move(name));
        for (std::uint32_t i = 0; i < slots.size(); ++i)
            if (slots[i].first) Put(*bag, i, slots[i].first, slots[i].second);
        return bag;
    }

    static std::vector<std::pair<std::uint32_t, std::uint32_t>> Tuples(const Counter::CollectionPriority& lookup) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
        // An empty tuple has no id. It is written as 0, the same notation that Filled takes for an
        // empty slot.
        for (const auto& t : lookup.collection) out.emplace_back(t.itemID().value_or(0), t.amount());
        return out;
    }

    static std::vector<std::pair<std::uint32_t, std::uint32_t>> Rows(const std::vector<game::ItemAmount>& rows) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
        for (const auto& r : rows) out.emplace_back(r.ItemId(), r.Amount());
        return out;
    }
};

TEST_F(AddCounterTest, AddableAmountSumsRoomInSlotOrderAndStopsEarly) {
    auto bag = Filled({{kApple, 15}, {0, 0}, {kWood, 4}});
    Counter counter({{bag.get(), 50}});
    const auto& lookup = *counter.GetLookup(bag.get());
    const auto before = Tuples(lookup);
    // Apples and wood stack to 20, knives to 1. For 30 apples the room is 5 on the stack of 15
    // plus 20 in the free slot, 25 in all. For 3 apples the first slot already covers the request,
    // so the sum stops at 5 and is not cut down to 3. Wood has 20 in the free slot and 16 on its
    // stack, together 36.
    struct Case {
        std::uint32_t id, ask, expected;
    } cases[] = {{kApple, 30, 25}, {kApple, 3, 5}, {kWood, 100, 36}, {kKnife, 5, 1}, {kApple, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " asking " + std::to_string(c.ask));
        EXPECT_EQ(counter.GetAddableAmount(lookup, controller.GetItemConfig(c.id), c.ask), c.expected);
    }
    // Asking for room leaves the tuples as they were, so the cases can share one counter.
    EXPECT_EQ(Tuples(lookup), before);
}

TEST_F(AddCounterTest, CapacityIsCappedSoAHugeStackDoesNotFit) {
    auto bag = Filled({{0, 0}});
    Counter counter({{bag.get(), 50}});
    const auto& lookup = *counter.GetLookup(bag.get());
    const game::IItemBase& big = controller.GetItemConfig(kBig);
    // The sum stops at 99999, so a request for 100000 can never be covered, while exactly 99999
    // still is.
    EXPECT_EQ(counter.GetAddableAmount(lookup, big, 100000), 99999u);
    EXPECT_FALSE(counter.CanAddItem(lookup, big, 100000));
    EXPECT_TRUE(counter.CanAddItem(lookup, big, 99999));
    EXPECT_FALSE(bag->AddItem(&Make(kBig, 100000))) << "the collection agrees with its counter";
}

TEST_F(AddCounterTest, RefusingAndReferenceCollectionsHaveNoRoom) {
    // The refusal message checked below is looked for under this log level.
    world.logLevel = 0;
    auto closed = Filled({{0, 0}}, "Closed");
    closed->canPutItemsInCollection = false;
    auto shortcuts = Filled({{0, 0}}, "Shortcuts");
    shortcuts->useReferences = true;
    Counter counter(std::vector<game::ItemCollectionBase*>{closed.get(), shortcuts.get()});
    const game::IItemBase& wood = controller.GetItemConfig(kWood);
    EXPECT_EQ(counter.GetAddableAmount(*counter.GetLookup(closed.get()), wood, 5), 0u);
    EXPECT_EQ(counter.GetAddableAmount(*counter.GetLookup(shortcuts.get()), wood, 5), 0u);
    EXPECT_TRUE(log.Contains("Can't put Item in this collection - Closed"));
    // Neither collection has room, so the search answers null, and callers have to check for it.
    EXPECT_EQ(counter.FindBestCollection(wood, 1), nullptr);
    EXPECT_EQ(counter.GetLookup(nullptr), nullptr);
}

TEST_F(AddCounterTest, TheBestCollectionHasRoomAndTheHighestPriorityFirstLoadedWinningTies) {
    auto low = Filled({{0, 0}}, "Low");
    auto high = Filled({{0, 0}}, "High");
    auto full = Filled({{kWood, 20}}, "Full");
    const game::IItemBase& wood = controller.GetItemConfig(kWood);
    // The full collection has priority 99 in each case but no room for wood, so it never wins.
    // With 50 against 80 the second collection wins, and with 50 against 50 the one listed first
    // does.
    struct Case {
        std::int32_t lowPriority, highPriority, fullPriority;
        const game::ItemCollectionBase* expected;
    } cases[] = {{50, 80, 99, high.get()}, {50, 50, 99, low.get()}, {90, 80, 99, low.get()}};
    for (const Case& c : cases) {
        Counter counter({{low.get(), c.lowPriority}, {high.get(), c.highPriority}, {full.get(), c.fullPriority}});
        // The result is used without a null check, as one of the two empty collections can take
        // the 5 wood in each case.
        EXPECT_EQ(counter.FindBestCollection(wood, 5)->collectionRef, c.expected);
    }
}

TEST_F(AddCounterTest, SimulatedAddsSplitIntoStacksAndReportWhatDidNotFit) {
    using Slots = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    // Stacks hold 20. In the first case 45 apples become 20, 20 and 5; with two slots only 40 fit
    // and 5 are handed back. In the third case 2 apples top up the stack of 18 and the other 3 go
    // to the free slot. In the fourth the wood takes the only slot, the apple is returned, and the
    // wood row of 0 behind it is not.
    struct Case {
        const char* name;
        Slots slots;
        std::vector<game::ItemAmount> rows;
        Slots leftOver;
        Slots after;
    } cases[] = {
        {"45 into three free slots", {{0, 0}, {0, 0}, {0, 0}}, {{kApple, 45}}, {}, {{kApple, 20}, {kApple, 20}, {kApple, 5}}},
        {"45 into two free slots", {{0, 0}, {0, 0}}, {{kApple, 45}}, {{kApple, 5}}, {{kApple, 20}, {kApple, 20}}},
        {"tops up equal stacks first", {{kApple, 18}, {0, 0}}, {{kApple, 5}}, {}, {{kApple, 20}, {kApple, 3}}},
        {"stops at the first row that fits nowhere",
         {{0, 0}},
         {{kWood, 20}, {kApple, 1}, {kWood, 0}},
         {{kApple, 1}},
         {{kWood, 20}}},
        {"a row of nothing is never left over", {}, {{kWood, 0}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bag and counter per case, since SimulateAdd leaves its result in the lookup.
        auto bag = Filled(c.slots);
        Counter counter({{bag.get(), 50}});
        const auto rows = c.rows;
        EXPECT_EQ(Rows(counter.SimulateAdd(rows)), c.leftOver);
        EXPECT_EQ(Tuples(*counter.GetLookup(bag.get())), c.after);
        EXPECT_EQ(Rows(rows), Rows(c.rows)) << "the caller's rows are not changed";
    }
}

TEST_F(AddCounterTest, SimulatedAddStopsEvenWhenALaterRowWouldFit) {
    auto bag = Filled({{0, 0}, {kApple, 19}});
    Counter counter({{bag.get(), 50}});
    const auto left = counter.SimulateAdd({game::ItemAmount(kWood, 20), game::ItemAmount(kWood, 5), game::ItemAmount(kApple, 1)});
    // The first 20 wood take the free slot and the next 5 fit nowhere. The apple would fit on the
    // stack of 19, yet it is handed back too, because the simulation ends at the first row that
    // fails.
    EXPECT_EQ(Rows(left), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{kWood, 5}, {kApple, 1}}));
}

TEST_F(AddCounterTest, CurrencyRowsNeedACollectionThatHoldsTheCurrency) {
    // The bag has no slots at all, so the gold can be accepted only because currencies take up no
    // slot.
    auto bag = Filled({});
    Counter counter({{bag.get(), 50}});
    EXPECT_TRUE(counter.SimulateAdd({game::ItemAmount(kGold, 500)}).empty());
    // Changed on the collection after the counter was built, and the next simulation already
    // follows it.
    bag->canHoldCurrencies = false;
    EXPECT_EQ(counter.SimulateAdd({game::ItemAmount(kGold, 500)}).size(), 1u);
}

TEST_F(AddCounterTest, SimulatedRemovalsTakeSmallestTuplesFirst) {
    // Taking 7 apples empties the stack of 3 first and then takes 4 from the stack of 5, which
    // leaves 1. Taking 9 fails with only 8 there, but those 8 are gone from the lookup all the
    // same. Asking for 0 answers false and touches nothing.
    struct Case {
        std::uint32_t amount;
        bool covered;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> after;
    } cases[] = {{7, true, {{kApple, 1}, {0, 0}, {kWood, 2}}},
                 {9, false, {{0, 0}, {0, 0}, {kWood, 2}}},
                 {0, false, {{kApple, 5}, {kApple, 3}, {kWood, 2}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        auto bag = Filled({{kApple, 5}, {kApple, 3}, {kWood, 2}});
        Counter counter({{bag.get(), 50}});
        EXPECT_EQ(counter.SimulateRemove({game::ItemAmount(kApple, c.amount)}), c.covered);
        EXPECT_EQ(Tuples(*counter.GetLookup(bag.get())), c.after);
    }
}

TEST_F(AddCounterTest, RemovalsCanSpanSeveralCollections) {
    auto a = Filled({{kWood, 4}}, "A");
    auto b = Filled({{kWood, 6}}, "B");
    Counter counter(std::vector<game::ItemCollectionBase*>{a.get(), b.get()});
    // Rows are handled one after another on the same lookup: 8 of the 10 wood go to the first row,
    // and the remaining 2 just cover the second.
    EXPECT_TRUE(counter.SimulateRemove({game::ItemAmount(kWood, 8), game::ItemAmount(kWood, 2)}));
    EXPECT_EQ(counter.GetEmptySlotCount(), 2u);
}

TEST_F(AddCounterTest, SlotsCanBeRemovedOnlyFromAnEmptyEnd) {
    auto bag = Filled({{0, 0}, {kWood, 1}, {0, 0}});
    Counter counter({{bag.get(), 50}});
    auto& lookup = *counter.GetLookup(bag.get());
    // Slots are taken away from the end. Of the three slots only the last is free behind the wood,
    // so 1 works, 2 would reach the wood, and 4 is more than there are.
    struct Case {
        std::uint32_t amount;
        bool ok;
    } cases[] = {{0, true}, {1, true}, {2, false}, {4, false}};
    for (const Case& c : cases) EXPECT_EQ(counter.CanRemoveSlots(lookup, c.amount), c.ok) << c.amount;
    EXPECT_EQ(counter.FindFirstEmptySlot(lookup, &controller.GetItemConfig(kWood)), 0);
    counter.ClearSlot(lookup, 1);
    // Once the wood in slot 1 is cleared, the last two slots are empty and can both go.
    EXPECT_TRUE(counter.CanRemoveSlots(lookup, 2));
    Counter::Tuple tuple;
    tuple.itemID(kApple);
    tuple.amount(3);
    counter.SetItem(lookup, 0, tuple);
    // Slot 0 now holds the apples, so the first empty slot is the cleared slot 1.
    EXPECT_EQ(counter.FindFirstEmptySlot(lookup, nullptr), 1);
    tuple.amount(0);
    EXPECT_FALSE(tuple.itemID().has_value()) << "an amount of 0 empties the tuple";
}

TEST_F(AddCounterTest, AGridOfNoColumnsTakesNothing) {
    auto bag = Filled({{0, 0}, {0, 0}});
    bag->columnSetting = 0;
    Counter counter({{bag.get(), 50}});
    const auto& lookup = *counter.GetLookup(bag.get());
    EXPECT_FALSE(counter.CanSetItem(0, &controller.GetItemConfig(kWood), lookup));
    // A null item stands for emptying the slot, which is allowed even where no item could be
    // placed.
    EXPECT_TRUE(counter.CanSetItem(0, nullptr, lookup));
    bag->ignoreGridBounds = true;
    EXPECT_TRUE(counter.CanSetItem(0, &controller.GetItemConfig(kWood), lookup));
}

}  // namespace
}  // namespace itemstest
