/*
 * Checks how the inventory manager spreads items over its registered collections: loot collections
 * by priority, and bank collections that count when the caller asks for them. Each test builds
 * small collections, registers them and reads the stacks back slot by slot. Requests that cannot
 * be met in full are refused without changing anything when adding, while taking and removing go
 * as far as the stock allows. Whether the inventory is full is reported through conditions and
 * signals on the bus, notices and a stored preference.
 */
#include <gtest/gtest.h>

#include "game/core/events/ConditionEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemEvents.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

// The manager is bound in the constructor, so each test body starts with it ready. Collections are
// locals of the tests and go before the manager does; as a member of the derived class, the
// manager in turn goes before the base fixture.
class InventoryManagerTest : public ItemsFixture {
protected:
    InventoryManagerTest() { manager.Bind(); }

    // Gives one number per slot, with 0 for an empty slot, so a comparison checks positions as
    // well as amounts.
    static std::vector<std::uint32_t> Stacks(const game::ItemCollectionBase& c) {
        std::vector<std::uint32_t> stacks;
        for (const auto& slot : c.Items()) stacks.push_back(slot->item() ? slot->item()->CurrentStackSize() : 0);
        return stacks;
    }

    game::InventoryManager manager;
};

// Within a collection the smaller stacks go first, and the next collection is used when the first
// runs out. Taking 8 from {3} and {4, 5} uses 3, then 4, then 1 of the 5, leaving {0} and {0, 4}.
// Asking for 10 when 5 are held returns the 5.
TEST_F(InventoryManagerTest, TakingGivesOneObjectWithExactlyTheUnitsTaken) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> first, second;  // wood stacks per slot of two loot collections
        std::uint32_t asked;
        std::uint32_t returned;                    // 0: no object
        std::vector<std::uint32_t> firstAfter, secondAfter;
    } cases[] = {
        {"whole stacks, smallest first", {3, 4}, {}, 7, 7, {0, 0}, {}},
        {"ends inside a stack", {3, 4}, {}, 5, 5, {0, 2}, {}},
        {"inside the only stack", {9}, {}, 4, 4, {5}, {}},
        {"more than there is", {3}, {2}, 10, 5, {0}, {0}},
        {"only in the second collection", {}, {6}, 4, 4, {}, {2}},
        {"across collections", {3}, {4, 5}, 8, 8, {0}, {0, 4}},
        {"nothing held", {}, {}, 3, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each collection has exactly as many slots as the case has stacks, down to none, so there
        // is no spare slot to put anything in.
        auto first = MakeCollection(static_cast<std::uint32_t>(c.first.size()), "First");
        auto second = MakeCollection(static_cast<std::uint32_t>(c.second.size()), "Second");
        for (std::uint32_t i = 0; i < c.first.size(); ++i) Put(*first, i, kWood, c.first[i]);
        for (std::uint32_t i = 0; i < c.second.size(); ++i) Put(*second, i, kWood, c.second[i]);
        manager.AddLootCollection(*first);
        manager.AddLootCollection(*second);
        game::InventoryItemBase* taken = manager.TakeItem(kWood, c.asked, false);
        if (c.returned == 0) {
            EXPECT_EQ(taken, nullptr);
        } else {
            ASSERT_NE(taken, nullptr);
            EXPECT_EQ(taken->CurrentStackSize(), c.returned);
            EXPECT_EQ(taken->ItemCollection, nullptr) << "the taken object is out of every slot";
        }
        EXPECT_EQ(Stacks(*first), c.firstAfter);
        EXPECT_EQ(Stacks(*second), c.secondAfter);
        // The manager is shared by all the cases, so both collections are taken off before they
        // are destroyed. Otherwise the next case would start with them still registered.
        manager.RemoveLootCollection(*first);
        manager.RemoveLootCollection(*second);
    }
}

// Low is registered first but High has the greater priority, so the wood goes to High. Once both
// stand at 50, the apple goes to Low, although High also has a free slot.
TEST_F(InventoryManagerTest, HigherPriorityWinsAndEqualPrioritiesGoToTheFirstRegistered) {
    auto low = MakeCollection(2, "Low");
    auto high = MakeCollection(2, "High");
    manager.AddLootCollection(*low, 50);
    manager.AddLootCollection(*high, 60);
    ASSERT_TRUE(manager.AddItem(kWood, "", 3));
    EXPECT_EQ(high->GetItemCount(kWood), 3u);
    manager.AddLootCollection(*high, 50);  // a second registration only updates the priority
    EXPECT_EQ(manager.LootCollections().size(), 2u);
    ASSERT_TRUE(manager.AddItem(kApple, "", 1));
    EXPECT_EQ(low->GetItemCount(kApple), 1u);
    EXPECT_EQ(manager.GetItemCount(kWood, false), 3u) << "a collection registered twice counts once";
}

