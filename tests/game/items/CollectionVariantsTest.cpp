// The small pieces beside a collection: the array mirror, the skill-book
// collection, the skill-book item, the item filter, and the manager's pocket
// item and item database look-ups when their parts are missing.

#include <gtest/gtest.h>

#include <vector>

#include "game/items/InventoryManager.h"
#include "game/items/catalogue/ItemDatabaseSettings.h"
#include "game/items/collections/CollectionToArraySyncer.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/SkillbookCollectionExampleUI.h"
#include "game/items/filters/ItemFilter.h"
#include "game/items/kinds/SkillExampleInventoryItemType.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/triggers/AdvancedTrigger.h"
#include "game/items/triggers/SelectableObjectInfo.h"
#include "platform/engine/GameObject.h"
#include "tests/game/items/ShippedItemsFixture.h"

namespace itemstest {
namespace {

class CollectionVariantsTest : public ShippedItemsFixture {};

TEST_F(CollectionVariantsTest, TheMirrorFollowsAddsSortsAndStopsWhenAsked) {
    auto bag = MakeCollection(6);
    // Sized to the collection's six slots and handed to the syncer, which writes into this very
    // vector; later checks read it directly.
    std::vector<game::InventoryItemBase*> mirror(6, nullptr);
    game::CollectionToArraySyncer syncer(*bag, mirror);
    syncer.StartSyncing();
    Put(*bag, 0, kShippedWood, 5);
    Put(*bag, 1, kShippedWood, 5);
    Put(*bag, 2, kShippedWood, 5);
    game::InventoryItemBase& beans = Make(kShippedBeans, 2);
    // Slots 0 to 2 hold wood, which beans cannot join, so the add has to land in slot 3.
    ASSERT_TRUE(bag->AddItem(&beans));
    EXPECT_EQ(mirror[3], &beans) << "the add's slot is mirrored";
    bag->SortCollection();
    // The sort joins the wood into fewer stacks, so slots at the end become empty. Comparing all
    // six also checks that the mirror drops its old pointers there instead of keeping objects the
    // sort has replaced.
    for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(mirror[i], bag->Item(i).item()) << "slot " << i;
    syncer.StopSyncing();
    game::InventoryItemBase& more = Make(kShippedStew, 1);
    ASSERT_TRUE(bag->AddItem(&more));
    // ItemIndex gives the slot the stew landed in, so the check does not depend on where the add
    // chose to put it.
    EXPECT_NE(mirror[more.ItemIndex], &more) << "after StopSyncing nothing is mirrored";

    // A short array mirrors its first slots and is never written past.
    std::vector<game::InventoryItemBase*> shortMirror(2, nullptr);
    game::CollectionToArraySyncer shortSyncer(*bag, shortMirror);
    shortSyncer.StartSyncing();
    bag->SortCollection();
    EXPECT_EQ(shortMirror.size(), 2u);
    EXPECT_EQ(shortMirror[1], bag->Item(1u).item());
    // Destroys the collection while the syncer is still started, so that StopSyncing runs with
    // nothing left to detach from.
    bag.reset();
    EXPECT_NO_FATAL_FAILURE(shortSyncer.StopSyncing()) << "the collection may go first";
}

TEST_F(CollectionVariantsTest, SkillBookItemsLeaveOnlyIntoEmptySlotsElsewhere) {
    game::SkillbookCollectionExampleUI books;
    books.collectionName = "Books";
    // Called by hand because this collection is a plain local and not built by MakeCollection; its
    // ten slots are expected only after this call.
    books.Awake();
    EXPECT_EQ(books.CollectionSize(), 10u);
    auto bag = MakeCollection(3);
    Put(books, 0, kShippedBeans, 1);
    Put(books, 1, kShippedBeans, 1);
    Put(*bag, 0, kShippedWood, 4);
    // The refused moves come first so that the beans are still in slot 0 for the move that
    // succeeds. Slot 5 of the books is empty, so that refusal comes from staying within the same
    // collection, not from an occupied target.
    EXPECT_FALSE(books.SwapOrMerge(0, *bag, 0)) << "an occupied slot elsewhere";
    EXPECT_FALSE(books.SwapOrMerge(0, books, 5)) << "within itself";
    EXPECT_TRUE(books.SwapOrMerge(0, *bag, 1));
    EXPECT_EQ(bag->Item(1u).item()->ID(), kShippedBeans);
    EXPECT_EQ(books.Item(0u).item(), nullptr);
}

TEST_F(CollectionVariantsTest, TheSkillBookItemIsUsedOneAtATime) {
    game::SkillExampleInventoryItemType book;
    book.SetItemBase(&controller.GetItemConfig(kShippedBeans));
    // The copy is held through a base pointer, so the cast below checks that cloning keeps the
    // derived type and does not cut it down to a plain item.
    auto copy = book.Clone();
    EXPECT_EQ(copy->CurrentStackSize(), 1u);
    EXPECT_NE(dynamic_cast<game::SkillExampleInventoryItemType*>(copy.get()), nullptr);
    EXPECT_EQ(copy->UseHandler(), 1);
    game::InventoryItemBase plain;
    plain.SetItemBase(&controller.GetItemConfig(kShippedBeans));
    const std::size_t baseRows = plain.GetInfo().size();
    // The second row is dropped only when there is one: three base rows give two, while a single
    // row stays one.
    EXPECT_EQ(copy->GetInfo().size(), baseRows > 1 ? baseRows - 1 : baseRows) << "the base rows without the second";
}

TEST_F(CollectionVariantsTest, FiltersCompareByTheirRestriction) {
    const game::StatDefinition* durability = nullptr;
    // Iterates by reference because the address is kept after the loop; the address of a copy
    // would dangle.
    for (const auto& stat : database.statDefinitions)
        if (stat.StatName == "Durability") durability = &stat;
    ASSERT_NE(durability, nullptr);
    game::InventoryItemBase& knife = Make(kShippedKnife, 1);
    game::InventoryItemBase& wood = Make(kShippedWood, 1);
    using R = game::ItemFilterRestriction;
    using C = game::ItemFilterComparison;
    struct Case {
        const char* name;
        R restriction;
        C comparison;
        const game::InventoryItemBase* item;
        bool abides;
    };
    // The stat rows of the table rest on the knife having this stat, so that is checked first.
    // Definitions are matched by ID, and entries without a definition are skipped.
    const bool knifeHasDurability = [&] {
        for (const auto& d : knife.ItemStats())
            if (d.StatDefinition && d.StatDefinition->ID == durability->ID) return true;
        return false;
    }();
    ASSERT_TRUE(knifeHasDurability) << "the shipped knife wears";
    // The wood rows show how a missing stat is treated: it passes for not equal and for less than,
    // and fails for greater than. Comparisons that make no sense for a type or a flag answer
    // false, as does a restriction outside the enum.
    const std::vector<Case> cases = {
        {"type equal", R::Type, C::Equal, &knife, true},
        {"type not equal", R::Type, C::NotEqual, &wood, true},
        {"type greater is never", R::Type, C::GreatherThan, &knife, false},
        {"category equal", R::Category, C::Equal, &knife, true},
        {"category not equal", R::Category, C::NotEqual, &wood, true},
        {"stat equal: has it", R::Stat, C::Equal, &knife, true},
        {"stat not equal: lacks it", R::Stat, C::NotEqual, &wood, true},
        {"stat less than without the stat passes", R::Stat, C::LessThan, &wood, true},
        {"stat greater than without the stat fails", R::Stat, C::GreatherThan, &wood, false},
        {"droppable equal", R::Droppable, C::Equal, &wood, true},
        {"droppable less is never", R::Droppable, C::LessThan, &wood, false},
        {"an unknown restriction", static_cast<R>(9), C::Equal, &wood, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ItemFilter filter;
        // Every criterion below is filled in for each row, so the restriction alone decides which
        // one is compared.
        filter.restriction = c.restriction;
        filter.filterType = c.comparison;
        filter.typeName = "EquippableInventoryItem";
        filter.category = game::ItemNameCategory::Weapons;
        filter.stat = durability;
        filter.statValue = 1.0f;
        filter.droppable = true;
        EXPECT_EQ(filter.IsItemAbidingFilter(*c.item), c.abides);
    }
    // The first argument is the left side: 3 is greater than 2, and 1.5 is less than 2.0.
    EXPECT_TRUE(game::ItemFilter::Compare(3, 2, C::GreatherThan));
    EXPECT_TRUE(game::ItemFilter::Compare(1.5f, 2.0f, C::LessThan));
    EXPECT_FALSE(game::ItemFilter::Compare(std::string("a"), std::string("a"), C::LessThan));
    const auto entries = log.Entries();
    // This line comes from the row with restriction 9, which must be logged as well as answered
    // with false.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [](const platform::LogEntry& e) { return e.message.find("Type 9 not found") != std::string::npos; }));
}

TEST_F(CollectionVariantsTest, ThePocketItemIsNoneWithoutAPlayer) {
    ExpectError("Error PlayerManager == null");
    game::InventoryManager manager;
    manager.Bind();
    EXPECT_EQ(manager.GetFirstSkillbarItem(), nullptr);
    EXPECT_EQ(manager.GetFirstSkillbarSlot(), nullptr);
    const auto errors = log.Errors();
    // Fatal when empty, because calling front on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().message.find("Error PlayerManager == null"), std::string::npos);
    // The database and controller look-ups that follow run with no manager bound, so they must not
    // depend on one.
    manager.Unbind();
    EXPECT_EQ(game::ItemDatabaseSettings::GetItemDatabase(), &database);
    EXPECT_NE(controller.InstantiateItemViewByName("wood"), nullptr);
    EXPECT_EQ(controller.InstantiateItemViewByName("no such item"), nullptr);
    EXPECT_EQ(controller.CreateItem(kShippedWood).ID(), kShippedWood);
}

TEST_F(CollectionVariantsTest, TheGatedTriggerNamesItsItemsJoinedByAComma) {
    auto& go = platform::GameObject::Create("Cellar");
    // The object is inactive while its components are added and filled in, so the trigger is
    // complete when it is activated. Its name is read after a Step and must then come from the
    // SelectableObjectInfo beside it.
    go.SetActive(false);
    go.AddComponent<game::SelectableObjectInfo>().objectName = "Cellar door";
    auto& trigger = go.AddComponent<game::AdvancedTrigger>();
    // The names keep this order and the amounts do not appear in the text. The last id has no item
    // in the database, so the number itself is printed.
    trigger.requiredItems = {{kShippedKeycard, 1}, {kShippedWood, 2}, {999999, 1}};
    go.SetActive(true);
    Step();
    EXPECT_EQ(trigger.triggerName, "Cellar door");
    EXPECT_EQ(trigger.RequiredItemNames(), "Red Keycard, Wood, 999999") << "an unknown item is named by its id";
}

}  // namespace
}  // namespace itemstest
