// The bag as a player meets it at home in the shipped game: placing a chest
// from the bag starts the building mode with the chest's blueprint, and the
// back key closes the window on top, then asks whether to quit.

#include <gtest/gtest.h>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/screens/inventory/BagInput.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/windows/InventoryWindow.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/windows/UIWindow.h"

namespace inventorytest {
namespace {

constexpr std::uint32_t kChest = 127;
constexpr std::int32_t kChestBlueprint = 530;

class HomeBagRun : public ::testing::Test {
protected:
    void SetUp() override {
        game_.emplace(data.Path());
        ASSERT_TRUE(game_->StartUp(true));
        ASSERT_TRUE(game_->Engine().RunUntil(
            [] {
                return platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
                       game::LocationSettings::Instance() && game::inventory::InventoryUIManager::instance() &&
                       game::InventoryManager::Current();
            },
            600));
        Step(10);
    }
    void Step(int frames) { game_->Engine().StepFrames(frames); }
    StepFrames Stepper() {
        return [this](int frames) { Step(frames); };
    }
    void Key(platform::KeyCode key) { PressKey(key, Stepper()); }
    void Click(const platform::GameObject& target) { Tap(target, Stepper()); }
    static platform::GameObject* SlotShowing(std::uint32_t itemId) { return BagSlotShowing(itemId); }
    static game::windows::UIWindow& Bag() { return *game::inventory::InventoryUIManager::instance()->inventoryWindow; }
    gametest::BootedGame& Game() { return *game_; }

    platform::testing::TemporaryFolder data;

private:
    std::optional<gametest::BootedGame> game_;
};

TEST_F(HomeBagRun, PlacingAChestFromTheBagStartsBuildingWithItsBlueprint) {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kChest, "Test", 1));
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    platform::GameObject* slot = SlotShowing(kChest);
    ASSERT_NE(slot, nullptr) << "the bag shows the chest";
    Click(*slot);
    platform::GameObject* place = platform::GameObject::Find("PlaceButton");
    ASSERT_NE(place, nullptr) << "a furniture item offers Place";
    Click(*place);
    EXPECT_TRUE(assistant->IsBuildingMode());
    ASSERT_NE(assistant->CurrentBlueprint(), nullptr);
    EXPECT_EQ(assistant->CurrentBlueprint()->BlueprintId, kChestBlueprint);
    EXPECT_FALSE(Bag().IsVisible()) << "the bag makes way for the building mode";
    gametest::ExpectNoErrors(Game().log);
}

TEST_F(HomeBagRun, TheBackKeyClosesTheBagThenAsksToQuit) {
    Key(platform::KeyCode::I);
    ASSERT_TRUE(Bag().IsVisible());
    Key(platform::KeyCode::Escape);
    EXPECT_FALSE(Bag().IsVisible()) << "back closes the open bag";
    platform::GameObject* exitDialog = platform::GameObject::Find("ExitDialog");
    EXPECT_EQ(exitDialog, nullptr) << "and nothing else";
    Key(platform::KeyCode::Escape);
    exitDialog = platform::GameObject::Find("ExitDialog");
    ASSERT_NE(exitDialog, nullptr) << "back with nothing open asks to quit";
    Key(platform::KeyCode::Escape);
    EXPECT_EQ(platform::GameObject::Find("ExitDialog"), nullptr) << "and back again closes the question";
    EXPECT_FALSE(Game().Engine().HasQuit());
}

}  // namespace
}  // namespace inventorytest
