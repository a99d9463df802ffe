// The home HUD's premium and first-purchase views on the shipped game: the
// premium button shows while no premium runs, the end popup opens when one
// ends and sends the player to the premium lot the balance names, and the
// first-purchase button shows until the bonus is paid; a grant greets the
// player with its number of days, and an end opens the premium page.
#include <gtest/gtest.h>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "game/monetisation/premium/PremiumShopButton.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/meta/PremiumStatusBadge.h"
#include "screens/shop/HUDFullScreenShowPremiumUIView.h"
#include "screens/shop/PremiumActivateUIController.h"
#include "screens/shop/PremiumStartUIController.h"
#include "screens/shop/HUDPremiumButtonUIController.h"
#include "screens/shop/PurchaseRewardButtonUIController.h"
#include "tests/game/ShippedHome.h"
#include "tests/game/monetisation/RecordingShopView.h"

namespace premiumtest {
namespace {

// Gives the object only when the scene holds exactly one, so the null checks in the tests catch a
// duplicate as well as a missing view. The search passes true because several of these views are
// hidden when the home starts and must still be found.
template <class T>
T* Only() {
    auto found = platform::FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
}

// Reads the target's own active flag and ignores its parents. A panel without a target counts as
// hidden, so a false result alone does not prove that the panel is wired.
bool Shown(const framework::UIPanel& panel) { return panel.targetObject.Get() && panel.targetObject->ActiveSelf(); }

class HomePremiumViewsTest : public gametest::ShippedHome {};

// Walks one account through none, running and ended. Each change is followed by one frame before
// the views are read, so a view may react at once or in its next update.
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

    // Resetting the model ends the premium straight away, so the test need not wait out the 60
    // minutes it has just granted.
    account->GetModel()->RequestReset();
    game_->Engine().Step();
    EXPECT_TRUE(Shown(*button));
    EXPECT_TRUE(Shown(*popup));
    // The window is bound just before OpenShop, so the calls it holds start from here and none
    // come from the grant or the reset above.
    shoptest::BoundShopView window;
    popup->OpenShop();
    EXPECT_FALSE(Shown(*popup));
    // A hard stop, because back() on an empty list is undefined. Only the last call is compared
    // below, so other calls before it would be accepted.
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.back(), "lot 501");
}

// The premium button goes first among its siblings and reaches the premium
// page: at home, inside its excluded container, it leaves the page closed at
// start and a click shows it; outside one, no premium opens the page at once.
TEST_F(HomePremiumViewsTest, ThePremiumButtonShowsThePageOnAClickAndOpensItOutsideItsExcludedContainer) {
    auto* button = Only<game::shop::HUDPremiumButtonUIController>();
    auto* page = Only<game::shop::HUDFullScreenShowPremiumUIView>();
    ASSERT_TRUE(button && page);
    // Index 0 is the first child of the parent.
    EXPECT_EQ(button->GetGameObject().GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(button->Page(), page);
    EXPECT_FALSE(page->IsActive()) << "the home's top row keeps the page from greeting every start";
    button->Click();
    game_->Engine().Step();
    EXPECT_TRUE(page->IsActive());

    // The click above left the page open. It has to be closed, and checked as closed, before the
    // container is cleared, or the last check would pass on the old state.
    page->ClosePage();
    game_->Engine().Step();
    ASSERT_FALSE(page->IsActive());
    button->excludedContainer = nullptr;
    // Nothing is clicked in this half, so a page that opens now can only come from the button
    // judging its place again without an excluded container.
    button->Refresh();
    game_->Engine().Step();
    EXPECT_TRUE(page->IsActive()) << "outside an excluded container no premium opens the page";
}

// The premium page's shop button, tapped like a player would, opens the shop
// with the premium day lot selected, and only that.
TEST_F(HomePremiumViewsTest, ThePremiumPagesShopButtonOpensTheShopAtThePremiumLot) {
    auto* shopButton = Only<game::PremiumShopButton>();
    auto* page = Only<game::shop::HUDFullScreenShowPremiumUIView>();
    ASSERT_TRUE(shopButton && page);
    EXPECT_EQ(shopButton->lotId, 501);
    // The shop button sits somewhere below the page, at whatever depth, so it can be used only
    // while the page above it is active.
    EXPECT_TRUE(shopButton->GetGameObject().GetTransform().IsChildOf(page->GetGameObject().GetTransform()));
    auto* button = shopButton->GetGameObject().GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);

    shoptest::BoundShopView window;
    platform::BaseEventData submit;
    // The same submit is sent twice, first with the page closed and then with it open. This first
    // one must leave no call in the window, which shows that the tap goes through the button's own
    // state and not straight to the shop.
    button->OnSubmit(submit);
    EXPECT_TRUE(window.Take().empty()) << "the closed page's button cannot be tapped";
    auto* hudButton = Only<game::shop::HUDPremiumButtonUIController>();
    ASSERT_NE(hudButton, nullptr);
    hudButton->Click();
    game_->Engine().Step();
    ASSERT_TRUE(page->IsActive());
    button->OnSubmit(submit);
    // The whole list is compared, unlike the last-call check in the popup test, so a second
    // selection or another way of opening the lot would fail here.
    EXPECT_EQ(window.Take(), (std::vector<std::string>{"select 501"}));
    EXPECT_TRUE(game_->log.Contains("[ShopController] window opened \"store\""));
}

