// The game slot: the drop routing table by the open window, partial merges,
// the use by the open window (fuel, card reader, a full bag) and the amount
// shown for stacks of 1 and 0.

#include <gtest/gtest.h>

#include <functional>

#include "game/items/InventoryItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Text.h"
#include "tests/screens/inventory/GameSlotRoutingFixture.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/slots/GameSlotUse.h"
#include "screens/inventory/slots/ItemCollectionSlot.h"
#include "screens/inventory/slots/SlotDropRouter.h"
#include "screens/inventory/slots/SlotStackMerge.h"

namespace inventoryuitest {
namespace {

using game::inventory::DropAction;
using game::inventory::DropSide;
using game::inventory::DropWindow;
using game::inventory::GameWindows;
namespace Router = game::inventory::SlotDropRouter;

class GameSlotRoutingTest : public GameSlotRoutingFixture {};

// An empty side has zeros for id, count and maximum whatever was passed in. The default count of 3
// fits onto another 3 within the maximum of 10, so a row must name its numbers to make a merge
// overflow.
DropSide Side(std::string name, bool filled, std::uint32_t id = 1, std::uint32_t count = 3, std::uint32_t max = 10) {
    DropSide side;
    side.collectionName = std::move(name);
    side.filled = filled;
    side.itemId = filled ? id : 0;
    side.count = filled ? count : 0;
    side.maxStack = filled ? max : 0;
    side.itemInBag = filled && side.collectionName == "Inventory";
    return side;
}

TEST(SlotDropRouter, RoutesByVisibleWindowCollectionsAndTarget) {
    struct Case {
        DropWindow window;
        DropSide source, target;
        DropAction expected;
    };
    // Both flags are needed for the equip route. A filled "LootBox" side without them is routed as
    // an ordinary drop.
    DropSide lootBox = Side("LootBox", true);
    lootBox.lootBoxSlot = true;
    lootBox.equippable = true;
    // Under the workbench, a drop from its slots onto a filled bag slot goes through only for the
    // same item and a sum that fits: 3 onto 7 makes 10 and merges, 4 onto 7 would make 11 and does
    // nothing. In the raider exchange a drop is blocked when exactly one side is the bag; within
    // the bag, or wholly outside it, it stays an ordinary drop.
    const Case cases[] = {
        {DropWindow::None, Side("Inventory", true), Side("Chest", true), DropAction::Base},
        {DropWindow::Box, Side("Inventory", true), Side("LootBox", true), DropAction::Base},
        {DropWindow::Box, lootBox, Side("Inventory", false), DropAction::EquipFromBox},
        {DropWindow::Box, lootBox, lootBox, DropAction::Base},
        {DropWindow::CraftingLayout, Side("Chest", true), Side("Inventory", true), DropAction::SwapOrMerge},
        {DropWindow::CraftingLayout, Side("Chest", true), Side("Inventory", false), DropAction::Base},
        {DropWindow::CraftingLayout, Side("Inventory", true), Side("Inventory", true), DropAction::Base},
        {DropWindow::RaiderExchange, Side("Inventory", true), Side("Inventory", true), DropAction::Base},
        {DropWindow::RaiderExchange, Side("Chest", true), Side("Trade", false), DropAction::Base},
        {DropWindow::RaiderExchange, Side("Inventory", true), Side("Trade", false), DropAction::Nothing},
        {DropWindow::RaiderExchange, Side("Trade", true), Side("Inventory", true), DropAction::Nothing},
        {DropWindow::Workbench, Side("Inventory", true), Side("Inventory", true), DropAction::SwapOrMerge},
        {DropWindow::Workbench, Side("Inventory", true), Side("Inventory", false), DropAction::Base},
        {DropWindow::Workbench, Side("Inventory", true), Side("NewCraftingItemsUI", false), DropAction::SetRecipeItem},
        {DropWindow::Workbench, Side("Inventory", true), Side("NewUpgradetemsUI", true), DropAction::SetUpgradeItem},
        {DropWindow::Workbench, Side("Inventory", true), Side("Chest", false), DropAction::Nothing},
        {DropWindow::Workbench, Side("NewCraftingItemsUI", true), Side("Inventory", false), DropAction::Base},
        {DropWindow::Workbench, Side("NewCraftingItemsUI", true), Side("Inventory", true), DropAction::SwapOrMerge},
        {DropWindow::Workbench, Side("NewCraftingItemsUI", true), Side("Inventory", true, 2), DropAction::Nothing},
        {DropWindow::Workbench, Side("NewUpgradetemsUI", true, 1, 3), Side("Inventory", true, 1, 7), DropAction::SwapOrMerge},
        {DropWindow::Workbench, Side("NewUpgradetemsUI", true, 1, 4), Side("Inventory", true, 1, 7), DropAction::Nothing},
        {DropWindow::Workbench, Side("NewCraftingRewardsUI", true), Side("Inventory", false), DropAction::Base},
        {DropWindow::Workbench, Side("NewCraftingRewardsUI", true, 1, 3), Side("Inventory", true, 2), DropAction::Nothing},
        {DropWindow::Workbench, Side("Chest", true), Side("Inventory", false), DropAction::Nothing},
        {DropWindow::Mechanism, Side("Inventory", true), Side("MechanismItemsUI", false), DropAction::MechanismAdd},
        {DropWindow::Mechanism, Side("Chest", true), Side("Inventory", true), DropAction::SwapOrMerge},
        {DropWindow::Mechanism, Side("Chest", true), Side("Inventory", false), DropAction::Base},
        {DropWindow::Mechanism, Side("Inventory", true), Side("Chest", true), DropAction::Base},
    };
    // Numbers the rows from 0 in the failure text, as several rows share the same two collection
    // names.
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++) + ": " + c.source.collectionName + " -> " + c.target.collectionName);
        EXPECT_EQ(Router::Route(c.window, c.source, c.target), c.expected);
    }
}

