// The item window of the home's broken radio station, as the shipped home has
// it: using the station opens the window and makes the station the one
// waiting for items; confirming takes the listed amounts only when all are
// held (chests count at home) and then repairs the station.

#include <gtest/gtest.h>

#include <map>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/locations/objects/RadioStationObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/required/RequiredItemsPanel.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"
#include "ui/windows/UIWindow.h"

namespace requiredtest {
namespace {

class RequiredItemsPanelTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        if (HasFatalFailure()) return;
        station = gametest::Only<game::RadioStationObject>();
        panel = gametest::Only<game::inventory::RequiredItemsPanel>();
        bag = game::InventoryManager::Current();
        ASSERT_TRUE(station && panel && bag);
        ASSERT_TRUE(panel->window && panel->confirmButton && panel->listText);
        ASSERT_FALSE(panel->requiredItems.empty()) << "the window asks for items";
    }
    void Step(int frames = 1) { game_->Engine().StepFrames(frames); }
    void Confirm() {
        panel->confirmButton->onClick.Invoke();
        Step();
    }
    std::map<std::uint32_t, std::uint32_t> Bag() {
        std::map<std::uint32_t, std::uint32_t> held;
        for (const auto& row : panel->requiredItems) held[row.ItemId] = bag->GetItemCount(row.ItemId, false);
        return held;
    }

    game::RadioStationObject* station = nullptr;
    game::inventory::RequiredItemsPanel* panel = nullptr;
    game::InventoryManager* bag = nullptr;
};

TEST_F(RequiredItemsPanelTest, UsingTheStationOpensItsWindowWaitingForTheStation) {
    ASSERT_FALSE(station->IsOpen());
    EXPECT_FALSE(panel->window->IsVisible());
    station->Interact();
    Step(2);
    EXPECT_TRUE(panel->window->IsVisible());
    EXPECT_EQ(panel->CurrentInteractable(), station);
    // Every row is listed with what the player has of it.
    const std::string list = panel->listText->GetText();
    for (const auto& row : panel->requiredItems) {
        const std::string name = game::ItemController::Controller()->GetItemConfig(row.ItemId).NameLocalize();
        EXPECT_NE(list.find(name + "  0 / " + std::to_string(row.Amount)), std::string::npos) << list;
    }
    EXPECT_FALSE(panel->confirmButton->Interactable());
    panel->closeButton->onClick.Invoke();
    Step();
    EXPECT_FALSE(panel->window->IsVisible());
    EXPECT_FALSE(station->IsOpen());
}

TEST_F(RequiredItemsPanelTest, ConfirmingTakesTheItemsOnlyWhenAllAreHeld) {
    station->Interact();
    Step(2);
    // One unit short of the last row: nothing is taken and the station stays broken.
    for (std::size_t i = 0; i < panel->requiredItems.size(); ++i) {
        const auto& row = panel->requiredItems[i];
        const std::uint32_t units = i + 1 == panel->requiredItems.size() ? row.Amount - 1 : row.Amount;
        if (units) {
            ASSERT_TRUE(bag->AddItem(row.ItemId, "Test", units));
        }
    }
    const auto shortBag = Bag();
    Confirm();
    EXPECT_EQ(Bag(), shortBag);
    EXPECT_FALSE(station->IsOpen());
    EXPECT_TRUE(panel->window->IsVisible());

    // The last unit and one spare: exactly the listed amounts go, the spare stays.
    const auto& last = panel->requiredItems.back();
    ASSERT_TRUE(bag->AddItem(last.ItemId, "Test", 2));
    panel->Refresh();
    EXPECT_TRUE(panel->confirmButton->Interactable());
    Confirm();
    for (const auto& [id, units] : Bag()) EXPECT_EQ(units, id == last.ItemId ? 1u : 0u) << id;
    EXPECT_TRUE(station->IsOpen());
    EXPECT_FALSE(panel->window->IsVisible());
    EXPECT_EQ(panel->CurrentInteractable(), nullptr);

    // With nothing waiting, a confirm takes nothing.
    ASSERT_TRUE(bag->AddItem(last.ItemId, "Test", last.Amount));
    const auto before = Bag();
    panel->Confirm();
    EXPECT_EQ(Bag(), before);
}

}  // namespace
}  // namespace requiredtest
