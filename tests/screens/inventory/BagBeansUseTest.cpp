// Eating a can of beans from a bag slot at home: the slot's amount and the bag's
// count drop by one whichever way the can is used (the window's Use button, a
// double tap on the slot, the slot menu's "Use"), and each can leaves its
// empty tin in the bag. Drinking a water bottle the same way raises the water
// stat, uses one bottle, and the open Stats window shows the new water.
#include <gtest/gtest.h>

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "platform/input/InputScript.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/stats/StatsWindowUI.h"
#include "tests/game/ShippedHome.h"
#include "tests/screens/inventory/BagInput.h"
#include "tests/screens/inventory/StatsRows.h"
#include "ui/windows/UIWindow.h"
#include "tests/screens/hud/tutorial/SeenBagMiniTutorial.h"

namespace inventorytest {
namespace {

using gametest::ShippedHome;

// Uses food and drink from the bag through simulated input and checks the stats, the counts and
// the texts on screen. The fixture puts three cans in the bag, makes the player hungry, opens the
// bag and keeps the slot that shows the cans. UseOnce then eats one can in the chosen way, and the
// test follows the slot, the bag and the home storage down to zero. The water test does its own
// setup and compares the Stats window before and after a drink. Input needs frames to take effect,
// so each action is followed by a few steps of the engine.
constexpr std::uint32_t kBeans = 5;
constexpr std::uint32_t kEmptyTin = 92;
constexpr std::uint32_t kWaterBottle = 12;

class BagBeansUse : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        if (HasFatalFailure()) return;
        // Comes before the bag is first opened, since in a fresh game that opening starts a
        // tutorial highlight.
        gametest::SeenBagMiniTutorial();
        game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
        ASSERT_NE(bag, nullptr);
        game::InventoryItemBase& beans = game::ItemController::Controller()->CreateItem(kBeans);
        // Three cans, one for each way of using them.
        beans.CurrentStackSize(3);
        ASSERT_TRUE(bag->AddItem(&beans));
        // A player who has walked and gone hungry.
        game::GameManager::Instance()->Energy().SpendEnergy(50, true, "test");
        game::GameManager::Instance()->Stats().SetFood(20, true);
        PressKey(platform::KeyCode::I, Stepper());
        ASSERT_TRUE(game::inventory::InventoryUIManager::instance()->inventoryWindow->IsVisible());
        // Looked up once the bag is open and kept for the whole test, so the last checks still
        // reach this slot after the cans are gone.
        slot_ = BagSlotShowing(kBeans);
        ASSERT_NE(slot_, nullptr);
    }
    StepFrames Stepper() {
        // The function captures the fixture, so it must not outlive the test.
        return [this](int frames) { game_->Engine().StepFrames(frames); };
    }
    std::string Shown() const {
        auto* view = slot_->GetComponent<game::inventory::ItemCollectionSlotUI>();
        return view && view->amountText ? view->amountText->GetText() : "<none>";
    }
    std::uint32_t Count() const { return game::InventoryManager::Current()->GetItemCount(kBeans, false); }

    platform::GameObject* slot_ = nullptr;
};

enum class Way { UseButton, DoubleTap, MenuUse };

struct UseCase {
    const char* name;
    Way way;
};

// A failed ASSERT in here leaves only this function, so callers have to check HasFatalFailure()
// before they go on.
void UseOnce(platform::GameObject& slot, Way way, const StepFrames& step) {
    auto* view = slot.GetComponent<game::inventory::ItemCollectionSlotUI>();
    switch (way) {
        case Way::UseButton: {
            // The slot is tapped first to select it; the button is looked up afterwards.
            Tap(slot, step);
            platform::GameObject* use = platform::GameObject::Find("UseButton");
            ASSERT_NE(use, nullptr);
            Tap(*use, step);
            break;
        }
        case Way::DoubleTap: {
            const platform::Vector2 at =
                platform::RectTransformUtility::WorldToScreenPoint(nullptr, slot.GetTransform().Position());
            // Both clicks are in one script with single waits between them. Two calls of Tap would
            // put five more frames in between and might no longer count as a double tap.
            platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1)
                .MouseDown(0, at).Wait(1).MouseUp(0, at).Wait(1).Play();
            step(5);
            break;
        }
        case Way::MenuUse: {
            ASSERT_NE(view->item(), nullptr);
            bool found = false;
            for (game::ItemUsability& usability : view->item()->GetUsabilities())
                if (usability.actionName == "Use") {
                    // The menu entry's callback is called directly, without opening the menu on
                    // screen. The loop ends right after it, so exactly one can is used.
                    usability.useItemCallback(*view->item());
                    found = true;
                    break;
                }
            ASSERT_TRUE(found) << "the bag slot's menu offers Use";
            step(3);
            break;
        }
    }
}

