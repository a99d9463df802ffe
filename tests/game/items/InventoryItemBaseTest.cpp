/*
 * Checks how a single inventory item wears out, breaks, is used, dropped, compared and described.
 * Some items stand alone, others sit in a slot of a small collection whose flags decide what may
 * be done with them. Results are read back from the item, from the collection's signals, from
 * events on the bus and from the notices shown to the player. The world owns the items, and one
 * that breaks stays readable until the destroyed objects are flushed, so checks on a broken item
 * have to come before that flush.
 */
#include <gtest/gtest.h>

#include "game/items/ItemEvents.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

// Keeps the names of used items in the order their events arrive. An empty list therefore proves
// that a refused use published nothing.
class UsedRecorder : public platform::Object {
public:
    void OnUsed(const game::ItemUsedEvent& used) { names.push_back(used.ItemName); }
    std::vector<std::string> names;
};

using InventoryItemBaseTest = ItemsFixture;

// CurrentDurability holds the wear and not what is left: 0 is a new item. A negative change adds
// wear, so -30 on a new knife gives wear 30 and a percentage of (100 - 30) / 100 = 0.7. A positive
// change repairs: 20 - 50 would be -30 and is held at 0.
TEST_F(InventoryItemBaseTest, DurabilityWearsRoundsAndNeverGoesNegative) {
    struct Case {
        const char* name;
        std::uint32_t id;
        std::int32_t wear, delta;
        // The maximum is the durability stat rounded to a whole number, with halves going to the
        // even neighbour: 99.5 gives 100 but 98.5 gives 98. An item without the stat gets 100. Its
        // wear does not change, yet wear set by hand still counts in the percentage, so 40 stays
        // 40 and reads 0.6.
        std::int32_t max, expectWear;
        float percentage;
    } cases[] = {
        {"new item", kKnife, 0, 0, 100, 0, 1.0f},
        {"wear 30", kKnife, 0, -30, 100, 30, 0.7f},
        {"99.5 rounds up", kVest, 0, 0, 100, 0, 1.0f},
        {"98.5 rounds to even", kRag, 0, -49, 98, 49, 0.5f},
        {"repair below zero stops at 0", kKnife, 20, 50, 100, 0, 1.0f},
        {"no durability stat", kWood, 40, -30, 100, 40, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::InventoryItemBase& item = Make(c.id);
        item.CurrentDurability = c.wear;
        item.ChangeDurability(c.delta);
        EXPECT_EQ(item.MaxDurability(), c.max);
        EXPECT_EQ(item.CurrentDurability, c.expectWear);
        EXPECT_FLOAT_EQ(item.DurabilityPercentage(), c.percentage);
    }
}

TEST_F(InventoryItemBaseTest, WithoutAnInventoryWindowTheMaximumIs100AndNothingWears) {
    // The rag's own maximum is 98, as the table above shows. Getting 100 here proves that the
    // default is used once the world names no durability stat, and the -10 is then ignored.
    world.durabilityStat = nullptr;
    game::InventoryItemBase& rag = Make(kRag);
    EXPECT_EQ(rag.MaxDurability(), 100);
    rag.ChangeDurability(-10);
    EXPECT_EQ(rag.CurrentDurability, 0);
}

TEST_F(InventoryItemBaseTest, WearingOutBreaksTheItemOutOfItsCollection) {
    auto bag = MakeCollection(3);
    game::InventoryItemBase& knife = Put(*bag, 1, kKnife, 1);
    // One point short of the maximum of 100, so the next point of wear breaks the knife.
    knife.CurrentDurability = 99;
    std::vector<std::string> events;
    auto dropped = bag->OnDroppedItem.Connect([&](game::InventoryItemBase*, std::uint32_t slot, platform::Object*) {
        events.push_back("dropped " + std::to_string(slot));
    });
    auto removed = bag->OnRemovedItem.Connect([&](game::InventoryItemBase*, std::uint32_t, std::uint32_t slot, std::uint32_t n) {
        events.push_back("removed " + std::to_string(slot) + " x" + std::to_string(n));
    });
    // Wear reaches 100 and the knife leaves its slot. The drop signal fires before the removal
    // signal, both with the old slot number 1, and the item's link to its collection is cleared.
    knife.ChangeDurability(-1);
    EXPECT_EQ(bag->Item(1u).item(), nullptr);
    EXPECT_EQ(knife.ItemCollection, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"dropped 1", "removed 1 x1"}));
    EXPECT_TRUE(knife.IsAlive()) << "still readable until the end of the frame";
    // Counted after the break but before the flush, so the knife is still among the live objects
    // and the flush lowers the count by exactly one.
    const auto live = world.LiveCount();
    world.FlushDestroyed();
    EXPECT_EQ(world.LiveCount(), live - 1);
}