// 45 wood at a maximum of 20 is stored as 20, 20 and 5.
TEST_F(InventoryManagerTest, AStackAboveTheLimitIsAddedAsFullStacksAndStoredObjectsAreLive) {
    auto bag = MakeCollection(4);
    manager.AddLootCollection(*bag);
    game::InventoryItemBase& big = Make(kWood, 45);
    game::ItemList stored;
    ASSERT_TRUE(manager.AddItem(&big, &stored, "Pickup"));
    EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{20, 20, 5, 0}));
    // The flush really removes whatever was marked for destruction. If the list still held a
    // discarded object, the world would no longer own it and the check would show that.
    world.FlushDestroyed();
    for (game::InventoryItemBase* object : stored) EXPECT_TRUE(world.Owns(object)) << "no destroyed object handed back";
}

TEST_F(InventoryManagerTest, AFullInventoryGivesTheNoticeAndTheSignalAndAddsNothing) {
    auto bag = MakeCollection(1);
    manager.AddLootCollection(*bag);
    // The single slot holds a knife, which does not stack with wood, so even one unit has nowhere
    // to go.
    Put(*bag, 0, kKnife, 1);
    std::vector<std::string> signals;
    struct Listener : platform::Object {
        std::vector<std::string>* out = nullptr;
        void On(const game::InventoryFullSignal& s) { out->push_back(s.ItemName + "/" + s.Source); }
        void OnCondition(const game::InventoryFullCondition& c) { out->push_back(c.Value() ? "full" : "not full"); }
    } listener;
    // The handlers write through this pointer, so it is set before anything can be published. Both
    // share one list, which makes the order of condition and signal visible.
    listener.out = &signals;
    bus.Subscribe<game::InventoryFullCondition>(&listener, &Listener::OnCondition);
    bus.Subscribe<game::InventoryFullSignal>(&listener, &Listener::On);
    EXPECT_FALSE(manager.AddItem(kWood, "Mailbox", 1));
    EXPECT_EQ(signals, (std::vector<std::string>{"full", "wood/Mailbox"})) << "the offers' condition, then the signal";
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].parameters.back(), "Inventories is full");
    EXPECT_EQ(bag->GetItemCount(kWood), 0u);

    game::InventoryItemBase& a = Make(kApple, 1);
    game::InventoryItemBase& b = Make(kWood, 1);
    // Neither item is stored when the set does not fit, so the knife stays the one loot item.
    EXPECT_FALSE(manager.AddItems({&a, &b}));
    EXPECT_EQ(manager.GetAllLootItems().size(), 1u);
}

// Every fit check publishes whether the inventory is full, true or false, so
// what follows the condition clears as well as sets it.
TEST_F(InventoryManagerTest, EveryFitCheckPublishesTheFullCondition) {
    auto bag = MakeCollection(2);
    manager.AddLootCollection(*bag);
    // One slot is taken and one is free, so a request fits if it needs no more than one new stack.
    Put(*bag, 0, kKnife, 1);
    struct Listener : platform::Object {
        std::vector<bool> values;
        void On(const game::InventoryFullCondition& c) { values.push_back(c.Value()); }
    } listener;
    bus.Subscribe<game::InventoryFullCondition>(&listener, &Listener::On);
    struct Case {
        const char* name;
        std::vector<game::ItemAmount> rows;
        bool fits;
    };
    // 20 wood fill the free slot exactly; one apple more would need a second slot. An empty
    // request fits and still has to publish its answer.
    const std::vector<Case> cases{
        {"one free slot takes a stack", {game::ItemAmount(kWood, 20)}, true},
        {"a second stack finds no slot", {game::ItemAmount(kWood, 20), game::ItemAmount(kApple, 1)}, false},
        {"nothing to add", {}, true},
    };
    for (const Case& c : cases) {
        listener.values.clear();
        EXPECT_EQ(manager.CanAddItems(c.rows, true), c.fits) << c.name;
        // The list is cleared before each case and compared with a single value, so a check that
        // published twice would fail as surely as one that stayed silent.
        EXPECT_EQ(listener.values, std::vector<bool>{!c.fits}) << c.name;
    }
    listener.values.clear();
    EXPECT_TRUE(manager.CanAddItem(game::ItemAmount(kApple, 3)));
    // The knife fits, so evaluation goes on to the 40 wood, which need two slots of 20 and are
    // refused. The three recorded values show this: a refused knife would have ended the
    // expression early, with two values.
    EXPECT_FALSE(manager.CanAddItem(Make(kKnife, 1)) && manager.CanAddItem(game::ItemAmount(kWood, 40)));
    EXPECT_EQ(listener.values, (std::vector<bool>{false, false, true}));
}

