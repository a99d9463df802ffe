/*
 * Checks what happens to stacks, slots and events when items are swapped, merged, split,
 * exchanged, taken or added between small item collections. A typical test fills slots through the
 * fixture, then attaches a MoveLog, so the setup itself leaves no lines, and then makes one move
 * and compares the logged lines and the stack per slot with literal lists. Refused moves matter as
 * much as accepted ones: they have to leave stacks and owners as they were. Tests that care about
 * destroyed objects call world.FlushDestroyed() before looking at slots or ownership.
 */
#include <gtest/gtest.h>

#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

// The add, remove, swap, merge and unstack events of one or more collections,
// in the order raised, each line naming the collection that raised it.
class MoveLog {
public:
    // The handlers capture this, so the log has to stay at one address for as long as a watched
    // collection can raise events. The name is captured by value, which keeps each line
    // independent of the collection's later state.
    void Watch(game::ItemCollectionBase& c) {
        const std::string name = c.collectionName;
        connections.push_back(c.OnAddedItem.Connect([this, name](const game::ItemList& items, std::uint32_t n, bool) {
            // One event gives one line, with the id of the first listed item and the count passed
            // by the event. An add spread over several objects therefore still reads as a single
            // line, and an empty list prints id 0.
            lines.push_back(name + " added " + std::to_string(items.empty() ? 0 : items[0]->ID()) + " x" + std::to_string(n));
        }));
        // The id comes from the event's own argument and the object pointer is left alone, so the
        // line does not depend on the state of the removed object.
        connections.push_back(c.OnRemovedItem.Connect([this, name](game::InventoryItemBase*, std::uint32_t id, std::uint32_t, std::uint32_t n) {
            lines.push_back(name + " removed " + std::to_string(id) + " x" + std::to_string(n));
        }));
        connections.push_back(c.OnSwappedItems.Connect(
            [this, name](game::ItemCollectionBase* from, std::uint32_t fromSlot, game::ItemCollectionBase* to, std::uint32_t toSlot) {
                lines.push_back(name + " swapped " + from->collectionName + ":" + std::to_string(fromSlot) + " " +
                                to->collectionName + ":" + std::to_string(toSlot));
            }));
        connections.push_back(c.OnMergedSlots.Connect(
            [this, name](game::ItemCollectionBase*, std::uint32_t, game::ItemCollectionBase*, std::uint32_t) {
                lines.push_back(name + " merged");
            }));
        connections.push_back(c.OnUnstackedItem.Connect(
            [this, name](game::ItemCollectionBase*, std::uint32_t, game::ItemCollectionBase*, std::uint32_t, std::uint32_t n) {
                lines.push_back(name + " unstacked x" + std::to_string(n));
            }));
    }
    std::vector<std::string> lines;
    // Declared after lines, so it is destroyed before the vector that the handlers write to.
    std::vector<platform::Connection> connections;
};

class ItemMovingTest : public ItemsFixture {
protected:
    // Stack per slot (0 = empty), for one collection.
    static std::vector<std::uint32_t> Stacks(const game::ItemCollectionBase& c) {
        std::vector<std::uint32_t> stacks;
        // Gives one entry per slot, so comparing the result also checks the collection's size. It
        // reads through each item pointer, which means a slot still pointing at a destroyed object
        // would be touched here.
        for (const auto& slot : c.Items()) stacks.push_back(slot->item() ? slot->item()->CurrentStackSize() : 0);
        return stacks;
    }
};