// Every row carried out on real collections with a full bag: each unit is
// still somewhere afterwards, exactly once.
TEST_F(GameSlotRoutingTest, NoRowWithAFullBagLosesOrDoublesAUnit) {
    // The workbench says yes to what it is offered and the mechanism says no, so the bookkeeping
    // is tried after both answers.
    StandInWorkbench workbench;
    StandInMechanism mechanism;
    const DropWindow windows[] = {DropWindow::None,      DropWindow::CraftingLayout, DropWindow::RaiderExchange,
                                  DropWindow::Workbench, DropWindow::Mechanism};
    const char* names[] = {"Chest", "NewCraftingItemsUI", "NewUpgradetemsUI", "NewCraftingRewardsUI", "MechanismItemsUI"};
    GameWindows& shown = GameWindows::Current();
    shown.workbench = &workbench;
    shown.mechanism = &mechanism;
    // Five windows, five names, two directions and a filled or empty target make 100 combinations,
    // including pairs that would not meet in play.
    for (const DropWindow window : windows) {
        for (const char* name : names) {
            for (const bool toBag : {true, false}) {
                for (const bool targetFilled : {true, false}) {
                    SCOPED_TRACE(std::string(name) + (toBag ? " -> bag" : " <- bag") + (targetFilled ? " filled" : " empty") +
                                 " window " + std::to_string(static_cast<int>(window)));
                    bag->Clear(false);
                    other->Clear(false);
                    // Routing goes by the collection's name, so renaming this one collection lets
                    // it stand for the slots of each window in turn.
                    other->collectionName = name;
                    parts.Put(*other, 0, itemstest::kApple, 7);
                    FillBag();  // wood in every bag slot
                    // Emptied after the filling, so the target is the only free slot in the bag.
                    if (!targetFilled && toBag) bag->SetItem(1, nullptr);
                    // 8 apples take the target slot, and the wood from the bag cannot merge with
                    // them.
                    if (targetFilled && !toBag) parts.Put(*other, 1, itemstest::kApple, 8);
                    // Counted after the set-up, because clearing a slot or adding a stack changes
                    // the totals from one combination to the next.
                    const std::uint32_t apples = Units(itemstest::kApple);
                    const std::uint32_t wood = Units(itemstest::kWood);
                    game::ItemCollectionBase& from = toBag ? *other : *bag;
                    game::ItemCollectionBase& to = toBag ? *bag : *other;
                    const std::uint32_t fromSlot = 0, toSlot = 1;
                    // The route is chosen from the real contents of both slots, and Apply then
                    // works on the same two slots.
                    const DropAction action =
                        Router::Route(window, Router::SideOf(from, fromSlot, false), Router::SideOf(to, toSlot, false));
                    // The callback stands for the ordinary drop, which here is the collection's
                    // own swap or merge.
                    Router::Apply(action, shown, from, fromSlot, to, toSlot,
                                  [&] { from.SwapOrMerge(fromSlot, to, toSlot, true); });
                    EXPECT_EQ(Units(itemstest::kApple), apples);
                    EXPECT_EQ(Units(itemstest::kWood), wood);
                }
            }
        }
    }
    // Without these two checks the loops could pass even if no combination had ever reached a
    // window.
    EXPECT_FALSE(workbench.calls.empty());
    EXPECT_FALSE(mechanism.calls.empty());
}