// The bag is registered before the bank, yet the bank is emptied first. Removing 7 takes its 5 and
// then 2 from the bag, leaving 3. With the flag false, the bank is left out.
TEST_F(InventoryManagerTest, RemovingTakesFromTheBankFirst) {
    auto bank = MakeCollection(1, "Bank");
    auto bag = MakeCollection(1);
    Put(*bank, 0, kWood, 5);
    Put(*bag, 0, kWood, 5);
    manager.AddLootCollection(*bag);
    manager.AddBankCollection(*bank);
    EXPECT_EQ(manager.GetItemCount(kWood, true), 10u);
    EXPECT_EQ(manager.RemoveItem(kWood, 7, true), 7u);
    EXPECT_EQ(bank->GetItemCount(kWood), 0u);
    EXPECT_EQ(manager.GetItemCount(kWood, false), 3u);
    // Asking for more than is held does not cancel the removal: the 3 units go, and the return
    // value says so. Callers have to compare it with what they asked for.
    EXPECT_EQ(manager.RemoveItem(kWood, 9, false), 3u) << "reports what there was";
    EXPECT_EQ(manager.RemoveItem(kApple, 1, true), 0u);
}

// The cases run on the same bag, and both refusals must leave its 5 wood, or the last case could
// not succeed. Removing 5 wood frees the slot, but 21 apples need two; 4 apples fit.
TEST_F(InventoryManagerTest, AddingAfterRemovingChangesNothingUnlessBothSucceed) {
    auto bag = MakeCollection(1);
    manager.AddLootCollection(*bag);
    Put(*bag, 0, kWood, 5);
    struct Case {
        const char* name;
        std::vector<game::ItemAmount> add, remove;
        bool done;
    } cases[] = {
        {"removals not held", {game::ItemAmount(kApple, 1)}, {game::ItemAmount(kWood, 6)}, false},
        {"additions do not fit after", {game::ItemAmount(kApple, 21)}, {game::ItemAmount(kWood, 5)}, false},
        {"both fine", {game::ItemAmount(kApple, 4)}, {game::ItemAmount(kWood, 5)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The question comes right before the action on the same bag, so it must not change
        // anything itself.
        EXPECT_EQ(manager.CanAddItemsAfterRemoving(c.add, c.remove), c.done);
        EXPECT_EQ(manager.AddItemsAfterRemoving(c.add, c.remove), c.done);
    }
    EXPECT_EQ(bag->GetItemCount(kWood), 0u);
    EXPECT_EQ(bag->GetItemCount(kApple), 4u);
}

TEST_F(InventoryManagerTest, RegistersForgetDestroyedCollectionsAndTheFullFlagIsStored) {
    game::PrefsTables tables;
    // Declared after the tables it refers to, so the binding ends before they are destroyed.
    game::PrefsStore::ScopedBinding binding(tables);
    auto kept = MakeCollection(1, "Kept");
    manager.AddLootCollection(*kept);
    {
        // This collection is destroyed at the end of the block while registered as both loot and
        // bank. After LevelLoaded neither list may still hold it.
        auto gone = MakeCollection(1, "Gone");
        manager.AddLootCollection(*gone);
        manager.AddBankCollection(*gone);
    }
    manager.LevelLoaded();
    ASSERT_EQ(manager.LootCollections().size(), 1u);
    EXPECT_TRUE(manager.GetBankCollections().empty());
    manager.WriteInventoryFull();
    EXPECT_EQ(game::PrefsStore::GetInt("IsInventoryFull"), 0);
    // A single wood takes the one slot, and the flag turns from 0 to 1. Having no free slot counts
    // as full, even though that stack could still grow to 20.
    Put(*kept, 0, kWood, 1);
    manager.WriteInventoryFull();
    EXPECT_EQ(game::PrefsStore::GetInt("IsInventoryFull"), 1);
}

TEST_F(InventoryManagerTest, ClearingEmptiesEveryLootCollectionAndDestroysTheItems) {
    auto bag = MakeCollection(2);
    manager.AddLootCollection(*bag);
    game::InventoryItemBase& wood = Put(*bag, 1, kWood, 3);
    manager.ClearLootCollections();
    EXPECT_EQ(Stacks(*bag), (std::vector<std::uint32_t>{0, 0}));
    world.FlushDestroyed();
    // By now the item is gone and the reference serves for its address alone, so nothing may be
    // read through it.
    EXPECT_FALSE(world.Owns(&wood));
}

}  // namespace
}  // namespace itemstest
