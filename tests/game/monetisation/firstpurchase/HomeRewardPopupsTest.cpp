// The first-purchase reward's popups on the shipped home HUD: the bonus
// button shows the reward in its popup and comes back when it is closed; the
// HUD list's button opens the reward's page; the store purchase that pays the
// reward shows it, takes the button out of its list and parks the page, also
// at the next start.
#include <gtest/gtest.h>

#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/monetisation/firstpurchase/PurchaseRewardController.h"
#include "game/monetisation/rewards/views/RewardListView.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/shop/HUDButtonRewardUIController.h"
#include "screens/shop/HUDFullScreenShowRewardUIView.h"
#include "screens/shop/PurchaseBonusRewardUIController.h"
#include "screens/shop/PurchaseRewardButtonUIController.h"
#include "screens/shop/PurchaseRewardUIController.h"
#include "screens/shop/PurchaseRewardUIView.h"
#include "tests/game/ShippedHome.h"
#include "ui/scrolling/HorizontalElementScrolling.h"

namespace firstpurchasetest {
namespace {

using namespace game::shop;

constexpr std::int32_t kDayLot = 501;

template <class T>
T* Only() {
    auto found = platform::FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
}

// A submit on the button, which fires only while it is shown and interactable.
void Press(platform::Button* button) {
    ASSERT_NE(button, nullptr);
    platform::BaseEventData submit;
    button->OnSubmit(submit);
}

bool Shown(const framework::UIPanel& panel) { return panel.IsActive(); }

std::size_t Cells(const PurchaseRewardUIView& popup) {
    const auto* list = dynamic_cast<const game::RewardListView*>(popup.rewardList.Get());
    return list ? list->Cells().size() : 0;
}

// The popup's title as the player reads it.
std::string Title(const PurchaseRewardUIView& popup) {
    const platform::Text* text = popup.GetGameObject().GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::Text>();
    return text ? text->GetText() : "";
}

game::PurchaseRewardController* Rewards() {
    return game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PurchaseRewardController>();
}

// Buys the premium day from the development store and waits for the payment.
bool BuyFirst(gametest::BootedGame& game) {
    game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PurchaseController>()->Purchase(kDayLot, kDayLot);
    return game.Engine().RunUntil([] { return Rewards()->GetModel()->IsRewarded(); }, 300);
}

// Hidden and under the list's viewport, out of its elements.
bool ParkedUnder(const framework::UIPanel& view, const game::scrolling::HorizontalElementScrolling& list) {
    const platform::Transform* parent = view.GetGameObject().GetTransform().Parent();
    return !view.IsActive() && list.Viewport() &&
           parent == &list.Viewport()->GetGameObject().GetTransform();
}

class HomeRewardPopupsTest : public gametest::ShippedHome {};

TEST_F(HomeRewardPopupsTest, TheBonusIsAdvertisedUntilThePurchaseThatPaysIt) {
    auto* button = Only<PurchaseRewardButtonUIController>();
    auto* preview = Only<PurchaseRewardUIController>();
    auto* advert = Only<PurchaseShowRewardUIView>();
    auto* paid = Only<PurchaseBonusRewardUIController>();
    auto* page = Only<HUDFullScreenShowRewardUIView>();
    auto* hudButton = Only<HUDButtonRewardUIController>();
    ASSERT_TRUE(button && preview && advert && paid && page && hudButton);
    ASSERT_EQ(button->preview.Get(), preview);
    ASSERT_EQ(preview->Popup(), advert);
    ASSERT_EQ(hudButton->Page(), page);
    ASSERT_NE(paid->Popup(), nullptr);
    EXPECT_FALSE(game_->log.Contains("Not found in root", platform::LogLevel::Warning));

    EXPECT_TRUE(Shown(*button));
    EXPECT_TRUE(Shown(*hudButton));
    EXPECT_FALSE(Shown(*advert));
    EXPECT_FALSE(Shown(*page));
    EXPECT_FALSE(Shown(*paid->Popup()));
    EXPECT_EQ(page->ShownReward(), 1000) << "the page shows the reward from the start";
    EXPECT_GT(Cells(*page), 0u);

    // The bonus button opens the advert and hides itself until it is closed.
    Press(button->button.Get());
    EXPECT_TRUE(Shown(*advert));
    EXPECT_FALSE(Shown(*button));
    EXPECT_EQ(advert->ShownReward(), 1000);
    EXPECT_GT(Cells(*advert), 0u);
    EXPECT_EQ(Title(*advert), "Your first purchase brings this bonus");
    ASSERT_FALSE(advert->closeButtons.empty());
    Press(advert->closeButtons.front().Get());
    EXPECT_FALSE(Shown(*advert));
    EXPECT_TRUE(Shown(*button));

    // The HUD list's button turns the page list to the reward's page.
    Press(hudButton->button.Get());
    EXPECT_TRUE(Shown(*page));
    auto* pages = page->GetGameObject().GetComponentInParent<game::scrolling::HorizontalElementScrolling>(true);
    ASSERT_NE(pages, nullptr);
    Press(page->closeButtons.front().Get());
    EXPECT_FALSE(Shown(*page));

    ASSERT_TRUE(BuyFirst(*game_));
    game_->Engine().Step();
    EXPECT_TRUE(Shown(*paid->Popup())) << "the paid reward is shown";
    EXPECT_EQ(paid->Popup()->ShownReward(), 1000);
    EXPECT_EQ(Title(*paid->Popup()), "First purchase bonus received");
    EXPECT_FALSE(Shown(*button));
    EXPECT_TRUE(ParkedUnder(*page, *pages));
    auto* buttons = hudButton->Scrolling();
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(ParkedUnder(*hudButton, *buttons)) << "the HUD button left its list";
    Press(paid->Popup()->closeButtons.front().Get());
    EXPECT_FALSE(Shown(*paid->Popup()));
}

TEST(HomeRewardPopupsRestart, APaidRewardParksItsPageAndButtonAtTheNextStart) {
    platform::testing::TemporaryFolder data;
    {
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(gametest::ReachHome(run));
        ASSERT_TRUE(BuyFirst(run));
        run.Engine().StepFrames(2);
    }
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(gametest::ReachHome(run));
    auto* page = Only<HUDFullScreenShowRewardUIView>();
    auto* hudButton = Only<HUDButtonRewardUIController>();
    auto* button = Only<PurchaseRewardButtonUIController>();
    ASSERT_TRUE(page && hudButton && button);
    auto* pages = page->GetGameObject().GetComponentInParent<game::scrolling::HorizontalElementScrolling>(true);
    ASSERT_TRUE(pages && hudButton->Scrolling());
    EXPECT_TRUE(ParkedUnder(*page, *pages));
    EXPECT_TRUE(ParkedUnder(*hudButton, *hudButton->Scrolling()));
    EXPECT_FALSE(Shown(*button));
    gametest::ExpectNoErrors(run.log);
}

} // namespace
} // namespace firstpurchasetest
