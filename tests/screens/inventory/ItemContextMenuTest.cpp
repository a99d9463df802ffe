// The item context menu of the shipped HUD at home: a press with the left
// control key held on a filled bag slot opens it with the item's actions; a
// click on an option runs it and closes the menu; a menu with one action runs
// it at once; a release of the primary button away from the menu closes it
// unless it lands on a filled slot.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/rows/InventoryContextMenuRowUI.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/windows/InventoryContextMenu.h"
#include "tests/game/ShippedHome.h"
#include "tests/screens/inventory/BagInput.h"
#include "ui/windows/UIWindow.h"
#include "tests/screens/hud/tutorial/SeenBagMiniTutorial.h"

namespace inventorytest {
namespace {

using game::inventory::InventoryContextMenu;
using game::inventory::InventoryUIManager;
using game::inventory::ItemCollectionSlotUI;

// Plays the shipped home scene with scripted keys and mouse, so a press travels through the real
// input path to slot, menu and dialog. A test first puts items into the bag, opens it, looks up
// the slot that shows them and presses there with control held. It then reads the menu's options
// and visibility, and the amount dialog that the split action opens. Input takes effect over
// frames, so each helper steps the engine before the result is read.
constexpr std::uint32_t kBeans = 5;
constexpr std::uint32_t kApple = 8;

// The menu and the bag window are fetched from the UI manager at each use, so the tests keep no
// pointer of their own to them.
class ItemContextMenuTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so without this check the
        // lines below would go on with a game that did not start.
        if (HasFatalFailure()) return;
        gametest::SeenBagMiniTutorial();
        game_->Engine().StepFrames(10);
    }
    void Step(int frames) { game_->Engine().StepFrames(frames); }
    StepFrames Stepper() {
        return [this](int frames) { Step(frames); };
    }
    static InventoryContextMenu* Menu() { return InventoryUIManager::ContextMenu(); }
    static game::windows::UIWindow& Bag() { return *InventoryUIManager::instance()->inventoryWindow; }
    // UI elements are placed with no camera, so the element's own position serves as the screen
    // point.
    static platform::Vector2 ScreenOf(const platform::GameObject& target) {
        return platform::RectTransformUtility::WorldToScreenPoint(nullptr, target.GetTransform().Position());
    }
    // The bag open, showing `amount` beans; returns their slot.
    platform::GameObject* BagWithBeans(std::uint32_t amount) {
        // EXPECT instead of ASSERT, because ASSERT cannot be used in a function that returns a
        // value. Callers must check the returned slot for null.
        EXPECT_TRUE(game::InventoryManager::Current()->AddItem(kBeans, "Test", amount));
        // The key is sent only while the bag is hidden, so a bag that is already open is left
        // alone.
        if (!Bag().IsVisible()) PressKey(platform::KeyCode::I, Stepper());
        EXPECT_TRUE(Bag().IsVisible());
        return BagSlotShowing(kBeans);
    }
    // A press with the left control key held, as a player opens the menu.
    void ControlPress(platform::Vector2 at) {
        // Control goes down before the mouse button and comes up after it, each change with a
        // frame of its own, so the key counts as held for both press and release.
        platform::InputScript()
            .Press(platform::KeyCode::LeftControl).MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1)
            .MouseUp(0, at).Wait(1).Release(platform::KeyCode::LeftControl).Wait(1).Play();
        Step(6);
    }
    void ClickAt(platform::Vector2 at) {
        platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1).Play();
        Step(5);
    }
    static std::vector<std::string> OptionNames() {
        std::vector<std::string> names;
        for (const InventoryContextMenu::Option& option : Menu()->Options()) names.push_back(option.actionName);
        return names;
    }
    // Looks the dialog up by its object name; a dialog that does not exist counts as not shown.
    static bool AmountDialogShown() {
        auto* dialog = platform::GameObject::Find("AmountDialog");
        auto* window = dialog ? dialog->GetComponent<game::windows::UIWindow>() : nullptr;
        return window && window->IsVisible();
    }
};