TEST_F(GameSlotRoutingTest, PartialMergeFillsTheTargetToItsMaximumElseSwaps) {
    namespace Merge = game::inventory::SlotStackMerge;
    struct Case {
        std::uint32_t source, target;
        std::uint32_t sourceAfter, targetAfter;
    };
    // max 10: 7 onto 8 moves 2; onto a full 10 the slots swap; 3 onto 4 merges whole.
    for (const Case c : {Case{7, 8, 5, 10}, Case{7, 10, 10, 7}, Case{3, 4, 0, 7}, Case{10, 5, 5, 10}}) {
        SCOPED_TRACE(std::to_string(c.source) + " onto " + std::to_string(c.target));
        other->Clear(false);
        bag->Clear(false);
        parts.Put(*other, 0, itemstest::kApple, c.source);
        parts.Put(*bag, 2, itemstest::kApple, c.target);
        // The amount moved is the smaller of what the source has and what the target still takes.
        // With 10 onto 5, five move and five stay; with 7 onto 8, only two move. A target with no
        // room left exchanges places with the source instead.
        EXPECT_TRUE(Merge::SwapOrMerge(*other, 0, *bag, 2, true));
        // A source merged whole leaves its slot empty, which counts as 0 here.
        const game::InventoryItemBase* left = other->Item(0).item();
        EXPECT_EQ(left ? left->CurrentStackSize() : 0u, c.sourceAfter);
        ASSERT_NE(bag->Item(2).item(), nullptr);
        EXPECT_EQ(bag->Item(2).item()->CurrentStackSize(), c.targetAfter);
        EXPECT_EQ(Units(itemstest::kApple), c.source + c.target);
    }
    // The last round left apples in both slots, so the refusal comes from this flag and not from a
    // lack of something to move.
    other->canPutItemsInCollection = false;
    EXPECT_FALSE(Merge::SwapOrMerge(*bag, 2, *other, 0, true)) << "a target that takes no drops";
    // Source and target are the same stack here, so a merge would add it to itself.
    EXPECT_FALSE(Merge::SwapOrMerge(*bag, 2, *bag, 2, true)) << "a slot onto itself";
}

