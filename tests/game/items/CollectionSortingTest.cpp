// The player's sort of a collection over the shipped items: stacks joined and
// cut into full stacks in the sorter's order, nothing lost, no add or remove
// events, and a layout that does not fit leaving the collection as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "game/items/collections/ICollectionItem.h"
#include "tests/game/items/ShippedItemsFixture.h"

namespace itemstest {
namespace {

using Layout = std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>;  // slot, id, stack

// Empty slots are skipped but the slot number is kept, so a gap left in the collection still shows
// in a comparison. Wear and object identity are not recorded; tests that need those look at the
// items themselves.
Layout LayoutOf(const game::ItemCollectionBase& collection) {
    Layout layout;
    for (std::uint32_t i = 0; i < collection.CollectionSize(); ++i)
        if (const game::InventoryItemBase* item = collection.Item(i).item())
            layout.emplace_back(i, item->ID(), item->CurrentStackSize());
    return layout;
}

struct Placed {
    std::uint32_t slot, id, stack;
    std::int32_t wear = 0;
};

struct SortCase {
    const char* name;
    std::uint32_t slots;
    std::vector<Placed> before;
    // List it in rising slot order, as LayoutOf produces it, because the vectors are compared
    // element by element. Its size also serves as the number of item objects that may exist after
    // the sort.
    Layout after;
};

class CollectionSortingTest : public ShippedItemsFixture {};

TEST_F(CollectionSortingTest, SortsIntoFullStacksInTheSortersOrder) {
    // In the first case 5 + 7 = 12 grilled meat is cut at 10 into 10 and 2. The third case starts
    // with an over-full stack of 12 beans, which is cut the same way, while 30 + 5 wood stays one
    // stack of 35.
    const std::vector<SortCase> cases = {
        {"two stacks of A joined and cut again, B after them",
         6,
         {{0, kShippedGrilledMeat, 5}, {1, kShippedStew, 3}, {3, kShippedGrilledMeat, 7}},
         {{0, kShippedGrilledMeat, 10}, {1, kShippedGrilledMeat, 2}, {2, kShippedStew, 3}}},
        {"equippable first whatever the category",
         4,
         {{0, kShippedBeans, 4}, {2, kShippedJacket, 1}},
         {{0, kShippedJacket, 1}, {1, kShippedBeans, 4}}},
        {"consumables before plain items, larger stack first within an id",
         5,
         {{0, kShippedWood, 30}, {1, kShippedBeans, 12}, {4, kShippedWood, 5}},
         {{0, kShippedBeans, 10}, {1, kShippedBeans, 2}, {2, kShippedWood, 35}}},
        {"an empty collection stays empty", 3, {}, {}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken afresh for each case, so objects left from an earlier case belong to the baseline
        // and do not spoil the difference checked below.
        const std::size_t liveBefore = world.LiveCount();
        auto bag = MakeCollection(c.slots);
        for (const Placed& p : c.before) Put(*bag, p.slot, p.id, p.stack, p.wear);
        int sorted = 0;
        const auto connection1 = bag->OnSorted.Connect([&] { ++sorted; });
        bag->SortCollection();
        EXPECT_EQ(LayoutOf(*bag), c.after);
        EXPECT_EQ(sorted, 1);
        EXPECT_EQ(world.LiveCount(), liveBefore + c.after.size()) << "every replaced object is destroyed";
    }
    const auto entries = log.Entries();
    // The log gathers lines over the whole test, so the count must reach one per case, the empty
    // collection included. The cast gives both sides the signed type that count_if returns.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const platform::LogEntry& e) {
                                return e.message.find("Sorting collection: Bag") != std::string::npos;
                            }),
              static_cast<std::ptrdiff_t>(cases.size()));
}

