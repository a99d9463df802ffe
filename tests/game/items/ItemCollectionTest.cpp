/*
 * Checks how item collections store, stack, remove and report items, and how they end together
 * with the item world. Most tests fill a collection through the fixture, attach an EventLog only
 * after that, and then compare its lines with the events that one operation should raise, in
 * order. Queries such as GetEmptySlotCount can answer from a snapshot, which is refreshed after
 * changes unless a rebuild lock holds it back. The teardown and database lookup tests use no
 * fixture, because they set up or destroy the world and the databases themselves.
 */
#include <gtest/gtest.h>

#include "game/items/collections/CraftingCollections.h"
#include "game/items/catalogue/InventoryDatabaseLookup.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemEvents.h"
#include "tests/game/items/ItemsFixture.h"

namespace itemstest {
namespace {

// Records every event of a collection as one line, in the order raised.
class EventLog {
public:
    // Every handler captures this, so a log has to stay where it was built: a copy's connections
    // would still write into the first one. Connecting also adds a listener to OnAddedItem, which
    // the changed signal depends on.
    explicit EventLog(game::ItemCollectionBase& c) {
        connections.push_back(c.OnAddedItem.Connect([this](const game::ItemList& items, std::uint32_t n, bool came) {
            lines.push_back("added x" + std::to_string(n) + " objects " + std::to_string(items.size()) +
                            (came ? " moved" : ""));
        }));
        connections.push_back(c.OnRemovedItem.Connect([this](game::InventoryItemBase*, std::uint32_t id, std::uint32_t slot, std::uint32_t n) {
            lines.push_back("removed " + std::to_string(id) + " slot " + std::to_string(slot) + " x" + std::to_string(n));
        }));
        connections.push_back(c.OnUsedItem.Connect([this](game::InventoryItemBase*, std::uint32_t, std::uint32_t slot, std::uint32_t n) {
            lines.push_back("used slot " + std::to_string(slot) + " x" + std::to_string(n));
        }));
        // A null item means that the slot was emptied, written as none.
        connections.push_back(c.OnSetItem.Connect([this](std::uint32_t slot, game::InventoryItemBase* item) {
            lines.push_back("set " + std::to_string(slot) + (item ? " item" : " none"));
        }));
        // Only the amount before the change is recorded, cut to a whole number so that the text
        // stays simple to compare.
        connections.push_back(c.OnCurrencyChanged.Connect([this](float before, game::CurrencyDecorator& d) {
            lines.push_back("currency " + d.currency().Name + " from " + std::to_string(static_cast<int>(before)));
        }));
        connections.push_back(c.OnDroppedItem.Connect([this](game::InventoryItemBase*, std::uint32_t slot, platform::Object*) {
            lines.push_back("dropped slot " + std::to_string(slot));
        }));
        connections.push_back(c.OnRemovedReference.Connect([this](game::InventoryItemBase*, std::uint32_t slot) {
            lines.push_back("reference removed slot " + std::to_string(slot));
        }));
    }
    std::vector<std::string> lines;
    // Declared after lines, so the connections are destroyed before the list their handlers write
    // to.
    std::vector<platform::Connection> connections;
};

// A minimal bus subscriber that counts the changed signals it receives.
class SignalCounter : public platform::Object {
public:
    void OnChanged(const game::InventoryChangedSignal&) { ++count; }
    int count = 0;
};

using ItemCollectionTest = ItemsFixture;

TEST_F(ItemCollectionTest, AddingStacksOntoAnEqualStackOrPlacesInTheFirstFreeSlot) {
    // Slot 2 starts with 15 apples of at most 20. 5 more fill it up and no slot is set. 6 would
    // make 21, so the incoming stack stays whole and goes to slot 0. 45 are above the limit and
    // are split: 5 onto the stack, then 20 and 20 into the free slots, which makes three objects.
    struct Case {
        const char* name;
        std::uint32_t incoming;
        std::vector<std::uint32_t> slotsAfter;  // stack per slot, 0 = empty
        std::vector<std::string> events;
    } cases[] = {
        {"fills the stack", 5, {0, 0, 20}, {"added x5 objects 1"}},
        {"a legal stack is not split", 6, {6, 0, 15}, {"set 0 item", "added x6 objects 1"}},
        // 5 units top the stack up, 20 go to a free slot; all 25 are reported.
        {"above the limit", 25, {20, 0, 20}, {"set 0 item", "added x25 objects 2"}},
        {"far above the limit", 45, {20, 20, 20}, {"set 0 item", "set 1 item", "added x45 objects 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bag = MakeCollection(3);
        game::InventoryItemBase& stack = Put(*bag, 2, kApple, 15);
        // Attached after Put, so that filling the bag leaves no lines in the log.
        EventLog events(*bag);
        game::ItemList stored;
        game::InventoryItemBase& incoming = Make(kApple, c.incoming);
        EXPECT_TRUE(bag->AddItem(&incoming, &stored));
        std::vector<std::uint32_t> after;
        for (std::uint32_t i = 0; i < 3; ++i)
            after.push_back(bag->Item(i).item() ? bag->Item(i).item()->CurrentStackSize() : 0);
        EXPECT_EQ(after, c.slotsAfter);
        EXPECT_EQ(events.lines, c.events);
        EXPECT_EQ(bag->GetItemCount(kApple), 15 + c.incoming);
        // The list of stored objects begins with the old stack whenever it was topped up, which
        // happens for 5, 25 and 45. For 6 the incoming object itself was placed.
        EXPECT_EQ(stored.front(), c.incoming <= 5 || c.incoming > 20 ? &stack : &incoming);
    }
}

TEST_F(ItemCollectionTest, WithoutStackingEqualItemsTakeFreeSlots) {
    auto bag = MakeCollection(2);
    bag->canStackItems = false;
    Put(*bag, 0, kApple, 1);
    EXPECT_TRUE(bag->AddItem(&Make(kApple, 1)));
    EXPECT_EQ(bag->Item(1u).item()->CurrentStackSize(), 1u);
    // Both slots hold one apple and have room for 19 more, but with stacking off only a free slot
    // would do.
    EXPECT_FALSE(bag->AddItem(&Make(kApple, 1))) << "room left on a stack does not count when stacking is off";
}

TEST_F(ItemCollectionTest, AFullCollectionRefusesAndNoticesOnlyWhenAsked) {
    auto bag = MakeCollection(1);
    Put(*bag, 0, kWood, 20);
    EventLog events(*bag);
    // The last argument decides whether a refusal is shown to the player. The refusal itself is
    // the same either way.
    EXPECT_FALSE(bag->AddItem(&Make(kApple, 1), nullptr, true, true, false));
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(bag->AddItem(&Make(kApple, 1), nullptr, true, true, true));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].messageKey, "Inventory_Popup/IsFull_Label");
    EXPECT_EQ(notices[0].parameters[2], "Inventories is full");
    // A refused add raises no events, with or without the notice.
    EXPECT_TRUE(events.lines.empty());

    // A stack above the limit that does not fit changes nothing at all.
    auto two = MakeCollection(1);
    Put(*two, 0, kApple, 15);
    // 5 of the 30 apples would fit on the stack and 25 would be left without a slot, so the whole
    // add is refused and the stack stays at 15.
    EXPECT_FALSE(two->AddItem(&Make(kApple, 30), nullptr, true, true, false));
    EXPECT_EQ(two->GetItemCount(kApple), 15u);
}

TEST_F(ItemCollectionTest, ATemplateIsReplacedByALiveCopyWithItsUnits) {
    auto bag = MakeCollection(2);
    auto reference = controller.GetItemConfig(kWood).ItemBasePrefab()->Clone();
    reference->SetItemBase(&controller.GetItemConfig(kWood));
    reference->CurrentStackSize(5);
    // Makes sure that the clone of a template is itself still a template. Otherwise the add below
    // would not reach the replacement.
    ASSERT_FALSE(reference->IsInstance());
    EXPECT_TRUE(bag->AddItem(reference.get()));
    ASSERT_NE(bag->Item(0u).item(), nullptr);
    // The slot holds a new object, while the reference stays with its unique_ptr and may end with
    // the test.
    EXPECT_NE(bag->Item(0u).item(), reference.get());
    EXPECT_EQ(bag->GetItemCount(kWood), 5u);
}

TEST_F(ItemCollectionTest, RefusingCollectionsAddNothing) {
    world.logLevel = 0;
    auto bag = MakeCollection(2);
    bag->canPutItemsInCollection = false;
    EXPECT_FALSE(bag->AddItem(&Make(kWood, 1)));
    EXPECT_TRUE(log.Contains("Tried to put Item in collection, but setting - canPutItemsInCollection is false."));
    // A null item is refused with false and does not throw.
    EXPECT_FALSE(bag->AddItem(nullptr));
}

TEST_F(ItemCollectionTest, AddItemsIsAllOrNothing) {
    auto bag = MakeCollection(2);
    // Wood and apples alone would fit into the two slots, but the knife finds none, so the bag
    // stays empty.
    std::vector<game::InventoryItemBase*> three{&Make(kWood, 3), &Make(kApple, 2), &Make(kKnife, 1)};
    EXPECT_FALSE(bag->AddItems(three));
    EXPECT_TRUE(bag->IsEmpty());
    // 3 and 19 wood make 22, more than one stack of 20, so this needs both slots and just fits.
    std::vector<game::InventoryItemBase*> two{&Make(kWood, 3), &Make(kWood, 19)};
    EXPECT_TRUE(bag->AddItems(two));
    EXPECT_EQ(bag->GetItemCount(kWood), 22u);
}

TEST_F(ItemCollectionTest, RemovingTakesSmallStacksFirst) {
    auto bag = MakeCollection(3);
    Put(*bag, 0, kWood, 8);
    Put(*bag, 1, kWood, 5);
    EventLog events(*bag);
    // The stack of 5 goes first, then 5 of the 8, which leaves 3 in slot 0.
    EXPECT_EQ(bag->RemoveItem(kWood, 10), 10u);
    EXPECT_EQ(bag->Item(1u).item(), nullptr);
    EXPECT_EQ(bag->Item(0u).item()->CurrentStackSize(), 3u);
    // Only the emptied slot raises events. The stack that just shrinks raises none, so a listener
    // does not see the whole amount of 10 here.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"set 1 none", "removed 2 slot 1 x5"}));
    EXPECT_EQ(bag->GetEmptySlotCount(false), 2u) << "the partial removal refreshed the snapshot";
    // The result is the amount really taken, 3, and not the 100 that were asked for.
    EXPECT_EQ(bag->RemoveItem(kWood, 100), 3u);
    EXPECT_EQ(bag->GetItemCount(kWood), 0u);
}

TEST_F(ItemCollectionTest, ClearEmptiesSlotsAndResetsCurrenciesWithOrWithoutEvents) {
    for (bool fire : {false, true}) {
        SCOPED_TRACE(fire);
        auto bag = MakeCollection(3);
        game::InventoryItemBase& wood = Put(*bag, 0, kWood, 4);
        Put(*bag, 2, kApple, 2);
        bag->CurrenciesGroup().Get(1)->SetAmount(30);
        // Attached after the amount was set to 30, so that change is not in the log.
        EventLog events(*bag);
        bag->Clear(fire);
        EXPECT_TRUE(bag->IsEmpty());
        EXPECT_TRUE(wood.IsAlive()) << "clearing does not destroy items";
        // Emptying a slot reports the set in both modes. The flag adds only the removals and the
        // currency line. That line says from 0, not from 30, because clearing puts new decorators
        // in place of the old ones.
        if (fire)
            EXPECT_EQ(events.lines, (std::vector<std::string>{"set 0 none", "removed 2 slot 0 x4", "set 2 none",
                                                              "removed 1 slot 2 x2", "currency Gold from 0"}));
        else
            EXPECT_EQ(events.lines, (std::vector<std::string>{"set 0 none", "set 2 none"}));
        // The decorator is fetched again, since the one used before Clear has been replaced.
        bag->CurrenciesGroup().Get(1)->SetAmount(5);
        EXPECT_EQ(events.lines.back(), "currency Gold from 0") << "the new decorators are followed";
    }
}

TEST_F(ItemCollectionTest, ChangedSignalOnlyWhenSomeoneListensToAdds) {
    SignalCounter counter;
    bus.Subscribe<game::InventoryChangedSignal>(&counter, &SignalCounter::OnChanged);
    auto bag = MakeCollection(3);
    ASSERT_TRUE(bag->AddItem(&Make(kWood, 1)));
    // The add went through, but nobody listens to OnAddedItem yet, so no signal reaches the bus.
    EXPECT_EQ(counter.count, 0);
    // The handler does nothing: its presence alone turns the signal on, and the next two adds
    // bring the count to 2.
    auto listener = bag->OnAddedItem.Connect([](const game::ItemList&, std::uint32_t, bool) {});
    ASSERT_TRUE(bag->AddItem(&Make(kWood, 1)));
    ASSERT_TRUE(bag->AddItem(&Make(kApple, 1)));
    EXPECT_EQ(counter.count, 2);
}

TEST_F(ItemCollectionTest, EmptinessCountsSlotsAndCurrencies) {
    auto none = MakeCollection(0);
    none->CurrenciesGroup().Get(1)->SetAmount(10);
    EXPECT_TRUE(none->IsEmpty()) << "no slots: empty whatever the currencies";
    auto one = MakeCollection(1);
    EXPECT_TRUE(one->IsEmpty());
    one->CurrenciesGroup().Get(1)->SetAmount(10);
    EXPECT_FALSE(one->IsEmpty());
    // An amount of -1 counts as nothing held, so only amounts above zero keep a collection from
    // being empty.
    one->CurrenciesGroup().Get(1)->SetAmount(-1);
    EXPECT_TRUE(one->IsEmpty());
    Put(*one, 0, kWood, 1);
    EXPECT_FALSE(one->IsEmpty());
}

TEST_F(ItemCollectionTest, GridSizeFollowsTheSlotsAndColumns) {
    // A layout group's columns replace columnSetting (the slot grid's own tests).
    struct Case {
        std::uint32_t slots, columnSetting;
        std::uint32_t cols, rows;
    } cases[] = {{0, 6, 0, 1}, {13, 6, 6, 3}, {13, 4, 4, 4}, {4, 6, 4, 1}, {12, 6, 6, 2}};
    // Columns are the smaller of slots and setting, so 4 slots at a setting of 6 give 4. Rows are
    // rounded up: 13 slots in 6 columns need 3 rows, in 4 columns 4, and 12 in 6 exactly 2. With
    // no slots there are 0 columns but still 1 row.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slots) + " slots");
        auto bag = MakeCollection(c.slots);
        bag->columnSetting = c.columnSetting;
        EXPECT_EQ(bag->ColsCount(), c.cols);
        EXPECT_EQ(bag->RowsCount(), c.rows);
    }
}

TEST_F(ItemCollectionTest, AUsedUpStackLeavesItsSlotBeforeTheUseIsReported) {
    auto bag = MakeCollection(2);
    game::InventoryItemBase& apple = Put(*bag, 1, kApple, 1);
    EventLog events(*bag);
    // The stack is brought to 0 before the use is announced, which is the state in which the
    // collection lets go of it.
    apple.CurrentStackSize(0);
    apple.NotifyItemUsed(1, true);
    EXPECT_EQ(bag->Item(1u).item(), nullptr);
    // The removal says x0 because the stack is already empty by then. The use comes last and still
    // names slot 1, so its listeners find that slot free.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"set 1 none", "removed 1 slot 1 x0", "used slot 1 x1"}));
}

TEST_F(ItemCollectionTest, DroppingFromAReferenceCollectionOnlyReportsIt) {
    auto home = MakeCollection(2, "Home");
    game::InventoryItemBase& wood = Put(*home, 0, kWood, 3);
    auto shortcuts = MakeCollection(2, "Shortcuts");
    // Turned on before the item is placed, so that the slot only refers to the wood that lives in
    // the other collection.
    shortcuts->useReferences = true;
    ASSERT_TRUE(shortcuts->SetItem(0, &wood));
    EXPECT_EQ(wood.ItemIndex, 0u);
    EventLog events(*shortcuts);
    shortcuts->NotifyItemDropped(&wood, kWood, 3, nullptr);
    // Neither a drop nor a removal is reported, only the lost reference, and the slot itself still
    // points to the wood afterwards.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"reference removed slot 0"}));
    EXPECT_EQ(shortcuts->Item(0u).item(), &wood);
}

TEST_F(ItemCollectionTest, CollectionsAreFoundByNameAndKind) {
    auto bag = MakeCollection(1, "Backpack");
    game::CraftingWindowLayoutCollectionUI grid;
    grid.collectionName = "Grid";
    // The name is set before Awake, after which the grid can be found by it. Its 9 slots are there
    // without a size being given.
    grid.Awake();
    EXPECT_EQ(grid.CollectionSize(), 9u);
    EXPECT_EQ(game::ItemCollectionBase::FindByName("Backpack"), bag.get());
    EXPECT_EQ(game::ItemCollectionBase::FindByName("Nothing"), nullptr);
    EXPECT_EQ(game::ItemCollectionBase::FindByNameAs<game::CraftingWindowLayoutCollectionUI>("Grid"), &grid);
    EXPECT_EQ(game::ItemCollectionBase::FindByNameAs<game::CraftingWindowLayoutCollectionUI>("Nothing"), nullptr);
    // A collection of the right name but the wrong kind throws, while an unknown name just gives
    // null.
    EXPECT_THROW(game::ItemCollectionBase::FindByNameAs<game::CraftingWindowLayoutCollectionUI>("Backpack"),
                 game::InvalidCastError);
    bag.reset();
    // Destroying a collection takes its name out of the lookup, so no dangling pointer is found.
    EXPECT_EQ(game::ItemCollectionBase::FindByName("Backpack"), nullptr);
}

TEST_F(ItemCollectionTest, NestedRebuildLocksHoldTheSnapshotUntilBothEnd) {
    auto bag = MakeCollection(2);
    EXPECT_EQ(bag->GetEmptySlotCount(false), 2u);
    {
        game::CollectionAvoidRebuildLock outer({bag.get()});
        {
            game::CollectionAvoidRebuildLock inner({bag.get()});
            // Put while both locks are held, so the change reaches the slot but not yet the
            // snapshot.
            Put(*bag, 0, kWood, 1);
        }
        EXPECT_EQ(bag->GetEmptySlotCount(false), 2u) << "stale while one lock remains";
        // Passing true counts the slots as they are now, past the snapshot that is still held
        // back.
        EXPECT_EQ(bag->GetEmptySlotCount(true), 1u);
    }
    // The end of the outer lock refreshes the snapshot, and the plain count now sees the wood.
    EXPECT_EQ(bag->GetEmptySlotCount(false), 1u);
    EXPECT_EQ(bag->FindFirstEmptySlot(), 1);
}

TEST_F(ItemCollectionTest, LookupsWalkTheSlotsInOrder) {
    auto bag = MakeCollection(4);
    game::InventoryItemBase& first = Put(*bag, 1, kWood, 2);
    game::InventoryItemBase& second = Put(*bag, 3, kWood, 7);
    // The apple is put in last but sits between the two wood stacks, so the results below follow
    // slot order and not the order of filling.
    Put(*bag, 2, kApple, 1);
    EXPECT_EQ(bag->Find(kWood), &first);
    EXPECT_EQ(bag->FindAll(kWood), (game::ItemList{&first, &second}));
    // The search returns the first equal stack by slot, even when it is given a later one.
    EXPECT_EQ(bag->FindFirstLike(second), &first);
    EXPECT_EQ(bag->GetItemCount(kWood), 9u);
    EXPECT_EQ(bag->GetItemCountLike(first), 9u);
    EXPECT_EQ(bag->Find(kKnife), nullptr);
    EXPECT_TRUE(bag->CanRemoveItems({game::ItemAmount(kWood, 9)}));
    EXPECT_FALSE(bag->CanRemoveItems({game::ItemAmount(kWood, 10)}));
    EXPECT_EQ(bag->GetItemCount(kWood), 9u) << "the check changes no slot";
    // Index 4 is one past the last of the 4 slots. It throws and does not answer null.
    EXPECT_THROW(bag->Item(4u), platform::ArgumentError);
}

TEST_F(ItemCollectionTest, TheObsoleteFullNoticeOnlyWarns) {
    world.logLevel = 0;
    auto bag = MakeCollection(1);
    bag->NotifyAddedItemCollectionFull(nullptr, false);
    EXPECT_TRUE(log.Contains("NotifyAddedItemCollectionFull is Obsolete", platform::LogLevel::Warning));
}

// At quit the item layer goes before the scene's stations and windows: their
// collections, one holding the items and one only referring to them, must let
// go of the world's objects and die afterwards without reaching them.
TEST(ItemWorldTeardownTest, CollectionsThatOutliveTheWorldLetGoOfItsItems) {
    // Held by pointer so that the test can end the world while both collections are still alive.
    auto world = std::make_unique<game::ItemWorld>();
    world->Bind();
    auto station = ItemCatalogueParts::MakeCollection(2, "Station");
    auto view = std::make_unique<game::ItemCollectionBase>();
    view->collectionName = "Window";
    // The station holds its items, while the window only refers to one of them. Both kinds of slot
    // have to be cleared when the world goes.
    view->useReferences = true;
    view->InitialCollectionSize(2);
    view->Awake();
    // Adopt gives the object to the world, so planks and stone are valid only until the reset
    // below.
    game::InventoryItemBase& planks = world->Adopt(std::make_unique<game::InventoryItemBase>());
    game::InventoryItemBase& stone = world->Adopt(std::make_unique<game::InventoryItemBase>());
    station->Item(0).item(&planks);
    station->Item(1).item(&stone);
    // The same planks now sit in a slot of each collection.
    view->Item(0).item(&planks);

    world.reset();
    // Every slot must be null by now. A pointer still left here would lead to an item that went
    // with the world.
    for (const auto* collection : {station.get(), view.get()})
        for (const auto& slot : collection->Items()) EXPECT_EQ(slot->item(), nullptr) << collection->collectionName;
    // Their destructors run here, under the sanitizers: no freed item is read.
    view.reset();
    station.reset();

    // A world bound afterwards starts with none of them registered.
    game::ItemWorld next;
    next.Bind();
    EXPECT_TRUE(next.Collections().empty());
}

TEST(InventoryDatabaseLookupTest, SelectedBeatsDefaultAndNeitherIsAnError) {
    game::ItemDatabase scene, selected;
    game::InventoryDatabaseLookup<game::ItemDatabase> lookup(&scene, "items", "ItemDatabase");
    // With nothing selected, the default given to the constructor answers.
    EXPECT_EQ(&lookup.Database(), &scene);
    lookup.SetCurrentDatabase(&selected);
    EXPECT_EQ(&lookup.Database(), &selected);
    game::InventoryDatabaseLookup<game::ItemDatabase> empty(nullptr, "items", "ItemDatabase");
    EXPECT_FALSE(empty.hasSelectedDatabase());
    try {
        empty.Database();
        ADD_FAILURE() << "no error";
    } catch (const game::DatabaseNotFoundException& error) {
        // The message is built from the type name passed to the constructor.
        EXPECT_STREQ(error.what(), "No ItemDatabase found, can't continue.");
    }
    // The call returns false and yet the database is in use right after it, so the result must not
    // be read as a failure to set it.
    EXPECT_FALSE(empty.SetDatabase(&scene));
    EXPECT_EQ(&empty.Database(), &scene);
    EXPECT_STREQ(game::ManagerNotFoundException("ItemManager").what(),
                 "ItemManager - Check the setup wizard to resolve the issue.");
}

}  // namespace
}  // namespace itemstest