TEST_F(GameSlotRoutingTest, FuelsGoToTheFuelSlotsFirstThenTheCargo) {
    // A single fuel slot, so one stack is enough to make the fuel side full.
    auto fuel = itemstest::ItemCatalogueParts::MakeCollection(1, "Fuel");
    auto cargo = itemstest::ItemCatalogueParts::MakeCollection(2, "TransportItemsUI");
    StandInTransport transport(*fuel, *cargo);
    GameWindows::Current().transport = &transport;
    struct Case {
        std::uint32_t id;
        bool fuelFull;
        const char* endsIn;
    };
    // Both fuel ids go to the fuel slot while it is free. When it is taken, the fuel goes on to
    // the cargo, where an apple goes at once.
    for (const Case c : {Case{286, false, "Fuel"}, Case{40, false, "Fuel"}, Case{286, true, "TransportItemsUI"},
                         Case{itemstest::kApple, false, "TransportItemsUI"}}) {
        SCOPED_TRACE(std::to_string(c.id) + (c.fuelFull ? " fuel full" : ""));
        fuel->Clear(false);
        cargo->Clear(false);
        bag->Clear(false);
        // Wood is used because a fuel stack cannot merge with it, so the slot has no room left
        // even for the 3 units sent.
        if (c.fuelFull) parts.Put(*fuel, 0, itemstest::kWood, 10);
        parts.Put(*bag, 0, c.id, 3);
        const auto outcome = game::inventory::GameSlotUse::TriggerUse(GameWindows::Current(), *bag, 0, nullptr);
        // The outcome has to agree with the collection: it reports an emptied slot, and the slot
        // really is empty.
        EXPECT_TRUE(outcome.slotEmptied);
        EXPECT_EQ(bag->Item(0).item(), nullptr);
        // Turned into a string first, since comparing two character pointers would compare
        // addresses and not text.
        game::ItemCollectionBase& ended = std::string(c.endsIn) == "Fuel" ? *fuel : *cargo;
        EXPECT_EQ(ended.GetItemCount(c.id), 3u);
    }
    // One rebuild for each of the four uses, whether the item went to the fuel or to the cargo.
    EXPECT_EQ(transport.rebuilds, 4);
}

// From the card reader or the transport back into a full bag: the item stays
// in its slot; with room it moves and the slot empties.
TEST_F(GameSlotRoutingTest, ItemsSentBackToAFullBagStayInTheirSlot) {
    auto readerSlots = itemstest::ItemCatalogueParts::MakeCollection(1, "Reader");
    auto fuel = itemstest::ItemCatalogueParts::MakeCollection(1, "Fuel");
    StandInCollectionWindow reader(*readerSlots);
    // The fixture's second collection serves as the cargo, and the item is sent back from there.
    StandInTransport transport(*fuel, *other);
    for (const bool viaReader : {true, false}) {
        for (const bool full : {true, false}) {
            SCOPED_TRACE(std::string(viaReader ? "card reader" : "transport") + (full ? ", full bag" : ", room"));
            GameWindows& shown = GameWindows::Current();
            // Clears the window of the round before, so only one is open and decides the way back.
            shown = {};
            if (viaReader)
                shown.cardReader = &reader;
            else
                shown.transport = &transport;
            game::ItemCollectionBase& source = viaReader ? *readerSlots : *other;
            bag->Clear(false);
            source.Clear(false);
            // A full bag holds 10 wood in each of its four slots, so the apples find neither a
            // free slot nor a stack to join.
            if (full) FillBag();
            parts.Put(source, 0, itemstest::kApple, 2);
            const auto outcome = game::inventory::GameSlotUse::TriggerUse(shown, source, 0, nullptr);
            // With a full bag the slot must not be reported as emptied, and both apples must still
            // be in the source.
            EXPECT_EQ(outcome.slotEmptied, !full);
            EXPECT_EQ(source.GetItemCount(itemstest::kApple), full ? 2u : 0u);
            EXPECT_EQ(bag->GetItemCount(itemstest::kApple), full ? 0u : 2u);
        }
    }
}