// The last argument of Put comes back as CurrentDurability, and the lower number counts as less
// worn. The two knives stay separate and are ordered 10 before 40. The 12 meat become 10 and 2,
// with the 10 taking wear 2 and the remainder 9, although only 7 units came from the stack with
// wear 2.
TEST_F(CollectionSortingTest, TheFullStackTakesTheLessWornWear) {
    auto bag = MakeCollection(6);
    Put(*bag, 0, kShippedKnife, 1, 40);
    Put(*bag, 1, kShippedKnife, 1, 10);
    Put(*bag, 2, kShippedGrilledMeat, 5, 9);
    Put(*bag, 3, kShippedGrilledMeat, 7, 2);
    bag->SortCollection();
    // Fatal on a mismatch, because the checks below dereference the items of slots 0 to 3 and an
    // empty slot would give a null pointer.
    ASSERT_EQ(LayoutOf(*bag), (Layout{{0, kShippedKnife, 1}, {1, kShippedKnife, 1}, {2, kShippedGrilledMeat, 10},
                                       {3, kShippedGrilledMeat, 2}}));
    EXPECT_EQ(bag->Item(0u).item()->CurrentDurability, 10);
    EXPECT_EQ(bag->Item(1u).item()->CurrentDurability, 40);
    EXPECT_EQ(bag->Item(2u).item()->CurrentDurability, 2) << "the stack of 10 is the less worn";
    EXPECT_EQ(bag->Item(3u).item()->CurrentDurability, 9);
}

TEST_F(CollectionSortingTest, RaisesOneSetPerStackAndNoAddOrRemove) {
    auto bag = MakeCollection(6);
    Put(*bag, 1, kShippedGrilledMeat, 5);
    Put(*bag, 3, kShippedGrilledMeat, 7);
    Put(*bag, 4, kShippedStew, 3);
    std::vector<std::uint32_t> setSlots;
    int added = 0, removed = 0;
    // Connected after the Puts, so the setup raises nothing here. The null check means a slot the
    // sort empties must not be announced: slots 3 and 4 lose their stacks, yet only 0, 1 and 2 may
    // be reported, once each and in that order.
    const auto connection2 = bag->OnSetItem.Connect([&](std::uint32_t slot, game::InventoryItemBase* item) {
        EXPECT_NE(item, nullptr);
        setSlots.push_back(slot);
    });
    const auto connection3 = bag->OnAddedItem.Connect([&](const game::ItemList&, std::uint32_t, bool) { ++added; });
    const auto connection4 = bag->OnRemovedItem.Connect([&](game::InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t) { ++removed; });
    bag->SortCollection();
    EXPECT_EQ(setSlots, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(added, 0);
    EXPECT_EQ(removed, 0);
}

// Faults the plain re-add would have: everything lost when the collection
// refuses puts, the surplus of an over-full stack lost, and a grid too small.
TEST_F(CollectionSortingTest, NothingIsLostWhenTheLayoutDoesNotFitOrPutsAreOff) {
    {
        SCOPED_TRACE("puts switched off: the sort still places every stack");
        auto bag = MakeCollection(4);
        Put(*bag, 2, kShippedWood, 20);
        Put(*bag, 3, kShippedWood, 20);
        // Switched off only after the setup, so the flag applies to the sort alone. The sort has
        // to place its stacks without being stopped by it, and 20 + 20 become one stack of 40.
        bag->canPutItemsInCollection = false;
        bag->SortCollection();
        EXPECT_EQ(LayoutOf(*bag), (Layout{{0, kShippedWood, 40}}));
    }
    {
        SCOPED_TRACE("an over-full stack needs more slots than there are");
        auto bag = MakeCollection(2);
        // The previous block shows 40 wood in a single stack; 120 cut into full stacks needs more
        // than the two slots of this collection.
        game::InventoryItemBase& heap = Put(*bag, 0, kShippedWood, 120);
        // Counted with the heap already in place, so any stack built for the refused layout and
        // not destroyed would raise the number.
        const std::size_t live = world.LiveCount();
        bag->SortCollection();
        // Compares the object and not just id and stack, since a rebuilt collection could hold an
        // equal stack in a new object.
        EXPECT_EQ(bag->Item(0u).item(), &heap) << "the collection is left as it was";
        EXPECT_EQ(heap.CurrentStackSize(), 120u);
        EXPECT_EQ(world.LiveCount(), live) << "the stacks made for the layout are gone again";
    }
    {
        SCOPED_TRACE("a grid without columns holds no slot");
        auto bag = MakeCollection(3);
        game::InventoryItemBase& beans = Put(*bag, 1, kShippedBeans, 3);
        // With no columns no layout can fit, so the beans must stay in slot 1 instead of moving up
        // to slot 0.
        bag->columnSetting = 0;
        bag->SortCollection();
        EXPECT_EQ(bag->Item(1u).item(), &beans);
    }
    const auto entries = log.Entries();
    // Two refusals are expected, from the over-full heap and from the grid without columns. The
    // block with puts switched off sorts normally and must not add a third.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const platform::LogEntry& e) {
                                return e.message.find("it was left as it was") != std::string::npos;
                            }),
              2);
}