// The HUD's premium badge reads the shop's premium account itself.
TEST_F(HomePremiumViewsTest, ThePremiumBadgeFollowsTheShopsPremiumAccount) {
    auto* badge = Only<game::hud::PremiumStatusBadge>();
    auto* account = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PremiumAccountController>();
    ASSERT_TRUE(badge && account);
    // Both objects are dereferenced from here on, so an unassigned one has to stop the test. They
    // are checked as a pair throughout: exactly one of them is active at a time.
    ASSERT_TRUE(badge->premiumObject.Get() && badge->noPremiumObject.Get());
    EXPECT_FALSE(badge->premiumObject->ActiveSelf());
    EXPECT_TRUE(badge->noPremiumObject->ActiveSelf());

    game::GameManager::Instance()->Bus()->Publish(game::AddPremiumEvent(60));
    game_->Engine().Step();
    EXPECT_TRUE(badge->premiumObject->ActiveSelf()) << "premium bought in the shop lights the badge";
    EXPECT_FALSE(badge->noPremiumObject->ActiveSelf());
    // The 60 minutes are 36,000,000,000 ticks, and divided by 10,000,000 ticks a second they give
    // 3600. The difference is taken before the cast, which keeps the low digits of the two large
    // counts. The tolerance of one second covers the time that passes between the grant and this
    // reading.
    const double secondsLeft = static_cast<double>(account->PremiumLifeCycle() - account->GetCurrentTime()) / 1e7;
    EXPECT_NEAR(secondsLeft, 3600.0, 1.0) << "an hour left (the end and the time now in 100 ns ticks)";
}

// Sends the button a submit event, as a tap would. On a null button the assertion fails the test
// but returns only from this helper, so the caller carries on with its next line.
void Press(platform::Button* button) {
    ASSERT_NE(button, nullptr);
    platform::BaseEventData submit;
    button->OnSubmit(submit);
}

// Each round of the loop grants, extends and ends one premium, and leaves the greeting hidden and
// the page closed. The next round depends on that, since its grant must again count as a new
// premium.
TEST_F(HomePremiumViewsTest, AGrantIsGreetedByItsDaysAndAnEndOpensThePremiumPage) {
    auto* greeting = Only<game::shop::PremiumStartUIController>();
    auto* page = Only<game::shop::HUDFullScreenShowPremiumUIView>();
    auto* pageClose = Only<game::shop::PremiumActivateUIController>();
    auto* account = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PremiumAccountController>();
    ASSERT_TRUE(greeting && page && pageClose && account);
    ASSERT_TRUE(greeting->text.Get() && greeting->icon.Get() && page->openParent.Get());
    EXPECT_FALSE(Shown(*greeting));
    EXPECT_FALSE(page->IsActive());
    auto* bus = game::GameManager::Instance()->Bus();

    struct Grant {
        std::int32_t minutes;
        const char* greeting;  // none: no row for its days
    };
    // The greeting is picked by whole days, minutes / 1440 rounded down: 1440 gives 1, 10080 gives
    // 7, and 4319, one minute short of three days, gives 2, for which the balance has no row.
    const Grant grants[] = {{1440, "A day of premium has begun"}, {10080, "A week of premium has begun"},
                            {4319, nullptr}};
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.minutes);
        bus->Publish(game::AddPremiumEvent(grant.minutes));
        game_->Engine().Step();
        EXPECT_FALSE(page->IsActive()) << "a running premium keeps its page closed";
        if (grant.greeting) {
            EXPECT_TRUE(Shown(*greeting));
            EXPECT_EQ(greeting->text->GetText(), grant.greeting);
            EXPECT_NE(greeting->icon->sprite, nullptr);
            // Closing the greeting matters for the extension check below: were it still open, that
            // check could not tell an old greeting from a new one.
            Press(greeting->closeButton.Get());
            EXPECT_FALSE(Shown(*greeting));
        } else {
            EXPECT_FALSE(Shown(*greeting));
            EXPECT_TRUE(game_->log.Contains("No premium days view is configured for 2 days", platform::LogLevel::Error));
            // Drops the error this case provokes on purpose, so that nothing read from the log
            // afterwards finds it.
            game_->log.Clear();
        }
        // An extension is no new premium: nothing greets it.
        bus->Publish(game::AddPremiumEvent(60));
        // The 60 minutes arrive while the premium runs, so they only move its end. In the 4319
        // case the total would now reach three whole days, and still nothing may be shown.
        game_->Engine().Step();
        EXPECT_FALSE(Shown(*greeting));

        account->GetModel()->RequestReset();
        game_->Engine().Step();
        EXPECT_TRUE(page->IsActive()) << "the end opens the premium page";
        // Compares the addresses of the transforms: the open page must be a direct child of
        // openParent, not just somewhere below it.
        EXPECT_EQ(page->GetGameObject().GetTransform().Parent(), &page->openParent->GetGameObject().GetTransform());
        // front() needs at least one button. The page is closed through the first one, and it must
        // be closed at once, as no frame runs before the check.
        ASSERT_FALSE(pageClose->buttons.empty());
        Press(pageClose->buttons.front().Get());
        EXPECT_FALSE(page->IsActive());
    }
}

} // namespace
} // namespace premiumtest
