// The slots of the radio mast's repair window as shipped: each counts what the
// player could bring of its item (bag and home chests, plus a stack already in
// the slot, never beyond one full stack) and paints an empty slot by its empty
// sprite and icon marker.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/loot/BoxTrigger.h"
#include "game/locations/objects/CraftObject.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/slots/ItemCollectionSlotTrader.h"
#include "tests/game/ShippedHome.h"
#include "tests/game/loot/storage/HomeChests.h"

namespace {

using game::inventory::ItemCollectionSlotTrader;
using game::inventory::MechanismCollection;

// Not among the mast's items, so the test can place it and set its requirement by hand without the
// window's own requirements mixing in.
constexpr std::uint32_t kBeans = 5;  // a stack holds 10
constexpr std::uint32_t kWood = 21;  // the mast needs 10
constexpr std::uint32_t kNails = 26; // and 5
// The mast asks for two items: the window's third and fourth slots are free.
constexpr std::uint32_t kFreeSlot = 2;
constexpr std::uint32_t kEmptySlot = 3;

// Works on the live window: Open() uses the mast, Slot() reaches a view, and a test may then
// overwrite the view's requirement or sprites and call Repaint() to read the result at once,
// without stepping a frame.
class MastTraderSlot : public gametest::ShippedHome {
protected:
    static game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }
    static MechanismCollection& Window() {
        return *platform::GameObject::Find("MechanismWindow")->GetComponent<MechanismCollection>();
    }
    void Open() {
        platform::GameObject::Find("RadioMast")->GetComponent<game::CraftObject>()->Interact();
        game_->Engine().StepFrames(3);
        // A fatal failure here leaves Open() alone; the calling test goes on.
        ASSERT_TRUE(Window().IsVisible());
    }
    static ItemCollectionSlotTrader* Slot(std::uint32_t index) {
        // Null when the view is of another type, so the tests assert the pointer before they rely
        // on it.
        return dynamic_cast<ItemCollectionSlotTrader*>(Window().SlotView(index));
    }
    // A new stack of the id, out of the bag.
    static game::InventoryItemBase* Stack(std::uint32_t id, std::uint32_t amount) {
        // The stack passes through the bag and leaves the bag's total as it was. A refused add
        // gives null.
        if (!Bag().AddItem(id, "Test", amount)) return nullptr;
        return Bag().TakeItem(id, amount, false);
    }
    static std::string Label(std::uint32_t index) { return Slot(index)->amountText.Get()->text; }
};

// The label's first number is bag plus chests plus slot, capped at the stack size of 10. The first
// case has 7 + 0 + 5 = 12 and shows 10; the third has 2 + 1 + 5 = 8 and stays below the cap.
TEST_F(MastTraderSlot, CountsTheBagTheChestsAndTheSlotsStackUpToOneFullStack) {
    struct Case {
        const char* name;
        std::uint32_t bag, chest, inSlot;
        const char* label;
    };
    const Case cases[] = {
        {"7 at hand and 5 in the slot: one stack of 10 at most", 7, 0, 5, "10/12"},
        {"the chests count at home", 4, 3, 5, "10/12"},
        {"under a full stack", 2, 1, 5, "8/12"},
        {"an empty slot counts what is at hand", 4, 3, 0, "7/12"},
        {"nothing at all", 0, 0, 0, "0/12"},
    };
    Open();
    game::ItemCollectionBase& slots = *Window().HeldCollection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears all three places the label counts, since the cases share one window and leftovers
        // would add to the next sum.
        loottest::EmptyHomeChests();
        Bag().RemoveItem(kBeans, Bag().GetItemCount(kBeans, false), false);
        // Ten is one full stack of beans, the most a case can have left in the slot.
        slots.RemoveItem(kBeans, 10);
        if (c.inSlot) {
            // Set straight into the collection, because the mast asks for no beans and this slot
            // has no requirement of its own.
            ASSERT_TRUE(slots.SetItem(kFreeSlot, Stack(kBeans, c.inSlot)));
        }
        if (c.chest) {
            game::BoxTrigger* chest = loottest::StartChest();
            ASSERT_TRUE(chest);
            game::InventoryItemBase* stack = Stack(kBeans, c.chest);
            ASSERT_TRUE(stack);
            chest->Add(*stack);
        }
        if (c.bag) {
            // Comes last: Stack() takes beans out of the bag by id, so the bag's own share is
            // added once the other stacks are made.
            ASSERT_TRUE(Bag().AddItem(kBeans, "Test", c.bag));
        }
        ItemCollectionSlotTrader* slot = Slot(kFreeSlot);
        ASSERT_TRUE(slot) << "the window's slots are trader slots";
        slot->requiredItemId = kBeans;
        // Above the stack size of 10, so the cap can be seen in the label.
        slot->requiredText = "12";
        slot->Repaint();
        EXPECT_EQ(Label(kFreeSlot), c.label);
        EXPECT_TRUE(slot->amountText.Get()->GetGameObject().ActiveSelf());
        if (c.inSlot) {
            EXPECT_EQ(slot->icon.Get()->sprite, slot->item()->ItemIcon());
            EXPECT_TRUE(slot->icon.Get()->GetGameObject().ActiveSelf());
        }
    }
}