TEST_F(InventoryItemBaseTest, APlainItemIsNeverUsedAndPublishesNothing) {
    UsedRecorder recorder;
    bus.Subscribe<game::ItemUsedEvent>(&recorder, &UsedRecorder::OnUsed);
    auto bag = MakeCollection(2);
    // Use is allowed by the collection, so the -2 below comes from the item itself being plain.
    bag->canUseItems = true;
    game::InventoryItemBase& wood = Put(*bag, 0, kWood, 3);
    EXPECT_FALSE(wood.CanUse());
    EXPECT_EQ(wood.Use(), -2);
    EXPECT_TRUE(recorder.names.empty());
}

// A kind of item that can be used, as the consumables are.
class UsableItem : public game::InventoryItemBase {
protected:
    // Turns off the plain-item refusal and leaves the rest of the base class's use logic in place,
    // which is what the next test is after.
    bool IsPlainItem() const override { return false; }
};

TEST_F(InventoryItemBaseTest, UseChecksTheCollectionAndTheStatCosts) {
    UsedRecorder recorder;
    bus.Subscribe<game::ItemUsedEvent>(&recorder, &UsedRecorder::OnUsed);
    CharacterStats player;
    game::StatsProvider provider(database);
    player.stats.dataProviders = {&provider};
    // Prepare builds the character's stats from the provider, so it has to run before Energy is
    // looked up by name.
    player.stats.Prepare();

    auto bag = MakeCollection(2);
    // The world takes ownership and returns a base reference. The cast back holds because the
    // object just passed in is a UsableItem. The definition is set before the pill goes into a
    // slot.
    UsableItem& pill = static_cast<UsableItem&>(world.Adopt(std::make_unique<UsableItem>()));
    pill.SetItemBase(&controller.GetItemConfig(kPill));
    ASSERT_TRUE(bag->SetItem(0, &pill));

    bag->canUseItems = false;
    EXPECT_EQ(pill.Use(), -2) << "the collection does not allow use";
    bag->canUseItems = true;
    EXPECT_EQ(pill.Use(), -2) << "no player: the Energy cost is not covered";
    world.currentPlayer = &player;
    player.stats.Get("Vitals", "Energy")->SetCurrentValueRaw(5, false);
    EXPECT_EQ(pill.Use(), -2) << "5 energy does not cover 10";
    // Three refusals so far have left two notices, so not every refusal tells the player
    // something. The latest names the missing stat in its third parameter.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices.back().parameters, (std::vector<std::string>{"", "", "Energy"}));
    // Having exactly the cost is enough: 10 covers 10. This is the one use that returns 0, and the
    // one name recorded after four attempts shows that refusals publish no event.
    player.stats.Get("Vitals", "Energy")->SetCurrentValueRaw(10, false);
    EXPECT_EQ(pill.Use(), 0);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"pill"}));
}

