// The world map's shop window shows the loot-box lots as the home's does: the
// box's name and chances in place of the reward list, with the box pictures
// and rarity colours the map carries for them (no controller goes missing).
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ObjectApi.h"
#include "screens/shop/ShopUIController.h"
#include "tests/game/map/MapViewWorld.h"
#include "tests/screens/shop/LotRewardShown.h"

namespace {

TEST(MapShopWindow, ALootBoxLotShowsItsBoxAndChancesWithNothingMissing) {
    gametest::MapView map;
    ASSERT_TRUE(map.Opened());
    game::shop::ShopUIController* window = nullptr;
    for (auto* shop : platform::FindObjectsOfType<game::shop::ShopUIController>(true))
        if (shop->isMainShop) window = shop;
    ASSERT_NE(window, nullptr);
    struct Case {
        std::int32_t lot;
        std::string shown;
    };
    for (const Case& c : {Case{3, "Lootbox Golden | Chances:"}, Case{32, "Medic's Case | Chances:"}, Case{1, "rewards"}}) {
        SCOPED_TRACE(c.lot);
        framework::UIContainer* cell = window->CellOf(c.lot);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(shoptest::RewardShown(*cell), c.shown);
    }
    gametest::ExpectNoErrors(map.Game().log);
}

}  // namespace
