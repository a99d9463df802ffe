// The main inventory's drag rules into other windows' slots, and the player's
// inventory side coming up after its frame wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/InventoryPlayer.h"
#include "game/items/ItemAmount.h"
#include "game/items/collections/RequirementSlotCollection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/items/PlayerItemsFixture.h"

namespace playertest {
namespace {

// The amounts of the inventory's removal events.
struct RemovalRecorder : platform::Object {
    // Holds one entry per event in the order they arrive, so a test can check how many events
    // fired as well as what each one carried.
    std::vector<std::uint32_t> amounts;
    void OnRemoved(game::InventoryItemBase*, std::uint32_t, std::uint32_t, std::uint32_t amount) { amounts.push_back(amount); }
};

class InventoryMovesTest : public PlayerItemsFixture {
public:
    InventoryMovesTest() {
        mechanism.collectionName = "Mechanism";
        mechanism.InitialCollectionSize(2);
        mechanism.Awake();
        reader.collectionName = "KeyCardReader";
        reader.InitialCollectionSize(2);
        reader.Awake();
        // The callbacks read the flags when they are called, so a test opens or closes a window by
        // setting mechanismOpen or readerOpen, even after construction.
        manager.isMechanismWindowVisible = [this] { return mechanismOpen; };
        manager.isKeyCardReaderVisible = [this] { return readerOpen; };
        inventory.OnRemovedItem.Add({&removals, &RemovalRecorder::OnRemoved});
    }
    // Empties the collection and destroys what it held.
    void Wipe(game::ItemCollectionBase& collection) {
        // The item pointers are gathered before the clear, because an emptied slot no longer leads
        // to its item and the objects could not be destroyed afterwards.
        game::ItemList held;
        for (const auto& slot : collection.Items())
            if (slot->item()) held.push_back(slot->item());
        collection.Clear(false);
        for (game::InventoryItemBase* item : held) world.Destroy(item);
    }
    // An empty slot reads as 0, so the tests can compare a slot that was emptied without a null
    // check of their own.
    std::uint32_t Stack(game::ItemCollectionBase& collection, std::uint32_t slot) {
        const game::InventoryItemBase* item = collection.Item(slot).item();
        return item ? item->CurrentStackSize() : 0;
    }
    // Every live apple object lies in exactly one slot.
    void ExpectEveryAppleInOneSlot() {
        // Pending destructions are flushed first, otherwise an item merged away or wiped a moment
        // ago would still count as live and the two numbers would differ.
        world.FlushDestroyed();
        std::size_t inSlots = 0;
        // The casts give the braced list one element type; a range-for cannot deduce a list made
        // of different pointer types.
        for (game::ItemCollectionBase* collection : {static_cast<game::ItemCollectionBase*>(&inventory),
                                                     static_cast<game::ItemCollectionBase*>(&mechanism),
                                                     static_cast<game::ItemCollectionBase*>(&reader)})
            for (const auto& slot : collection->Items()) inSlots += slot->item() ? 1 : 0;
        EXPECT_EQ(world.LiveCount(), inSlots) << "no object outside a slot";
    }