TEST_F(ItemMovingTest, SwappingBetweenCollectionsRaisesAddsAndRemovalsBeforeTheSwap) {
    auto p = MakeCollection(5, "P");
    auto q = MakeCollection(5, "Q");
    game::InventoryItemBase& a = Put(*p, 0, kApple, 3);
    game::InventoryItemBase& b = Put(*q, 4, kWood, 2);
    MoveLog events;
    events.Watch(*p);
    events.Watch(*q);
    ASSERT_TRUE(p->SwapSlots(0, *q, 4));
    // The receiving side reports first: Q gains 3 apples (id 1) and loses 2 wood (id 2), then P
    // gains the wood and loses the apples. The swap itself comes last, once from each collection,
    // with the same from and to slots in both lines.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"Q added 1 x3", "Q removed 2 x2", "P added 2 x2", "P removed 1 x3",
                                                       "P swapped P:0 Q:4", "Q swapped P:0 Q:4"}));
    // Comparing addresses shows that the objects themselves changed places instead of being
    // copied. The item's own ItemCollection and ItemIndex have to follow, since other code finds
    // the slot through them.
    EXPECT_EQ(q->Item(4u).item(), &a);
    EXPECT_EQ(p->Item(0u).item(), &b);
    EXPECT_EQ(a.ItemCollection, q.get());
    EXPECT_EQ(a.ItemIndex, 4u);
}

TEST_F(ItemMovingTest, SwapCasesThatRaiseFewerEventsOrRefuse) {
    auto p = MakeCollection(5, "P");
    auto q = MakeCollection(5, "Q");
    Put(*p, 0, kApple, 3);
    Put(*q, 1, kWood, 2);
    MoveLog events;
    events.Watch(*p);
    events.Watch(*q);

    // P holds an item in slot 0 alone, so slot 1 has nothing to move even though Q's slot 1 is
    // filled.
    EXPECT_FALSE(p->SwapSlots(1, *q, 1)) << "from an empty slot";
    EXPECT_FALSE(p->SwapSlots(0, *p, 0)) << "onto itself";
    EXPECT_TRUE(events.lines.empty());

    ASSERT_TRUE(p->SwapSlots(0, *q, 3));  // into an empty slot of another collection
    // Nothing comes back to P, so the add and removal for a returning item are absent: two lines
    // before the swaps instead of the four of a full exchange.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"Q added 1 x3", "P removed 1 x3", "P swapped P:0 Q:3",
                                                       "Q swapped P:0 Q:3"}));
    events.lines.clear();
    // The apples have been in Q:3 since the previous step. Q's contents stay the same when they
    // move to Q:0, so there is no add or removal, and the swap is raised once because both sides
    // are one collection.
    ASSERT_TRUE(q->SwapSlots(3, *q, 0));  // within one collection
    EXPECT_EQ(events.lines, (std::vector<std::string>{"Q swapped Q:3 Q:0"}));
    events.lines.clear();
    // Set on the source of the next swap. P is watched too and its own flag is not touched here,
    // yet it must also stay quiet.
    q->useReferences = true;
    ASSERT_TRUE(q->SwapSlots(0, *p, 2));
    EXPECT_TRUE(events.lines.empty()) << "a reference collection swaps silently";
}

TEST_F(ItemMovingTest, MergingNeedsEqualItemsThatFitTheSecondStack) {
    // Wood stacks up to 20, so 12 + 8 = 20 merges while 12 + 9 = 21 does not. One wood and one
    // apple would fit by number, so that case fails on the differing ids.
    struct Case {
        const char* name;
        std::uint32_t firstId, first, secondId, second;
        bool merges;
    } cases[] = {
        {"exactly the maximum", kWood, 12, kWood, 8, true},
        {"one over the maximum", kWood, 12, kWood, 9, false},
        {"different items", kWood, 1, kApple, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bag = MakeCollection(3);
        Put(*bag, 0, c.firstId, c.first);
        Put(*bag, 1, c.secondId, c.second);
        EXPECT_EQ(bag->CanMergeSlots(0, *bag, 1), c.merges);
        // SwapOrMerge merges what fits and swaps the rest.
        ASSERT_TRUE(bag->SwapOrMerge(0, *bag, 1));
        // SwapOrMerge returns true either way, so the stacks have to tell which happened. A merge
        // gathers everything in the second slot, 12 and 8 giving {0, 20, 0}; a swap exchanges
        // them, 12 and 9 giving {9, 12, 0}.
        if (c.merges)
            EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{0, c.first + c.second, 0}));
        else
            EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{c.second, c.first, 0}));
        // Slot 1 is filled after a merge as well as after a swap, so the refusal comes from naming
        // the same slot twice and not from an empty source.
        EXPECT_FALSE(bag->SwapOrMerge(1, *bag, 1)) << "a slot onto itself";
    }
}

