// The second level's hang glider as shipped: using it opens the level's
// transport window for the glider's own tank; diesel poured in fills that tank
// (not the motorbike's) and gives a bottle back, and departing makes the glider
// the travel transport.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerTransportController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/objects/CraftObject.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "screens/inventory/mechanisms/TransportWindow.h"
#include "screens/inventory/slots/GameSlotUse.h"
#include "screens/inventory/slots/GameWindows.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/screens/inventory/Level02Game.h"

namespace {

using game::TransportType;
using game::inventory::TransportWindow;

constexpr std::uint32_t kDiesel = 286;  // 25 units each
constexpr std::uint32_t kBottle = 308;

TEST(HangGliderTest, TheGliderFillsItsOwnTankAndDepartsAsTheTravelTransport) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(inventorytest::EnterLevel02(game));
    game::InventoryManager& bag = *game::InventoryManager::Current();
    auto& tanks = game::GameManager::Instance()->Transport();
    tanks.AddFuel(TransportType::HangGlider, -1000);
    tanks.AddFuel(TransportType::Moto, -1000);
    tanks.SetTravelTransport(TransportType::None);
    ASSERT_TRUE(bag.AddItem(kDiesel, "Test", 2));

    platform::GameObject* glider = platform::GameObject::Find("HangGlider");
    ASSERT_TRUE(glider);
    glider->GetComponent<game::CraftObject>()->Interact();
    game.Engine().StepFrames(3);
    TransportWindow& window = *platform::GameObject::Find("TransportWindow")->GetComponent<TransportWindow>();
    ASSERT_TRUE(window.IsVisible());
    EXPECT_TRUE(inventorytest::OnScreen(window.GetGameObject())) << "the transport window opens on the screen";

    // A tap on the diesel moves it into the fuel slots; fill pours it.
    game::ItemCollectionBase& inventory = *game::ItemCollectionBase::FindByName("Inventory");
    for (std::uint32_t i = 0; i < inventory.CollectionSize(); ++i)
        if (auto* item = inventory.Item(i).item(); item && item->ID() == kDiesel) {
            game::inventory::GameSlotUse::TriggerUse(game::inventory::GameWindows::Current(), inventory, i, [] {});
            break;
        }
    window.fillButton.Get()->onClick.Invoke();
    game.Engine().StepFrames(1);
    EXPECT_EQ(tanks.GetFuel(TransportType::HangGlider), 50.0f);
    EXPECT_EQ(tanks.GetFuel(TransportType::Moto), 0.0f) << "each kind has its own tank";
    EXPECT_EQ(bag.GetItemCount(kBottle, false), 2u);

    window.departButton.Get()->onClick.Invoke();
    EXPECT_EQ(tanks.TravelTransport(), TransportType::HangGlider);
    EXPECT_EQ(tanks.TravelTransportName(), "HangGlider");
    EXPECT_TRUE(game.log.Contains("[Transport] HangGlider departs"));
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