    game::RequirementSlotCollection mechanism;
    game::RequirementSlotCollection reader;
    bool mechanismOpen = true;
    bool readerOpen = false;
    RemovalRecorder removals;
};

TEST_F(InventoryMovesTest, ARequirementSlotTakesWhatItAsksFor) {
    struct Case {
        const char* name;
        std::uint32_t stack;       // dragged from the inventory
        std::uint32_t inSlot;      // already in the requirement slot
        std::uint32_t required;
        std::uint32_t leftInInventory;
        std::uint32_t endsInSlot;
    };
    // The required amount limits the move into an empty slot: 10 dragged with 3 asked leaves 7. A
    // slot that already holds the item is limited by the stack size of 10 instead: 8 has room for
    // 2, so 2 of the 4 stay behind, and 3 takes all 4 and ends at 7, although 3 were asked.
    const Case cases[] = {
        {"an empty slot asking 3 of 10 takes 3", 10, 0, 3, 7, 3},
        {"an empty slot asking for all of it swaps", 10, 0, 10, 0, 10},
        {"a slot holding 8 of 10 takes 2", 4, 8, 3, 2, 10},
        {"a slot holding 3 takes all 4", 4, 3, 3, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.FlushDestroyed();
        Wipe(inventory);
        Wipe(mechanism);
        // Cleared for each case, so after the loop the list holds the events of the last case
        // alone.
        removals.amounts.clear();
        mechanism.requirements = {{0, {kApple, c.required}}};
        Give(kApple, c.stack, 0);
        // With nothing to place the slot is left truly empty, which is a different case from a
        // slot holding an item.
        if (c.inSlot) Put(mechanism, 0, kApple, c.inSlot);
        EXPECT_TRUE(inventory.SwapOrMerge(0, mechanism, 0));
        EXPECT_EQ(Stack(inventory, 0), c.leftInInventory);
        EXPECT_EQ(Stack(mechanism, 0), c.endsInSlot);
        // Units are neither made nor lost by the move: in the third case 4 + 8 goes in and 2 + 10
        // comes out.
        EXPECT_EQ(inventory.GetItemCount(kApple) + mechanism.GetItemCount(kApple), c.stack + c.inSlot);
        ExpectEveryAppleInOneSlot();
    }
    EXPECT_EQ(removals.amounts, std::vector<std::uint32_t>{4u}) << "the last move reports the 4 it moved";
}

TEST_F(InventoryMovesTest, ARequirementOfNothingRefusesTheMove) {
    mechanism.requirements = {{0, {kApple, 0}}};
    Give(kApple, 5, 0);
    // Calls the move directly instead of going through SwapOrMerge, so the refusal is known to
    // come from this method and not from a fallback.
    EXPECT_FALSE(inventory.MoveIntoRequirementSlot(0, mechanism, 0, true, true));
    EXPECT_EQ(Stack(inventory, 0), 5u);
}

// Stacks of 7 and 6 with a limit of 10: the target fills up and 3 stay.
TEST_F(InventoryMovesTest, APartialMergeFillsTheTargetAndDirtiesBothSnapshots) {
    // The mechanism serves as an ordinary target here: its window is reported closed and no
    // requirement is set on its slots.
    mechanismOpen = false;
    game::ItemCollectionBase& other = mechanism;
    Give(kApple, 7, 0);
    Put(other, 1, kApple, 6);
    // Both counters are built while the stacks are still 7 and 6. If the merge did not mark them
    // stale, the checks below would answer from those numbers: removing 10 from the target would
    // be refused and removing 4 from the inventory would be allowed.
    inventory.RebuildCounter(true);
    other.RebuildCounter(true);
    EXPECT_TRUE(inventory.SwapOrMerge(0, other, 1));
    EXPECT_EQ(Stack(other, 1), 10u);
    EXPECT_EQ(Stack(inventory, 0), 3u);
    // The fit checks read the new stacks, not the snapshots taken before.
    EXPECT_TRUE(other.CanRemoveItems({game::ItemAmount(kApple, 10)}));
    EXPECT_FALSE(inventory.CanRemoveItems({game::ItemAmount(kApple, 4)}));
    EXPECT_TRUE(inventory.CanRemoveItems({game::ItemAmount(kApple, 3)}));
}

TEST_F(InventoryMovesTest, WithTheReaderOpenSinglesSwapAndStacksStay) {
    mechanismOpen = false;
    readerOpen = true;
    struct Case {
        const char* name;
        std::uint32_t inReader;
        bool moved;
    };
    // The two cards have different ids, so a merge is out of the question and the ids found
    // afterwards show whether the items changed places.
    for (const Case c : {Case{"a single card swaps with a single card", 1, true},
                         Case{"a single card leaves a stack of 2 alone", 2, false}}) {
        SCOPED_TRACE(c.name);
        inventory.Clear(false);
        reader.Clear(false);
        Give(kPage, 1, 0);
        Put(reader, 0, kWood, c.inReader);
        EXPECT_EQ(inventory.SwapOrMerge(0, reader, 0), c.moved);
        EXPECT_EQ(reader.Item(0u).item()->ID(), c.moved ? kPage : kWood);
        EXPECT_EQ(inventory.Item(0u).item()->ID(), c.moved ? kWood : kPage);
    }
}

TEST_F(InventoryMovesTest, ThePlayerSideInitialisesAfterItsFrameWait) {
    for (std::uint32_t wait : {0u, 2u}) {
        SCOPED_TRACE(wait);
        platform::GameObject& go = platform::GameObject::Create("Player");
        // The object stays inactive while the component is added and its fields are set, so
        // activation runs the start-up with these values. Set later, the wait would come too late
        // for the round that expects initialisation at once.
        go.SetActive(false);
        auto& player = go.AddComponent<game::InventoryPlayer>();
        player.waitFramesBeforeInit = wait;
        player.keepAcrossScenes = false;
        go.SetActive(true);
        EXPECT_EQ(player.isInitialized(), wait == 0) << "in the frame it was made";
        // With a wait of 2 the first step must still find the player uninitialised and the second
        // must find it ready; with a wait of 0 the loop does not run.
        for (std::uint32_t frame = 1; frame <= wait; ++frame) {
            Step();
            EXPECT_EQ(player.isInitialized(), frame == wait) << "frame " << frame;
        }
        EXPECT_EQ(player.characterUI(), &equipment);
        EXPECT_EQ(world.currentPlayer, &player);
        EXPECT_EQ(equipment.character(), &player);
        ASSERT_EQ(player.inventoryCollections().size(), 1u);
        EXPECT_EQ(player.inventoryCollections()[0], &inventory);
        platform::DestroyImmediate(go);
        EXPECT_EQ(world.currentPlayer, nullptr);
        // Destroying the player cleared the current player, so the fixture's wearer is put back in
        // both places before the next round.
        world.currentPlayer = wearer.get();
        equipment.character(wearer.get());
    }
}

}  // namespace
}  // namespace playertest