TEST_F(ItemMovingTest, MergingAcrossCollectionsMovesTheUnitsAndDestroysTheEmptiedObject) {
    auto p = MakeCollection(2, "P");
    auto q = MakeCollection(2, "Q");
    game::InventoryItemBase& from = Put(*p, 0, kWood, 4);
    Put(*q, 1, kWood, 6);
    MoveLog events;
    events.Watch(*p);
    events.Watch(*q);
    ASSERT_TRUE(p->MergeSlots(0, *q, 1));
    // Four wood join the six already in Q, and the lines carry the 4 units moved, not the
    // resulting stack of 10. The merge line comes from P, the source, and Q raises none.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"Q added 2 x4", "P removed 2 x4", "P merged"}));
    EXPECT_EQ(q->GetItemCount(kWood), 10u);
    EXPECT_EQ(p->Item(0u).item(), nullptr);
    // P's slot is already empty before the flush, but the object's destruction is checked after
    // it. From here on the reference may name a dead object, so the next check uses nothing but
    // its address.
    world.FlushDestroyed();
    EXPECT_FALSE(world.Owns(&from));
}

TEST_F(ItemMovingTest, UnstackingSplitsMovesOrRefuses) {
    // Each row starts with source wood in slot 0 and target wood in slot 1 of a three-slot bag,
    // and after lists the stacks of all three slots. For example 5 and 10 with amount 4 become {1,
    // 14, 0}, while 5 and 18 with amount 3 would need 21 in a slot that takes 20, so nothing
    // moves.
    struct Case {
        const char* name;
        std::uint32_t source;   // stack in slot 0
        std::uint32_t target;   // stack of the same item in slot 1, 0 = empty
        std::uint32_t amount;
        bool accepted;
        std::vector<std::uint32_t> after;
    } cases[] = {
        {"part into an empty slot", 5, 0, 2, true, {3, 2, 0}},
        {"more than the stack", 5, 0, 6, false, {5, 0, 0}},
        {"nothing", 5, 0, 0, false, {5, 0, 0}},
        // The whole stack moves as it is: no empty object stays behind.
        {"the whole stack", 5, 0, 5, true, {0, 5, 0}},
        {"onto an equal stack", 5, 10, 4, true, {1, 14, 0}},
        {"the whole stack onto an equal stack", 5, 10, 5, true, {0, 15, 0}},
        {"past the target's maximum", 5, 18, 3, false, {5, 18, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bag = MakeCollection(3);
        Put(*bag, 0, kWood, c.source);
        if (c.target) Put(*bag, 1, kWood, c.target);
        const std::size_t live = world.LiveCount();
        EXPECT_EQ(bag->UnstackSlot(0, *bag, 1, c.amount), c.accepted);
        EXPECT_EQ(Stacks(*bag), c.after);
        // Holds for refused rows too: a split may move units but neither creates nor loses any.
        EXPECT_EQ(bag->GetItemCount(kWood), c.source + c.target);
        world.FlushDestroyed();
        // The count was taken after the setup, so the one extra object allowed is the new stack
        // that a split into an empty slot needs. A larger rise would mean leftover objects.
        EXPECT_LE(world.LiveCount(), live + 1);
    }
}

TEST_F(ItemMovingTest, UnstackingIntoASlotTheTargetRefusesKeepsTheSourceAndDestroysTheSplit) {
    auto bag = MakeCollection(2);
    auto locked = MakeCollection(2, "Locked");
    Put(*bag, 0, kWood, 5);
    // The target has two free slots, so this flag is what makes the move fail, not a lack of room.
    locked->canPutItemsInCollection = false;
    const std::size_t live = world.LiveCount();
    EXPECT_FALSE(bag->UnstackSlot(0, *locked, 0, 2));
    EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{5, 0}));
    // Read without a flush first, so an object made for the attempted split must no longer be
    // counted when UnstackSlot returns.
    EXPECT_EQ(world.LiveCount(), live);
    EXPECT_TRUE(bag->UnstackSlot(0, 2)) << "the first free slot of the same collection";
    EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{3, 2}));
    // Slot 1 holds 2 wood and could take one more, yet the call is refused: without a named
    // target, unstacking looks for a free slot and does not top up an equal stack.
    EXPECT_FALSE(bag->UnstackSlot(0, 1)) << "no free slot left";
}