// The actions come in the fixed order Use, Unstack, Drop. Unstack needs a collection that accepts
// items and a stack above 1. Use follows the collection's flag alone: it is offered for wood,
// although using wood itself returns -2.
TEST_F(InventoryItemBaseTest, ContextActionsFollowTheCollectionsFlags) {
    struct Case {
        const char* name;
        bool use, put, drop;
        std::uint32_t stack;
        std::vector<std::string> actions;
    } cases[] = {
        {"everything", true, true, true, 3, {"Use", "Unstack", "Drop"}},
        {"single unit", true, true, true, 1, {"Use", "Drop"}},
        {"no putting", true, false, true, 3, {"Use", "Drop"}},
        {"nothing allowed", false, true, false, 3, {"Unstack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bag = MakeCollection(2);
        game::InventoryItemBase& wood = Put(*bag, 1, kWood, c.stack);
        bag->canUseItems = c.use;
        bag->canPutItemsInCollection = c.put;
        bag->canDropItems = c.drop;
        std::vector<std::string> names;
        for (const auto& usability : wood.GetUsabilities()) names.push_back(usability.actionName);
        EXPECT_EQ(names, c.actions);
    }
    EXPECT_TRUE(Make(kWood).GetUsabilities().empty()) << "an item in no collection has no actions";
}

// With nobody to carry out the drop, the call returns null and the item must stay in its slot, or
// it would be lost.
TEST_F(InventoryItemBaseTest, DroppingIsRefusedWithoutAHandler) {
    auto bag = MakeCollection(2);
    game::InventoryItemBase& wood = Put(*bag, 0, kWood, 2);
    EXPECT_EQ(wood.Drop(), nullptr);
    EXPECT_EQ(bag->Item(0u).item(), &wood);
}

// Stack sizes play no part: 1 wood equals 5 wood when the location is ignored. Leaving out the
// second argument compares the location too, so the same id in slots 0 and 2 is unequal.
TEST_F(InventoryItemBaseTest, EqualityComparesIdsAndOptionallyTheLocation) {
    auto bag = MakeCollection(3);
    game::InventoryItemBase& a = Put(*bag, 0, kWood, 1);
    game::InventoryItemBase& b = Put(*bag, 2, kWood, 5);
    game::InventoryItemBase& apple = Put(*bag, 1, kApple, 1);
    EXPECT_TRUE(a.Equals(b, false));
    EXPECT_FALSE(a.Equals(b, true));
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(a));
    EXPECT_FALSE(a.Equals(apple, false));
}

TEST_F(InventoryItemBaseTest, InfoListsTheCategoryAndTheShownStats) {
    game::InventoryItemBase& knife = Make(kKnife);
    knife.CurrentStackSize(2);
    knife.CurrentDurability = 7;
    // The text prints the wear of 7 as it is, while the info row below shows the stat's own value,
    // 100, unaffected by wear.
    EXPECT_EQ(knife.ToString(), "InventoryItem |\tName: knife |\tCount: 2 |\tDurability: 7");
    const game::ItemInfo info = knife.GetInfo();
    // The first group holds the category and the second the shown stats. Wood has no stat to show,
    // so its second group is left out rather than kept empty.
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info.front()[0].title, "Category");
    EXPECT_EQ(info.front()[0].text, "Weapons");
    ASSERT_EQ(info.back().size(), 1u);
    EXPECT_EQ(info.back()[0].title, "Durability");
    EXPECT_EQ(info.back()[0].text, "100");
    EXPECT_EQ(Make(kWood).GetInfo().size(), 1u);
}

// An item whose definition was never set answers null and id 0 instead of crashing, and logs an
// error that names the class.
TEST_F(InventoryItemBaseTest, AnItemWithoutDefinitionLogsAndAnswersEmpty) {
    ExpectError("__itemBase == null");
    game::InventoryItemBase& bare = world.Adopt(std::make_unique<game::InventoryItemBase>());
    EXPECT_EQ(bare.ItemBase(), nullptr);
    EXPECT_EQ(bare.ID(), 0u);
    EXPECT_TRUE(log.Contains("__itemBase == null InventoryItemBase", platform::LogLevel::Error));
}

}  // namespace
}  // namespace itemstest
