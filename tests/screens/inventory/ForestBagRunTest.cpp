// Food eaten from the bag in the forest: what the item tables say hurts takes
// that much health through the character; the bag's Use is what the player
// taps, and key 1 eats what lies in the first slot of the skill bar.

#include <gtest/gtest.h>

#include "game/core/manager/GameManagerEnergyController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryRoot.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "tests/screens/inventory/BagInput.h"
#include "screens/inventory/InventoryUIManager.h"
#include "tests/game/player/ForestRun.h"
#include "ui/windows/UIWindow.h"

namespace inventorytest {
namespace {

// Plays the real forest scene and drives it with keys and taps, so each test passes through the
// input, the windows and the item tables together.
class ForestBagRun : public playertest::ForestRun {
protected:
    // Wraps the fixture's own stepping for the input helpers, which advance frames through it. It
    // captures `this`, so it must not be kept beyond the test.
    StepFrames Stepper() {
        return [this](int frames) { Steps(frames); };
    }
    void Key(platform::KeyCode key) { PressKey(key, Stepper()); }
    void Click(const platform::GameObject& target) { Tap(target, Stepper()); }
    static platform::GameObject* SlotShowing(std::uint32_t itemId) { return BagSlotShowing(itemId); }
};

TEST_F(ForestBagRun, HarmfulFoodCostsTheHealthItsTableGives) {
    struct Case {
        const char* name;
        std::uint32_t itemId;
        std::int32_t lost;
    };
    // The losses are written out here and not read from the tables, so a changed table value makes
    // the test fail.
    const Case cases[] = {{"raw meat", 9, 5}, {"mushrooms", 14, 2}};
    // Both foods are in the bag before it is opened, and the window then stays open for both
    // rounds.
    for (const Case& c : cases) ASSERT_TRUE(Inventory().AddItem(c.itemId, "Test", 1));
    Key(platform::KeyCode::I);
    ASSERT_TRUE(game::inventory::InventoryUIManager::instance()->inventoryWindow->IsVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Food that gives energy is eaten only below full energy.
        game::GameManager::Instance()->Energy().SpendEnergy(5, true, "Test");
        // Read after the energy is spent and anew for each food, because the second starts from
        // the health the first one left.
        const std::int32_t before = Player().Health;
        platform::GameObject* slot = SlotShowing(c.itemId);
        ASSERT_NE(slot, nullptr);
        // The slot is tapped before the button, since Use acts on the item chosen in the bag.
        Click(*slot);
        platform::GameObject* use = platform::GameObject::Find("UseButton");
        ASSERT_NE(use, nullptr);
        Click(*use);
        EXPECT_EQ(Inventory().FindInLootCollections(c.itemId), nullptr) << "eaten";
        EXPECT_EQ(Player().Health, before - c.lost);
    }
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(ForestBagRun, KeyOneUsesTheItemInTheFirstSkillBarSlot) {
    constexpr std::uint32_t kRawMeat = 9;
    game::ItemCollectionBase* bar = game::InventoryRoot::Instance()->FindOwned("Skillbar");
    ASSERT_NE(bar, nullptr);
    // Two pieces, so that one is left over to show that the key eats a single piece and not the
    // stack.
    ASSERT_TRUE(Inventory().AddItem(kRawMeat, "Test", 2));
    game::InventoryItemBase* meat = Inventory().FindInLootCollections(kRawMeat);
    ASSERT_NE(meat, nullptr);
    ASSERT_NE(meat->ItemCollection, bar) << "pickups go to the bag first";
    // Moves the stack directly between the collections, so the test depends on the key alone and
    // not on dragging.
    ASSERT_TRUE(meat->ItemCollection->SwapSlots(meat->ItemIndex, *bar, 0));
    ASSERT_EQ(bar->Item(0u).item(), meat);
    game::GameManager::Instance()->Energy().SpendEnergy(5, true, "Test");
    const std::int32_t before = Player().Health;
    Key(platform::KeyCode::Alpha1);
    EXPECT_EQ(Player().Health, before - 5) << "key 1 ate one piece";
    ASSERT_EQ(bar->Item(0u).item(), meat) << "the rest stays in the slot";
    EXPECT_EQ(meat->CurrentStackSize(), 1u);
    Key(platform::KeyCode::Alpha2);
    EXPECT_EQ(meat->CurrentStackSize(), 1u) << "the other slots have no key";
    gametest::ExpectNoErrors(Game().log);
}

}  // namespace
}  // namespace inventorytest
