// The anchored tooltips of the shipped game: the host kept across scenes
// answers the bus's requests at home, opening away from the nearer edges and
// moving when asked again; the event reward popup fills its cells, shows the
// default icon for an unknown item and leaves out rewards it has no cell for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/tooltips/EventRewardPopup.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/tooltips/TooltipEvents.h"
#include "screens/hud/tooltips/TooltipHost.h"
#include "tests/game/ShippedHome.h"

namespace tooltiptest {
namespace {

using game::hud::EventReward;
using game::hud::EventRewardPopup;
using game::hud::ItemIconCountView;
using game::hud::ItemTooltipView;
using game::hud::TooltipHost;

class TooltipsTest : public gametest::ShippedHome {
protected:
    framework::EventManager& Bus() { return *game::GameCore::Instance()->Bus(); }
    // A point of the popup's parent at fractions of its width and height.
    static platform::Vector3 At(const platform::Component& popup, float fx, float fy) {
        const auto* parent = popup.GetGameObject().GetComponent<platform::RectTransform>()->ParentRect();
        const auto corners = parent->GetWorldCorners();
        return {corners[0].x + (corners[2].x - corners[0].x) * fx, corners[0].y + (corners[2].y - corners[0].y) * fy,
                0};
    }
    static platform::Vector3 PivotWorld(const platform::Component& popup) {
        auto* rect = popup.GetGameObject().GetComponent<platform::RectTransform>();
        rect->Sync();
        return popup.GetGameObject().GetTransform().Position();
    }
};

TEST_F(TooltipsTest, ARequestOpensTheTooltipAwayFromTheNearerEdgesAndMovesAnOpenOne) {
    TooltipHost* host = gametest::Only<TooltipHost>();
    ASSERT_NE(host, nullptr) << "one tooltip host, kept from the start scene";
    ItemTooltipView* view = host->view.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());

    struct Case {
        float fx, fy, pivotX, pivotY;
    };
    const Case cases[] = {
        {0.1f, 0.1f, -0.2f, -0.2f},  // bottom left: opens up and to the right
        {0.9f, 0.15f, 1.2f, -0.2f},  // bottom right
        {0.2f, 0.9f, -0.2f, 1.2f},   // top left
        {0.95f, 0.9f, 1.2f, 1.2f},   // top right: down and to the left
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const bool wasOpen = view->GetGameObject().ActiveSelf();
        EXPECT_EQ(wasOpen, n > 0) << "later requests move the open tooltip";
        const platform::Vector3 point = At(*view, c.fx, c.fy);
        Bus().Publish(game::hud::ItemTooltipRequest("Title " + std::to_string(n), "Body " + std::to_string(n), point));
        EXPECT_TRUE(view->GetGameObject().ActiveSelf());
        EXPECT_EQ(view->title->text, "Title " + std::to_string(n));
        EXPECT_EQ(view->body->text, "Body " + std::to_string(n));
        const auto* rect = view->GetGameObject().GetComponent<platform::RectTransform>();
        EXPECT_FLOAT_EQ(rect->pivot.x, c.pivotX);
        EXPECT_FLOAT_EQ(rect->pivot.y, c.pivotY);
        const platform::Vector3 placed = PivotWorld(*view);
        EXPECT_NEAR(placed.x, point.x, 0.5f);
        EXPECT_NEAR(placed.y, point.y, 0.5f);
        ++n;
    }
    Bus().Publish(game::hud::TooltipCloseRequest());
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

TEST_F(TooltipsTest, AnItemRequestCarriesTheItemsNameAndDescription) {
    TooltipHost* host = gametest::Only<TooltipHost>();
    ASSERT_TRUE(host && host->view);
    const game::IItemBase& knife = game::ItemController::Controller()->GetItemConfig(1);
    ASSERT_FALSE(knife.NameLocalize().empty());
    Bus().Publish(game::hud::ItemTooltipRequest(1, At(*host->view, 0.5f, 0.5f)));
    EXPECT_EQ(host->view->title->text, knife.NameLocalize());
    EXPECT_EQ(host->view->body->text, knife.Description());

    host->view->Close();
    host->view->ShowForItem(987654, At(*host->view, 0.5f, 0.5f));
    EXPECT_FALSE(host->view->GetGameObject().ActiveSelf()) << "an unknown item shows no tooltip";
}

TEST_F(TooltipsTest, TheEventRewardPopupShowsEveryRewardItHasACellFor) {
    EventRewardPopup* popup = gametest::Only<EventRewardPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->rewardCells.size(), 3u);
    const auto* catalog = platform::Resources::Load<game::hud::RewardIconCatalog>(game::hud::RewardIconCatalog::kResource);
    ASSERT_TRUE(catalog && catalog->DefaultIcon());
    auto* items = game::ItemController::Controller();
    const std::int32_t a = 1, b = 2;
    ASSERT_TRUE(items->TryGetItemConfig(a) && items->TryGetItemConfig(b));
    // An item without a picture of its own shows the default one.
    const platform::Sprite* aIcon = items->GetItemConfigById(a).ItemIcon();
    if (!aIcon) aIcon = catalog->DefaultIcon();
    auto cell = [&](int i) -> ItemIconCountView& { return *popup->rewardCells[static_cast<std::size_t>(i)].Get(); };
    auto countShown = [&](int i) { return cell(i).countLabel->GetGameObject().ActiveSelf(); };