TEST_F(ItemMovingTest, SettingAllSlotsShrinksOnlyWhenTheTrailingSlotsAreEmpty) {
    for (bool trailingItem : {false, true}) {
        SCOPED_TRACE(trailingItem);
        auto bag = MakeCollection(4);
        Put(*bag, 0, kWood, 1);
        if (trailingItem) Put(*bag, 3, kApple, 2);
        MoveLog events;
        events.Watch(*bag);
        game::InventoryItemBase& fresh = Make(kApple, 7);
        // Two entries for a bag of four slots. Slots 2 and 3 are cut off when empty; with apples
        // in slot 3 the size stays 4, and those apples are removed all the same.
        bag->SetItems({&fresh, nullptr}, true, true);
        EXPECT_EQ(bag->CollectionSize(), trailingItem ? 4u : 2u);
        EXPECT_EQ(Stacks(*bag), trailingItem ? (std::vector<std::uint32_t>{7, 0, 0, 0}) : (std::vector<std::uint32_t>{7, 0}));
        // Slot 0 loses its old wood before the 7 apples are announced, and the removal from slot 3
        // comes after both.
        std::vector<std::string> expected = {"Bag removed 2 x1", "Bag added 1 x7"};
        if (trailingItem) expected.push_back("Bag removed 1 x2");
        EXPECT_EQ(events.lines, expected);
    }
}

TEST_F(ItemMovingTest, ResizingAddsSlotsAndRemovesOnlyEmptyOnesUnlessForced) {
    auto bag = MakeCollection(10);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> resized;
    auto connection = bag->OnResized.Connect([&](std::uint32_t from, std::uint32_t to) { resized.emplace_back(from, to); });
    // Asking for the current size succeeds but raises no OnResized event.
    EXPECT_TRUE(bag->Resize(10, false));
    EXPECT_TRUE(resized.empty());
    EXPECT_TRUE(bag->AddSlots(3, true));
    EXPECT_EQ(bag->CollectionSize(), 13u);
    // Added slots continue the numbering, so the last of 13 slots has index 12.
    EXPECT_EQ(bag->Item(12u).index(), 12u);
    EXPECT_TRUE(bag->CanRemoveSlots(0));
    EXPECT_FALSE(bag->CanRemoveSlots(14));
    EXPECT_TRUE(bag->Resize(10, false));
    game::InventoryItemBase& last = Put(*bag, 9, kWood, 4);
    // Slots 8 and 9 would go, and slot 9 holds wood. The whole request is refused, so the empty
    // slot 8 stays as well.
    EXPECT_FALSE(bag->RemoveSlots(2, false, true));
    EXPECT_EQ(bag->CollectionSize(), 10u);
    std::vector<std::uint32_t> dropped;
    auto removed = bag->OnRemovedItem.Connect(
        [&](game::InventoryItemBase*, std::uint32_t, std::uint32_t slot, std::uint32_t) { dropped.push_back(slot); });
    EXPECT_TRUE(bag->RemoveSlots(2, true, true));
    EXPECT_EQ(bag->CollectionSize(), 8u);
    EXPECT_EQ(dropped, (std::vector<std::uint32_t>{9})) << "a forced removal reports the items it drops";
    EXPECT_EQ(last.ItemCollection, nullptr);
    // Just the three real changes appear: 10 to 13, 13 to 10 and 10 to 8. The resize to the same
    // size and the refused removal leave no entry.
    EXPECT_EQ(resized, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{10, 13}, {13, 10}, {10, 8}}));
}

}  // namespace
}  // namespace itemstest

