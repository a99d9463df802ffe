// The home HUD's premium and first-purchase views on the shipped game: the
// premium button shows while no premium runs, the end popup opens when one
// ends and sends the player to the premium lot the balance names, and the
// first-purchase button shows until the bonus is paid.
#include <gtest/gtest.h>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/ObjectApi.h"
#include "screens/hud/meta/PremiumStatusBadge.h"
#include "screens/shop/HUDPremiumButtonUIController.h"
#include "screens/shop/PurchaseRewardButtonUIController.h"
#include "tests/game/ShippedHome.h"
#include "tests/game/monetisation/RecordingShopView.h"

namespace premiumtest {
namespace {

template <class T>
T* Only() {
    auto found = platform::FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
}

bool Shown(const framework::UIPanel& panel) { return panel.targetObject.Get() && panel.targetObject->ActiveSelf(); }

class HomePremiumViewsTest : public gametest::ShippedHome {};

TEST_F(HomePremiumViewsTest, ThePremiumButtonAndEndPopupFollowTheAccount) {
    auto* button = Only<game::shop::HUDPremiumButtonUIController>();
    auto* popup = Only<game::shop::PremiumEndUIController>();
    auto* bonus = Only<game::shop::PurchaseRewardButtonUIController>();
    auto* account = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PremiumAccountController>();
    ASSERT_TRUE(button && popup && bonus && account);
    EXPECT_TRUE(Shown(*button));
    EXPECT_FALSE(Shown(*popup));
    EXPECT_TRUE(Shown(*bonus)) << "the first-purchase bonus is still to be earned";

    game::GameManager::Instance()->Bus()->Publish(game::AddPremiumEvent(60));
    game_->Engine().Step();
    EXPECT_FALSE(Shown(*button));

    account->GetModel()->RequestReset();
    game_->Engine().Step();
    EXPECT_TRUE(Shown(*button));
    EXPECT_TRUE(Shown(*popup));
    shoptest::BoundShopView window;
    popup->OpenShop();
    EXPECT_FALSE(Shown(*popup));
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.back(), "lot 501");
}

// The HUD's premium badge reads the shop's premium account itself.
TEST_F(HomePremiumViewsTest, ThePremiumBadgeFollowsTheShopsPremiumAccount) {
    auto* badge = Only<game::hud::PremiumStatusBadge>();
    auto* account = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PremiumAccountController>();
    ASSERT_TRUE(badge && account);
    ASSERT_TRUE(badge->premiumObject.Get() && badge->noPremiumObject.Get());
    EXPECT_FALSE(badge->premiumObject->ActiveSelf());
    EXPECT_TRUE(badge->noPremiumObject->ActiveSelf());

    game::GameManager::Instance()->Bus()->Publish(game::AddPremiumEvent(60));
    game_->Engine().Step();
    EXPECT_TRUE(badge->premiumObject->ActiveSelf()) << "premium bought in the shop lights the badge";
    EXPECT_FALSE(badge->noPremiumObject->ActiveSelf());
    const double secondsLeft = static_cast<double>(account->PremiumLifeCycle() - account->GetCurrentTime()) / 1e7;
    EXPECT_NEAR(secondsLeft, 3600.0, 1.0) << "an hour left (the end and the time now in 100 ns ticks)";
}

} // namespace
} // namespace premiumtest
