// Shop tab badges: unseen lots per category, cleared by opening the tab.
#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "game/monetisation/shop/ShopEvents.h"
#include "tests/game/monetisation/badges/BadgeWorld.h"

namespace badgetest {
namespace {

using T = NotificationType;

class ShopNotificationControllerTest : public BadgeWorld {};

TEST_F(ShopNotificationControllerTest, UnseenLotsLightTheirTabAndTheShopButton) {
    StartBadges();
    // The shop button sums 5 and 2 to 7; the three Weapons lots have a tab but no badge type to
    // count under.
    StartShopTabs({{"Best", 5}, {"Coins", 2}, {"Weapons", 3}});
    EXPECT_EQ(Value(T::Shop_Best), 5);
    EXPECT_EQ(Value(T::Shop_Best_And_Ads), 5);
    EXPECT_EQ(Value(T::Shop_Coins), 2);
    EXPECT_EQ(Value(T::Shop_Hud), 7) << "a category of no badge kind adds nothing";
    EXPECT_EQ(tabModel->GetTab("Weapons").Type, T::None);

    // Opening Best marks its five lots as seen, which leaves only the two Coins lots on the shop
    // button.
    Bus().Publish(game::TabSelectEvent("Best"));
    EXPECT_EQ(Value(T::Shop_Best), 0);
    EXPECT_EQ(Value(T::Shop_Hud), 2);
    // The free box shares a parent with Best: that parent goes from 0 to 1, and the button from 2
    // to 3.
    tabs->SetFreeBoxBadge(true);
    EXPECT_EQ(Value(T::Shop_Best_And_Ads), 1);
    EXPECT_EQ(Value(T::Shop_Hud), 3);
}

TEST_F(ShopNotificationControllerTest, AVersionWithMoreLotsShowsOnlyTheNewOnes) {
    // Five lots were seen before, so 7 leave 2 new ones, while 5 or 3 leave none and never a
    // negative count.
    const struct {
        int lotsNow;
        int badge;
    } cases[] = {{7, 2}, {5, 0}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lotsNow);
        game::ShopNotificationData saved;
        saved.ListTabData = {{"Best", T::Shop_Best, 5, 5}};
        StartBadges();
        StartShopTabs({{"Best", c.lotsNow}}, saved);
        EXPECT_EQ(Value(T::Shop_Best), c.badge);
        EXPECT_EQ(tabModel->GetTab("Best").Seen, std::min(5, c.lotsNow)) << "fewer lots than seen: all are seen";
        // Both objects go before the next round, so its new controllers do not share the bus with
        // the old ones.
        platform::Destroy(tabs->GetGameObject());
        platform::Destroy(badges->GetGameObject());
        Step();
    }
}

} // namespace
} // namespace badgetest