namespace itemstest {
namespace {

using ItemExchangeTest = ItemsFixture;

TEST_F(ItemExchangeTest, ExchangingChangesNothingUnlessTheRemovalsAreHeldAndTheAdditionsFit) {
    auto bag = MakeCollection(1);
    Put(*bag, 0, kWood, 5);
    // All rows share one bag, so a refused exchange must leave the 5 wood untouched for the next
    // row, and the successful row has to come last. In that row the wood fills the single slot, so
    // the 4 apples fit only because the removal is taken into account.
    struct Case {
        const char* name;
        std::uint32_t removeWood, addApples;
        bool done;
    } cases[] = {
        {"removal not held", 6, 1, false},
        {"addition does not fit", 5, 21, false},
        {"both fine", 5, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::InventoryItemBase& apples = Make(kApple, c.addApples);
        EXPECT_EQ(bag->ExchangeItems({&apples}, "Trade", {game::ItemAmount(kWood, c.removeWood)}), c.done);
        EXPECT_EQ(bag->GetItemCount(kWood), c.done ? 0u : 5u);
        EXPECT_EQ(bag->GetItemCount(kApple), c.done ? 4u : 0u);
    }
}

TEST_F(ItemExchangeTest, AddingAndRemovingMovesAnItemBetweenCollectionsOrLeavesItWhereItWas) {
    auto from = MakeCollection(2, "From");
    auto to = MakeCollection(1, "To");
    game::InventoryItemBase& wood = Put(*from, 1, kWood, 4);
    // Called on the receiving collection; the source slot is found and cleared without being
    // named. The wood then fills the one slot of To, which is why the knife is refused below.
    ASSERT_TRUE(to->AddItemAndRemove(&wood));
    EXPECT_EQ(from->Item(1u).item(), nullptr);
    EXPECT_EQ(to->GetItemCount(kWood), 4u);
    game::InventoryItemBase& knife = Put(*from, 0, kKnife, 1);
    EXPECT_FALSE(to->AddItemAndRemove(&knife)) << "no room";
    EXPECT_EQ(from->Item(0u).item(), &knife);
}

}  // namespace
}  // namespace itemstest

namespace itemstest {
namespace {

using TakeItemTest = ItemsFixture;

TEST_F(TakeItemTest, TakingWholeStacksEmptiesTheirSlotsWithOneRemovalEach) {
    auto bag = MakeCollection(3);
    Put(*bag, 0, kWood, 3);
    Put(*bag, 2, kWood, 4);
    std::vector<std::uint32_t> removed;
    auto connection = bag->OnRemovedItem.Connect(
        [&](game::InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t n) { removed.push_back(n); });
    // Seven wood are gathered from slots 0 and 2 into one returned object. The removals still
    // report what each slot gave up, 3 and then 4, not a single 7.
    game::InventoryItemBase* taken = bag->TakeItem(kWood, 7);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->CurrentStackSize(), 7u);
    EXPECT_EQ(bag->GetItemCount(kWood), 0u);
    EXPECT_EQ(removed, (std::vector<std::uint32_t>{3, 4}));
    EXPECT_EQ(bag->TakeItem(kWood, 1), nullptr);
    EXPECT_EQ(bag->TakeItem(kApple, 0), nullptr);
}

// Adding an item that still sits in another collection moves it: the old slot
// is emptied (with its removal event) and nothing points at an object the add
// merged away. Through the collection and through the manager alike.
struct HeldAddCase {
    const char* name;
    std::uint32_t id;
    std::uint32_t stack;
    std::uint32_t alreadyThere;  // units of the id already in the target (0: none)
    bool throughManager;
};

// Takes Stacks and the fixture from ItemMovingTest and GetParam from the parameter interface, so
// the cases run against the same helpers as the plain tests.
class HeldItemAddTest : public ItemMovingTest, public ::testing::WithParamInterface<HeldAddCase> {};

TEST_P(HeldItemAddTest, TheOldSlotLetsGoOfTheItem) {
    const HeldAddCase& c = GetParam();
    auto from = MakeCollection(3, "From");
    auto to = MakeCollection(3, "To");
    game::InventoryManager manager;
    manager.Bind();
    // The manager's AddItem names no target, and this is the one collection registered with it, so
    // both ways of adding are expected to end in the same place.
    manager.AddLootCollection(*to, 50);
    if (c.alreadyThere) Put(*to, 1, c.id, c.alreadyThere);
    game::InventoryItemBase& item = Put(*from, 2, c.id, c.stack);
    MoveLog events;
    // Only the source is watched. How the target reports the add may differ between cases, but the
    // source must raise one removal in each.
    events.Watch(*from);

    const bool added = c.throughManager ? manager.AddItem(&item) : to->AddItem(&item, nullptr, true, true, false);
    ASSERT_TRUE(added);
    // Objects merged away are destroyed now, before the slots are read, so a pointer left behind
    // in either collection would show up in the checks below.
    world.FlushDestroyed();
    EXPECT_EQ(from->Item(2u).item(), nullptr) << "the old slot still holds the moved object";
    EXPECT_EQ(Stacks(*from), (std::vector<std::uint32_t>{0, 0, 0}));
    std::uint32_t held = 0;
    for (const auto& slot : to->Items())
        if (const game::InventoryItemBase* now = slot->item()) {
            EXPECT_EQ(now->ItemCollection, to.get());
            held += now->CurrentStackSize();
        }
    // Counts units instead of slots because the item may be split: 30 apples added to 15 must give
    // 45 over the three slots. The source still reports one removal of the full 30.
    EXPECT_EQ(held, c.stack + c.alreadyThere);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"From removed " + std::to_string(c.id) + " x" + std::to_string(c.stack)}));
    // The next save point reads every slot of both collections.
    EXPECT_NO_THROW(Stacks(*from));
}