TEST_F(CollectionSortingTest, WithoutASorterNothingChanges) {
    world.collectionSorter = nullptr;
    auto bag = MakeCollection(3);
    // Slot 2 is chosen because a working sort would move a lone stack to slot 0, so finding the
    // same object here shows that nothing ran.
    game::InventoryItemBase& beans = Put(*bag, 2, kShippedBeans, 3);
    bag->SortCollection();
    EXPECT_EQ(bag->Item(2u).item(), &beans);
}

// Property: sorts mixed with adds, takes and merges keep every id's total and
// leave no live item object outside a slot.
TEST_F(CollectionSortingTest, MixedOperationsKeepEveryTotalAndLeaveNoStrayObject) {
    const std::vector<std::uint32_t> ids = {kShippedBeans, kShippedGrilledMeat, kShippedStew, kShippedWood,
                                            kShippedBandage, kShippedKnife};
    // The standard fixes this engine's output for a given seed, and plain modulo is used instead
    // of a library distribution, so a failing step number can be reproduced.
    std::mt19937 random(20270101u);
    auto bag = MakeCollection(12);
    std::map<std::uint32_t, std::uint64_t> expected;
    for (int step = 0; step < 400; ++step) {
        const std::uint32_t id = ids[random() % ids.size()];
        switch (random() % 4) {
            case 0: {
                game::InventoryItemBase& item = Make(id, 1 + random() % 12);
                // Read before the add, because the object may be merged into other stacks and must
                // not be relied on afterwards.
                const std::uint32_t units = item.CurrentStackSize();
                if (bag->AddItem(&item, nullptr, false, true, false)) {
                    expected[id] += units;
                } else {
                    // A refused item is still the test's to destroy; left alive, it would count as
                    // a stray object in the check at the end of the step.
                    world.Destroy(&item);
                }
                break;
            }
            case 1: {
                game::InventoryItemBase* taken = bag->TakeItem(id, 1 + random() % 6);
                if (taken) {
                    // Subtracts what the returned object holds, not the amount asked for, since
                    // the collection may hold fewer units than that.
                    expected[id] -= taken->CurrentStackSize();
                    world.Destroy(taken);
                }
                break;
            }
            case 2: {
                const std::uint32_t a = random() % 12, b = random() % 12;
                if (a != b && bag->CanMergeSlots(a, *bag, b)) bag->MergeSlots(a, *bag, b);
                break;
            }
            default: bag->SortCollection();
        }
        // Pending destructions are carried out before counting, so that LiveCount can be compared
        // with the occupied slots.
        world.FlushDestroyed();
        std::size_t occupied = 0;
        std::map<std::uint32_t, std::uint64_t> held;
        for (const auto& slot : bag->Items())
            if (const game::InventoryItemBase* item = slot->item()) {
                ++occupied;
                held[item->ID()] += item->CurrentStackSize();
            }
        // Indexing adds a zero for an id that is missing from either map, so an id not yet added
        // compares as 0 with 0.
        for (const std::uint32_t each : ids) ASSERT_EQ(held[each], expected[each]) << "step " << step << ", id " << each;
        // An absolute count, not a difference: each live object must sit in a slot, so a stack
        // merged away but not destroyed fails here.
        ASSERT_EQ(world.LiveCount(), occupied) << "step " << step;
    }
}

}  // namespace
}  // namespace itemstest