TEST_F(GameSlotRoutingTest, AnAmountShowsForEveryStackButOne) {
    platform::GameObject& object = platform::GameObject::Create("Slot");
    auto& slot = object.AddComponent<game::inventory::ItemCollectionSlot>();
    platform::GameObject& label = platform::GameObject::Create("Amount");
    // The amount has an object of its own below the slot, because hiding the amount switches that
    // object off and must leave the slot active.
    label.GetTransform().SetParent(&object.GetTransform());
    slot.amountText = &label.AddComponent<platform::Text>();
    slot.useCustomUpdate = false;
    struct Case {
        std::uint32_t stack;
        bool shown;
        const char* text;
    };
    // The rule is "not one" rather than "more than one": an empty stack of 0 is shown as "0", and
    // only a single item has no number.
    for (const Case c : {Case{1, false, ""}, Case{0, true, "0"}, Case{5, true, "5"}}) {
        SCOPED_TRACE(c.stack);
        game::InventoryItemBase& apple = parts.Make(itemstest::kApple, c.stack);
        // The slot learns its collection, index and item before it is repainted, and the stack
        // size is taken from that item.
        slot.itemCollection(bag.get());
        slot.index(0);
        slot.item(&apple);
        slot.Repaint();
        EXPECT_EQ(label.ActiveSelf(), c.shown);
        // The text is compared only while the label is active; for a single item it is enough that
        // the label is hidden.
        if (c.shown) {
            EXPECT_EQ(slot.amountText.Get()->GetText(), c.text);
        }
        // Lets go of this round's item before the next one is set.
        slot.item(nullptr);
    }
}

// The game's slot swallows the unstack gesture (the bag's Split button splits)
// and refuses a use gesture on a skill-bar item that is no consumable.
TEST_F(GameSlotRoutingTest, TheUnstackGestureIsSwallowedAndTheSkillBarUsesOnlyConsumables) {
    // A local that the settings component only points to, so it has to live until the last gesture
    // below.
    game::inventory::InventorySettingsDatabase settings;
    // A single tap means use and a double tap means unstack. Both count on all platforms, so the
    // gestures work on the machine that runs the tests.
    settings.useInput.mobileAction = game::inventory::MobileUIAction::SingleTap;
    settings.useInput.mobileActionOnAllPlatforms = true;
    settings.unstackInput.mobileAction = game::inventory::MobileUIAction::DoubleTap;
    settings.unstackInput.mobileActionOnAllPlatforms = true;
    platform::GameObject::Create("Settings").AddComponent<game::inventory::InventorySettingsManager>().settings = &settings;
    auto skillbar = itemstest::ItemCatalogueParts::MakeCollection(2, "Skillbar");
    struct Case {
        const char* name;
        game::ItemCollectionBase* collection;
        bool doubleTap;
        bool handled;
    };
    // Being handled does not mean that something changed. The double tap returns true and splits
    // nothing, and the tap in the bag returns true and leaves the wood whole. Only wood on the
    // skill bar makes the slot return false.
    const Case cases[] = {
        {"use in the bag", bag.get(), false, true},
        {"use of wood on the skill bar", skillbar.get(), false, false},
        {"unstack in the bag", bag.get(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::GameObject& object = platform::GameObject::Create("Slot");
        auto& slot = object.AddComponent<game::inventory::ItemCollectionSlot>();
        slot.useCustomUpdate = false;
        // Six units, so that a split would be possible if the gesture led to one.
        game::InventoryItemBase& wood = parts.Make(itemstest::kWood, 6);
        ASSERT_TRUE(c.collection->SetItem(0, &wood));
        slot.itemCollection(c.collection);
        slot.index(0);
        slot.item(&wood);
        platform::PointerEventData tap;
        // Calls the gesture handlers directly, without the pointer input that would normally lead
        // to them.
        const bool handled = c.doubleTap ? slot.OnDoubleTap(tap, game::inventory::EventType::All)
                                         : slot.OnTap(tap, game::inventory::EventType::All);
        EXPECT_EQ(handled, c.handled);
        // The same item must still be in slot 0 with all its units, and slot 1, the free place for
        // a split-off part, must still be empty.
        EXPECT_EQ(c.collection->Item(0u).item(), &wood);
        EXPECT_EQ(wood.CurrentStackSize(), 6u) << "nothing was split off";
        EXPECT_EQ(c.collection->Item(1u).item(), nullptr);
        // The bag appears in two of the rows, so its slot is emptied for the next round. The slot
        // object goes at once, without waiting for a frame, so two of them never exist together.
        c.collection->SetItem(0, nullptr);
        platform::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace inventoryuitest