    // An unknown item in the middle: the default icon, a warning, the others still shown.
    popup->Show({EventReward{a, 1}, EventReward{987654, 3}, EventReward{b, 2}}, At(*popup, 0.5f, 0.5f));
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->title->text, "Harvest Fair rewards");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(cell(i).GetGameObject().ActiveSelf()) << i;
    EXPECT_EQ(cell(0).icon->overrideSprite, aIcon);
    EXPECT_FALSE(countShown(0)) << "a count of one shows no number";
    EXPECT_EQ(cell(1).icon->overrideSprite, catalog->DefaultIcon());
    EXPECT_TRUE(countShown(1));
    EXPECT_EQ(cell(1).countLabel->text, "3");
    EXPECT_EQ(cell(2).countLabel->text, "2");
    EXPECT_TRUE(game_->log.Contains("EventRewardPopup : NO REWARD (987654) ICON IN DATABASE", platform::LogLevel::Warning));
    EXPECT_FALSE(game_->log.Contains("NO REWARD (1)")) << "only the unknown item is reported";

    // Fewer rewards hide the cells left over.
    popup->Show({EventReward{b, 5}}, At(*popup, 0.2f, 0.2f));
    EXPECT_TRUE(cell(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(cell(1).GetGameObject().ActiveSelf());
    EXPECT_FALSE(cell(2).GetGameObject().ActiveSelf());

    // More rewards than cells: the cells fill, the rest is left out with a warning.
    popup->Close();
    popup->Show({EventReward{a, 1}, EventReward{b, 1}, EventReward{a, 4}, EventReward{b, 9}}, At(*popup, 0.5f, 0.5f));
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(cell(2).countLabel->text, "4");
    EXPECT_TRUE(game_->log.Contains("4 rewards and 3 cells; the rest are left out", platform::LogLevel::Warning));
}

// A tooltip repainted at a screen point stays the margin inside every edge of
// a 1920 x 1080 screen, the bottom too.
TEST(ItemTooltipPlacement, KeepsTheMarginFromEveryEdge) {
    struct Case {
        const char* name;
        platform::Vector2 at;
        platform::Vector2 placed;
    };
    const Case cases[] = {
        {"inside", {500, 500}, {500, 500}},
        {"past the left", {50, 500}, {120, 500}},
        {"past the right", {1900, 500}, {1800, 500}},
        {"past the top", {500, 1060}, {500, 1010}},
        {"below the bottom", {500, 10}, {500, 70}},
        {"within the bottom margin", {500, 60}, {500, 70}},
        {"a corner", {1910, 5}, {1800, 70}},
    };
    for (const Case& c : cases) {
        const platform::Vector2 placed =
            game::hud::ItemTooltipView::KeepOnScreen(c.at, {100, 50}, {1920, 1080}, {20, 20});
        EXPECT_FLOAT_EQ(placed.x, c.placed.x) << c.name;
        EXPECT_FLOAT_EQ(placed.y, c.placed.y) << c.name;
    }
}

}  // namespace
}  // namespace tooltiptest