// The case names become part of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, HeldItemAddTest,
                         ::testing::Values(HeldAddCase{"StacksOntoAnEqualStack", kApple, 4, 6, false},
                                           HeldAddCase{"StacksThroughTheManager", kApple, 4, 6, true},
                                           HeldAddCase{"TakesAnEmptySlot", kKnife, 1, 0, false},
                                           HeldAddCase{"TakesAnEmptySlotThroughTheManager", kKnife, 1, 0, true},
                                           HeldAddCase{"SplitsAStackAboveTheLimit", kApple, 30, 15, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ItemMovingTest, AHeldItemThatDoesNotFitStaysWhereItWas) {
    auto from = MakeCollection(3, "From");
    auto to = MakeCollection(1, "To");
    Put(*to, 0, kWood, 20);
    game::InventoryItemBase& knife = Put(*from, 1, kKnife, 1);
    MoveLog events;
    events.Watch(*from);
    events.Watch(*to);
    // The full wood stack takes the only slot of To, so there is no room for a knife. The refusal
    // must come without a temporary removal, which would show as a line in the log.
    EXPECT_FALSE(to->AddItem(&knife, nullptr, true, true, false));
    EXPECT_EQ(from->Item(1u).item(), &knife);
    EXPECT_EQ(knife.ItemCollection, from.get());
    EXPECT_EQ(knife.ItemIndex, 1u);
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(ItemMovingTest, AHeldCoinBookedAsCurrencyLeavesItsSlot) {
    auto from = MakeCollection(2, "From");
    auto purse = MakeCollection(2, "Purse");
    game::InventoryManager manager;
    manager.Bind();
    manager.AddLootCollection(*purse, 50);
    game::InventoryItemBase& coins = Put(*from, 1, kGold, 7);
    ASSERT_TRUE(manager.AddItem(&coins));
    world.FlushDestroyed();
    EXPECT_EQ(from->Item(1u).item(), nullptr);
    // The 7 coins are read back as a currency balance, so the units have to be booked once and the
    // old slot emptied. A slot still holding them would count the same coins twice.
    EXPECT_FLOAT_EQ(manager.GetCurrencyCount(1, false), 7.0f);
}

TEST_F(ItemMovingTest, AddingAHeldItemToItsOwnCollectionKeepsOneSlot) {
    auto bag = MakeCollection(4, "Bag");
    game::InventoryItemBase& knife = Put(*bag, 3, kKnife, 1);
    ASSERT_TRUE(bag->AddItem(&knife, nullptr, true, true, false));
    world.FlushDestroyed();
    int slots = 0;
    // Counts the slots that point at this very object. Two would mean one knife held twice; which
    // slot ends up holding it is left open.
    for (const auto& slot : bag->Items()) slots += slot->item() == &knife;
    EXPECT_EQ(slots, 1);
}

}  // namespace
}  // namespace itemstest