TEST_F(MastTraderSlot, TheWindowLabelsEachRequirementWithWhatThePlayerCouldBring) {
    // The start chest's nails would otherwise count towards the second slot, which is expected to
    // read 0/5.
    loottest::EmptyHomeChests();
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 7));
    Open();
    EXPECT_EQ(Slot(0)->requiredItemId, kWood);
    EXPECT_EQ(Label(0), "7/10") << "the bag's 7 before any is placed";
    EXPECT_EQ(Label(1), "0/5");
    EXPECT_FALSE(Slot(kFreeSlot)->amountText.Get()->GetGameObject().ActiveSelf()) << "no requirement, no label";
    Window().FillFromInventory();
    // The sum does not change when units move from the bag (7 + 0) to the slot (0 + 7), so the
    // label stays the same.
    EXPECT_EQ(Label(0), "7/10") << "7 in the slot, none left in the bag";
    ASSERT_TRUE(Bag().AddItem(kWood, "Test", 3));
    ASSERT_TRUE(Bag().AddItem(kNails, "Test", 5));
    // Tops the wood up from 7 to 10 and places the 5 nails; both slots then hold their full amount
    // and the text replaces the numbers.
    Window().FillFromInventory();
    EXPECT_EQ(Label(0), "Collected");
    EXPECT_EQ(Label(1), "Collected");
}

TEST_F(MastTraderSlot, AnEmptySlotShowsItsEmptySpriteAndAMarkedSlotAlwaysItsIcon) {
    platform::Sprite emptySprite("EmptySlot", {8, 8});
    struct Case {
        const char* name;
        bool hideIconWhenEmpty;
        bool withSprite;
        bool withMarker;
        bool iconShown;
    };
    // A marker shows the icon even with hideIconWhenEmpty set. Without one, the icon needs an
    // empty sprite and hideIconWhenEmpty off.
    const Case cases[] = {
        {"an empty sprite shows", false, true, false, true},
        {"no empty sprite: no icon", false, false, false, false},
        {"hidden when empty", true, true, false, false},
        {"a marker shows the icon", true, false, true, true},
    };
    Open();
    ItemCollectionSlotTrader* slot = Slot(kEmptySlot);
    ASSERT_TRUE(slot);
    ASSERT_FALSE(slot->item());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot->hideIconWhenEmpty = c.hideIconWhenEmpty;
        slot->emptySprite = c.withSprite ? &emptySprite : nullptr;
        // The window's header icon stands in as the marker; the case looks at whether one is set.
        slot->iconMarker = c.withMarker ? Window().headerIcon.Get() : nullptr;
        slot->Repaint();
        EXPECT_EQ(slot->icon.Get()->GetGameObject().ActiveSelf(), c.iconShown);
        // The marked slot has no sprite although its icon is active: the marker decides
        // visibility, not the picture.
        EXPECT_EQ(slot->icon.Get()->sprite, c.withSprite ? &emptySprite : nullptr);
        if (platform::Text* name = slot->itemNameText.Get()) {
            EXPECT_FALSE(name->GetGameObject().ActiveSelf());
        }
    }
    // emptySprite is a local of this test while the slot belongs to the window, so the pointer is
    // cleared before the sprite goes out of scope.
    slot->emptySprite = nullptr;
    slot->iconMarker = nullptr;
}

}  // namespace