TEST_F(ItemContextMenuTest, TheHudPlacesTheMenuAndTheSettingIsOn) {
    ASSERT_NE(Menu(), nullptr);
    EXPECT_TRUE(game::inventory::InventorySettingsManager::Current().useContextMenu);
    EXPECT_FALSE(Menu()->IsVisible());
}

TEST_F(ItemContextMenuTest, AControlPressOffersTheItemsActionsAndAnOptionRunsThem) {
    // Two beans, since a single item has no split to offer and "Unstack" would be missing.
    platform::GameObject* slot = BagWithBeans(2);
    ASSERT_NE(slot, nullptr);
    ControlPress(ScreenOf(*slot));
    ASSERT_TRUE(Menu()->IsVisible());
    EXPECT_EQ(OptionNames(), (std::vector<std::string>{"Use", "Unstack", "Drop"}));
    // A reference into the menu's list, used up to the click and not after it, as the click closes
    // the menu.
    const InventoryContextMenu::Option& unstack = Menu()->Options()[1];
    ASSERT_NE(unstack.uiElement.Get(), nullptr);
    platform::Text* label = unstack.uiElement->text.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Unstack");
    ASSERT_NE(unstack.uiElement->item.Get(), nullptr) << "the row holds the beans";
    // Runs the row's click handler directly, without a mouse. The action must open the dialog and
    // also close the menu.
    unstack.uiElement->button->onClick.Invoke();
    Step(3);
    EXPECT_TRUE(AmountDialogShown()) << "Unstack asks how many to split off";
    EXPECT_FALSE(Menu()->IsVisible());
}

TEST_F(ItemContextMenuTest, AMenuWithOneActionRunsItAtOnce) {
    platform::GameObject* slot = BagWithBeans(2);
    ASSERT_NE(slot, nullptr);
    auto* view = slot->GetComponent<ItemCollectionSlotUI>();
    ASSERT_NE(view, nullptr);
    game::ItemCollectionBase* bag = view->itemCollection();
    ASSERT_NE(bag, nullptr);
    // A bag that neither uses nor drops leaves the beans only their split.
    bag->canUseItems = false;
    bag->canDropItems = false;
    ControlPress(ScreenOf(*slot));
    // The list can still be read after the menu has run its option and closed.
    EXPECT_EQ(OptionNames(), (std::vector<std::string>{"Unstack"}));
    EXPECT_TRUE(AmountDialogShown()) << "the only option ran as the menu showed";
    EXPECT_FALSE(Menu()->IsVisible());
}

TEST_F(ItemContextMenuTest, AReleaseAwayFromTheMenuClosesItUnlessOverAFilledSlot) {
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kApple, "Test", 1));
    platform::GameObject* slot = BagWithBeans(2);
    ASSERT_NE(slot, nullptr);
    platform::GameObject* apple = BagSlotShowing(kApple);
    ASSERT_NE(apple, nullptr);
    const platform::Vector2 at = ScreenOf(*slot);
    const platform::Vector2 appleAt = ScreenOf(*apple);
    // The apple must lie beyond the closing distance. If it were nearer, the third case would pass
    // because of the distance and say nothing about filled slots.
    ASSERT_GT(std::hypot(appleAt.x - at.x, appleAt.y - at.y), 51.0f);
    // Pins the limit between two neighbouring distances straight above the press: 50 units keep
    // the menu open, 51 close it.
    struct Case {
        const char* name;
        platform::Vector2 release;
        bool staysOpen;
    } cases[] = {
        {"50 units away", {at.x, at.y + 50.0f}, true},
        {"51 units away", {at.x, at.y + 51.0f}, false},
        {"far, over a filled slot", appleAt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlPress(at);
        ASSERT_TRUE(Menu()->IsVisible());
        // Without control this click opens no menu of its own, so a visible menu is the one from
        // the press before.
        ClickAt(c.release);
        EXPECT_EQ(Menu()->IsVisible(), c.staysOpen);
        // Closes a menu that stayed open, so the next case starts from a hidden one.
        Menu()->Hide();
        Step(2);
    }
}

}  // namespace
}  // namespace inventorytest
