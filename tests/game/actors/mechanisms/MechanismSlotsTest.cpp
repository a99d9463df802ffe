// The required-item slots of a mechanism over the shipped items: drops,
// fills, the arrangement on opening and the finish, each checked by the units
// on every side.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/actors/mechanisms/MechanismButtons.h"
#include "game/actors/mechanisms/MechanismSlots.h"
#include "game/actors/mechanisms/MechanismUnitSources.h"
#include "tests/game/actors/mechanisms/MechanismFixture.h"

namespace mechanismtest {
namespace {

// Runs MechanismSlots over a four-slot collection and checks the units on every side after each
// operation, so that a lost or doubled unit shows up. SetRequirements gives the leading slots
// their item and amount; Drop, Fill and Arrange then move units into them, and Consume uses them
// up. Units come from a dragged stack, from the inventory through the manager, or from the box
// through its own source. The collection is declared before the slots because they are constructed
// on it and need it for as long as they live. The last test covers the button choice alone,
// without any items.
class MechanismSlotsTest : public MechanismFixture {
protected:
    MechanismSlotsTest() : slotsCollection(MakeCollection(4, "MechanismItemsUI")), slots(*slotsCollection) {}

    std::unique_ptr<game::ItemCollectionBase> slotsCollection;
    game::MechanismSlots slots;
};

TEST_F(MechanismSlotsTest, DropMovesNoMoreThanTheSlotNeeds) {
    struct Case {
        const char* name;
        std::uint32_t held;
        std::uint32_t draggedId;
        std::uint32_t dragged;
        std::uint32_t moved;
        std::uint32_t slotAfter;
        bool collected;
    };
    // The amount moved is the smaller of what the slot lacks and what the stack has: with 3 of 10
    // held and 20 dragged, 7 move, the slot holds 10 and 13 stay in the bag. A stack of another id
    // moves nothing, and so does one dropped on a full slot.
    const Case cases[] = {
        {"3 of 10 held, a stack of 20", 3, kWood, 20, 7, 10, true},
        {"another id", 3, kBeans, 5, 0, 3, false},
        {"empty slot, a stack of 4", 0, kWood, 4, 4, 4, false},
        {"empty slot, a stack of 20", 0, kWood, 20, 10, 10, true},
        {"full slot", 10, kWood, 20, 0, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are emptied because the cases share the fixture and the totals below count
        // whole collections.
        slotsCollection->Clear(false);
        bag.Clear(false);
        slots.SetRequirements({{kWood, 10}}, "169");
        // A held count of 0 leaves the slot without any item, which is a different start from a
        // partly filled stack.
        if (c.held) Put(*slotsCollection, 0, kWood, c.held);
        game::InventoryItemBase& stack = Put(bag, 5, c.draggedId, c.dragged);
        EXPECT_EQ(slots.Drop(0, stack), c.moved);
        EXPECT_EQ(slots.Held(0), c.slotAfter);
        EXPECT_EQ(slots.IsCollected(0), c.collected);
        // A collected slot shows the text passed in; otherwise it shows held over needed, such as
        // "4/10".
        EXPECT_EQ(slots.Label(0, "collected"), c.collected ? "collected" : std::to_string(c.slotAfter) + "/10");
        EXPECT_EQ(Count(bag, c.draggedId), c.dragged - c.moved);
    }
}

// A stack dragged from a box the bag does not draw from pays for itself: the
// bag's own units stay, and the slot grows only by what left the box.
TEST_F(MechanismSlotsTest, DropTakesTheUnitsFromTheDraggedStacksCollection) {
    // An empty slot and a partly filled one are both tried, since one has to receive a new stack
    // and the other has to grow.
    for (std::uint32_t held : {0u, 3u}) {
        SCOPED_TRACE("held " + std::to_string(held));
        slotsCollection->Clear(false);
        bag.Clear(false);
        box->Clear(false);
        slots.SetRequirements({{kWood, 10}}, "169");
        if (held) Put(*slotsCollection, 0, kWood, held);
        // Wood of the same id in the bag would be the tempting place to take the units from; it
        // has to stay at 5.
        Put(bag, 0, kWood, 5);
        game::InventoryItemBase& stack = Put(*box, 2, kWood, 20);
        EXPECT_EQ(slots.Drop(0, stack), 10 - held);
        EXPECT_EQ(slots.Held(0), 10u);
        // Starting from 20, the box gives 10 - held: with 3 held it gives 7 and keeps 13.
        EXPECT_EQ(Count(*box, kWood), 10 + held);
        EXPECT_EQ(Count(bag, kWood), 5u);
    }
}

TEST_F(MechanismSlotsTest, FillTakesWhatEachSlotNeedsFromItsSource) {
    slots.SetRequirements({{kWood, 10}, {kBeans, 2}, {kBandage, 3}}, "169");
    Put(bag, 0, kWood, 4);
    Put(bag, 1, kBeans, 5);
    Put(*box, 0, kBandage, 3);
    // The two sources do not overlap: the manager draws from the bag, which is registered with it,
    // and not from the box.
    game::InventoryUnitSource inventory(manager);
    game::CollectionUnitSource storage(*box);

    EXPECT_TRUE(slots.CanFill(inventory));
    // All 4 wood and 2 of the 5 beans make 6. The bandages lie in the box, which this source does
    // not reach.
    EXPECT_EQ(slots.Fill(inventory), 6u);
    EXPECT_EQ(slots.Label(0, "collected"), "4/10");
    EXPECT_EQ(slots.Held(1), 2u);
    EXPECT_EQ(Count(bag, kBeans), 3u);
    EXPECT_EQ(Count(bag, kWood), 0u);
    EXPECT_FALSE(slots.CanFill(inventory)) << "beans are collected, the wood is all used";
    EXPECT_TRUE(slots.CanFill(storage)) << "the storage only has the bandages";
    EXPECT_EQ(slots.Fill(storage), 3u);
    EXPECT_FALSE(slots.CanFill(storage));
    // The wood is still at 4 of 10, and neither source has more of it.
    EXPECT_FALSE(slots.IsComplete());
}

// An item whose id its slot does not require goes back to the bag, or, with
// the bag full, to a free slot of the mechanism's own store; it is never lost.
TEST_F(MechanismSlotsTest, ArrangeHandsBackAnItemOfAnotherId) {
    for (bool bagFull : {false, true}) {
        SCOPED_TRACE(bagFull ? "bag full" : "bag with room");
        bag.Clear(false);
        slotsCollection->Clear(false);
        // Done before the axe is placed, so the bag has no free slot when Arrange looks for one.
        if (bagFull) FillBag(0);
        slots.SetRequirements({{kWood, 10}, {kBeans, 2}}, "169");
        game::InventoryItemBase& axe = Put(*slotsCollection, 0, kAxe, 1);
        Put(*slotsCollection, 1, kBeans, 2);

        slots.Arrange(game::MechanismSlots::BagOrCollection(manager, *slotsCollection));
        EXPECT_EQ(slotsCollection->Item(0).item(), nullptr);
        EXPECT_EQ(slots.Held(1), 2u);
        ASSERT_NE(axe.ItemCollection, nullptr);
        EXPECT_EQ(axe.ItemCollection, bagFull ? slotsCollection.get() : static_cast<game::ItemCollectionBase*>(&bag));
        if (bagFull) {
            // Slots 0 and 1 belong to the requirements, which leaves 2 and 3 free in the store;
            // the axe lands in the last one.
            EXPECT_EQ(axe.ItemIndex, 3u) << "past the required slots";
        }
        // Counts both possible places, so an axe that was copied or lost on the way would fail
        // here.
        EXPECT_EQ(Count(bag, kAxe) + Count(*slotsCollection, kAxe), 1u);
    }
}

TEST_F(MechanismSlotsTest, ArrangeGathersEachRequirementIntoItsSlot) {
    slots.SetRequirements({{kWood, 10}, {kBeans, 2}}, "169");
    // The wood adds up to 3 + 9 = 12 against a need of 10: slot 0 takes 7 from the stack in slot 3
    // and leaves 2 there.
    Put(*slotsCollection, 0, kWood, 3);
    Put(*slotsCollection, 2, kBeans, 2);
    Put(*slotsCollection, 3, kWood, 9);
    slots.Arrange(game::MechanismSlots::BagOrCollection(manager, *slotsCollection));
    EXPECT_EQ(slots.Held(0), 10u) << "7 merged from the other stack";
    EXPECT_EQ(slots.Held(1), 2u) << "the beans moved into their slot";
    ASSERT_NE(slotsCollection->Item(3).item(), nullptr);
    EXPECT_EQ(slotsCollection->Item(3).item()->CurrentStackSize(), 2u) << "the 2 over the requirement stay in the store";
    // Arranging only moves units within the store here, so the total is still 12.
    EXPECT_EQ(Count(*slotsCollection, kWood), 12u);
}

TEST_F(MechanismSlotsTest, ConsumeUsesUpExactlyTheRequirements) {
    slots.SetRequirements({{kWood, 10}, {kBeans, 2}}, "169");
    Put(*slotsCollection, 0, kWood, 10);
    Put(*slotsCollection, 1, kBeans, 1);
    // Beans in the bag are there to show that they neither complete the mechanism nor get used up
    // by it.
    Put(bag, 0, kBeans, 4);
    EXPECT_FALSE(slots.IsComplete());
    // The second bean lies in slot 2, outside its required slot, and still counts: completeness
    // looks at the whole store.
    Put(*slotsCollection, 2, kBeans, 1);
    EXPECT_TRUE(slots.IsComplete());
    game::InventoryUnitSource inventory(manager);
    // Takes the source as well, yet the store holds everything needed, so the bag keeps its 4
    // beans.
    slots.Consume(inventory);
    EXPECT_TRUE(slotsCollection->IsEmpty());
    EXPECT_EQ(Count(bag, kBeans), 4u);
}

// Seeded drags from three collections, fills from two sources, arrangements
// and finishes over two mechanisms: per id, bag + skill bar + box + both
// mechanisms + consumed stays what it was.
TEST_F(MechanismSlotsTest, UnitsAreConservedOverTwoMechanisms) {
    auto skillbar = MakeCollection(4, "Skillbar");
    auto secondCollection = MakeCollection(4, "MechanismItemsUI");
    game::MechanismSlots second(*secondCollection);
    slots.SetRequirements({{kWood, 10}, {kBeans, 3}}, "169");
    second.SetRequirements({{kBandage, 4}, {kWood, 6}, {kBeans, 2}}, "170");
    Put(bag, 0, kWood, 30);
    Put(bag, 1, kBeans, 7);
    Put(bag, 2, kBandage, 5);
    Put(*skillbar, 0, kBandage, 3);
    Put(*box, 0, kWood, 25);
    Put(*box, 1, kBeans, 4);
    Put(*box, 2, kAxe, 1);

    const std::uint32_t ids[] = {kWood, kBeans, kBandage, kAxe};
    // The first three are the sides that stacks are dragged from, chosen by index below; the two
    // mechanisms' stores have to stay at the end.
    game::ItemCollectionBase* sides[] = {&bag, skillbar.get(), box.get(), slotsCollection.get(),
                                         secondCollection.get()};
    std::map<std::uint32_t, std::uint32_t> consumed;
    // Units used up by a finish are counted in, so the sum stays level when Consume removes them.
    // Reading an id not yet consumed creates its entry with 0.
    auto total = [&](std::uint32_t id) {
        std::uint32_t sum = consumed[id];
        for (auto* side : sides) sum += side->GetItemCount(id);
        return sum;
    };
    std::map<std::uint32_t, std::uint32_t> start;
    for (std::uint32_t id : ids) start[id] = total(id);

    game::InventoryUnitSource inventory(manager);
    game::CollectionUnitSource storage(*box);
    // A fixed seed gives the same sequence on every run, so the step number in a failure's trace
    // can be reached again.
    std::mt19937 random(121);
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        game::MechanismSlots& target = random() % 2 ? slots : second;
        switch (random() % 5) {
            case 0: {
                game::ItemCollectionBase& from = *sides[random() % 3];
                game::InventoryItemBase* stack = from.Item(static_cast<std::uint32_t>(random() % from.CollectionSize())).item();
                // Picks from all four slots although the mechanisms have two and three
                // requirements, so drops on a slot without a requirement occur too.
                if (stack) target.Drop(static_cast<std::uint32_t>(random() % 4), *stack);
                break;
            }
            case 1: target.Fill(inventory); break;
            case 2: target.Fill(storage); break;
            case 3: target.Arrange(game::MechanismSlots::BagOrCollection(manager, target.Collection())); break;
            case 4:
                if (target.IsComplete()) {
                    // Booked before Consume runs; units that it took beyond the requirements, or
                    // left behind, would then upset the totals.
                    for (const auto& requirement : target.Requirements()) consumed[requirement.ID] += requirement.amount;
                    target.Consume(inventory);
                    // The player brings new material for the next repair.
                    if (!box->Item(9).item()) {
                        Put(*box, 9, kWood, 20);
                        // The new wood comes from outside the counted sides, so the expected total
                        // has to rise by the same 20.
                        start[kWood] += 20;
                    }
                }
                break;
        }
        for (std::uint32_t id : ids) EXPECT_EQ(total(id), start[id]) << "item " << id;
        for (std::uint32_t slot = 0; slot < 3; ++slot) {
            // Null for a slot without a requirement, such as slot 2 of the mechanism that needs
            // two items.
            if (const auto* requirement = target.RequirementAt(slot)) {
                // Whatever mix of drops, fills and arrangements came before, a required slot must
                // not hold more than its amount.
                EXPECT_LE(target.Held(slot), static_cast<std::uint32_t>(requirement->amount));
            }
        }
    }
    // Both mechanisms need wood, so any finish raises this count. Without the check, a sequence
    // that finished nothing would pass while leaving Consume untested.
    EXPECT_GT(consumed[kWood], 0u) << "the sequence finished at least one repair";
}

TEST(MechanismButtonsTest, TheButtonsFollowWhatTheBagStorageAndShopOffer) {
    struct Case {
        const char* name;
        bool canFinish, inventory, storage, lot;
        // finish, fill from bag shown, its press, fill from storage, shop
        bool finish, bagShown, bagPress, storageShown, shop;
    };
    // A mechanism that can be finished hides the other buttons, even with units and a lot on
    // offer. With nothing to offer at all, the bag button is still shown but cannot be pressed.
    // Units in the bag keep the shop hidden although there is a lot, while units in storage leave
    // it visible.
    const Case cases[] = {
        {"complete", true, true, true, true, true, false, false, false, false},
        {"nothing usable, a shop lot", false, false, false, true, false, false, false, false, true},
        {"nothing usable, no lot", false, false, false, false, false, true, false, false, false},
        {"storage only, a lot", false, false, true, true, false, false, false, true, true},
        {"the bag has some, a lot", false, true, false, true, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto b = game::MechanismButtons::Decide(c.canFinish, c.inventory, c.storage, c.lot);
        EXPECT_EQ(b.finishShown, c.finish);
        // Finish and storage can be pressed whenever they are shown, so one expected value serves
        // both checks; the bag button needs two because it can be shown without being usable.
        EXPECT_EQ(b.finishInteractable, c.finish);
        EXPECT_EQ(b.fillFromInventoryShown, c.bagShown);
        EXPECT_EQ(b.fillFromInventoryInteractable, c.bagPress);
        EXPECT_EQ(b.fillFromStorageShown, c.storageShown);
        EXPECT_EQ(b.fillFromStorageInteractable, c.storageShown);
        EXPECT_EQ(b.shopShown, c.shop);
    }
}

}  // namespace
}  // namespace mechanismtest