TEST_F(BagBeansUse, EachWayOfUsingEatsOneCanAndTheSlotShowsTheRest) {
    const UseCase cases[] = {{"the Use button", Way::UseButton},
                             {"a double tap", Way::DoubleTap},
                             {"the menu's Use", Way::MenuUse}};
    EXPECT_EQ(Shown(), "3");
    std::uint32_t left = 3;
    // The home counts its chests too, so the bag's cans come on top of what they hold.
    auto* homeStorage = game::inventory::HomeStorageInventory::Existing();
    // Read before anything is eaten, as the base for the later checks; without a home storage it
    // is 0 and those checks are skipped.
    const std::uint32_t homeStart = homeStorage ? homeStorage->GetItemCount(kBeans) : 0;
    for (const UseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back to 20 before each use, so the rise checked below comes from this can and not
        // from an earlier one.
        game::GameManager::Instance()->Stats().SetFood(20, true);
        UseOnce(*slot_, c.way, Stepper());
        if (HasFatalFailure()) return;
        --left;
        EXPECT_GT(game::GameManager::Instance()->Stats().Food(), 20.0f) << "a can was eaten";
        EXPECT_EQ(Count(), left);
        // The amount text is compared only while more than one can is left, which here means once,
        // at 2.
        if (left > 1) {
            EXPECT_EQ(Shown(), std::to_string(left));
        }
        if (auto* home = game::inventory::HomeStorageInventory::Existing()) {
            // After the first can `left` is 2, so the home must hold homeStart - (3 - 2), one less
            // than at the start.
            EXPECT_EQ(home->GetItemCount(kBeans), homeStart - (3 - left)) << "the home's count follows";
        }
    }
    // The last can is gone from its slot; each can left its empty tin.
    EXPECT_EQ(Count(), 0u);
    auto* view = slot_->GetComponent<game::inventory::ItemCollectionSlotUI>();
    // The slot may be empty or may by now hold something else; both are accepted as long as it is
    // not beans.
    EXPECT_TRUE(!view->item() || view->item()->ID() != kBeans);
    EXPECT_EQ(BagSlotShowing(kBeans), nullptr);
    EXPECT_EQ(game::InventoryManager::Current()->GetItemCount(kEmptyTin, false), 3u) << "one tin per can";
}

TEST_F(ShippedHome, UsingAWaterBottleDrinksOneAndTheStatsWindowFollows) {
    gametest::SeenBagMiniTutorial();
    const StepFrames step = [this](int frames) { game_->Engine().StepFrames(frames); };
    game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
    ASSERT_NE(bag, nullptr);
    // The bag may already hold bottles, so the final count is relative: `before` plus the 2 added
    // minus the 1 drunk is before + 1.
    const std::uint32_t before = game::InventoryManager::Current()->GetItemCount(kWaterBottle, false);
    game::InventoryItemBase& bottles = game::ItemController::Controller()->CreateItem(kWaterBottle);
    bottles.CurrentStackSize(2);
    ASSERT_TRUE(bag->AddItem(&bottles));
    game::GameManagerStatsController& vitals = game::GameManager::Instance()->Stats();
    // Starting at 20, the 40 from a bottle ends at 60, well below the maximum of 100, so no upper
    // limit can hide part of the gain.
    vitals.SetWater(20, true);

    auto* manager = game::inventory::InventoryUIManager::instance();
    ASSERT_NE(manager, nullptr);
    game::windows::UIWindow* statsWindow = manager->statsWindow.Get();
    ASSERT_NE(statsWindow, nullptr);
    auto* stats = statsWindow->GetGameObject().GetComponent<game::inventory::StatsWindowUI>();
    ASSERT_NE(stats, nullptr);
    // The Stats window as the player opens it from the HUD.
    const auto waterShown = [&] {
        // The lambda taps the button once to open the window and once more to close it, so it
        // expects to find the window closed and leaves it that way. Problems are returned as text,
        // so the caller's comparison fails and shows the cause.
        platform::GameObject* button = platform::GameObject::Find("StatsButton");
        if (!button) return std::string("<no stats button>");
        Tap(*button, step);
        step(2);
        std::string shown = "<no water row>";
        for (const std::string& row : LifeRows(*stats))
            if (row.rfind("Water=", 0) == 0) shown = row;
        // The added text makes the comparison fail even when the row is right, because rows can be
        // read while the window is not open.
        if (!statsWindow->IsVisible()) shown += " (window not open)";
        Tap(*button, step);
        step(2);
        return shown;
    };
    EXPECT_EQ(waterShown(), "Water=20/100");

    PressKey(platform::KeyCode::I, step);
    ASSERT_TRUE(manager->inventoryWindow->IsVisible());
    platform::GameObject* slot = BagSlotShowing(kWaterBottle);
    ASSERT_NE(slot, nullptr);
    UseOnce(*slot, Way::UseButton, step);
    if (HasFatalFailure()) return;
    PressKey(platform::KeyCode::I, step);

    EXPECT_FLOAT_EQ(vitals.Water(), 60.0f) << "a bottle gives 40 water";
    EXPECT_EQ(game::InventoryManager::Current()->GetItemCount(kWaterBottle, false), before + 1) << "one bottle used";
    EXPECT_EQ(waterShown(), "Water=60/100") << "the Stats window follows";
}

}  // namespace
}  // namespace inventorytest
