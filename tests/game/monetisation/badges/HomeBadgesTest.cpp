// The home HUD's badges on the shipped game: they start from the saved counts
// and follow the game (a found blueprint lights the craft badge).
#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCraftController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Text.h"
#include "screens/shop/NotificationUIController.h"
#include "tests/game/ShippedHome.h"

namespace badgetest {
namespace {

using game::NotificationType;

// Returns the first badge of the type in the scene, or null when none is placed.
game::shop::NotificationUIController* HudBadge(NotificationType type) {
    for (auto* badge : platform::FindObjectsOfType<game::shop::NotificationUIController>(true))
        if (badge->type == type) return badge;
    return nullptr;
}

class HomeBadgesTest : public gametest::ShippedHome {};

TEST_F(HomeBadgesTest, EveryHudBadgeIsPlacedAndAFoundBlueprintLightsTheCraftBadge) {
    for (NotificationType type : {NotificationType::Shop_Hud, NotificationType::CraftHud, NotificationType::QuestHud,
                                  NotificationType::MailHud})
        EXPECT_NE(HudBadge(type), nullptr) << static_cast<int>(type);
    game::shop::NotificationUIController* craft = HudBadge(NotificationType::CraftHud);
    ASSERT_NE(craft, nullptr);
    // The view is a reference of its own, so a badge can be found and still have nothing to show
    // its count on.
    ASSERT_NE(craft->view.Get(), nullptr);
    auto& blueprints = game::GameManager::Instance()->Blueprints();
    // The shipped home may start with new blueprints, so the test expects one more than this count
    // and not a fixed 1.
    const std::int32_t before = blueprints.NewBlueprintsAvailable();
    blueprints.AddFound(9001);
    game_->Engine().Step();
    EXPECT_TRUE(craft->view->badge->ActiveSelf());
    EXPECT_EQ(craft->view->countText->GetText(), std::to_string(before + 1));
}

TEST_F(HomeBadgesTest, AHudBadgeShowsTheCountOrItsOverflowText) {
    game::shop::NotificationUIController* craft = HudBadge(NotificationType::CraftHud);
    ASSERT_NE(craft, nullptr);
    ASSERT_NE(craft->view.Get(), nullptr);
    // A badge at its maximum still shows the plain number: with 99, a count of 99 reads "99" and
    // 100 reads "99+". A maximum of 0 sets no cap, so 1000 is written out.
    const struct {
        std::int32_t maximum;
        std::int32_t value;
        bool shown;
        const char* text;
    } cases[] = {{99, 0, false, "0"}, {99, 1, true, "1"}, {99, 99, true, "99"}, {99, 100, true, "99+"},
                 {0, 1000, true, "1000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        craft->view->maximum = c.maximum;
        // Published straight to the bus and checked without a step in between, so the view has to
        // update while the event is being handled.
        game::GameManager::Instance()->Bus()->Publish(game::NotificationSetEvent(NotificationType::CraftHud, c.value));
        // A count of 0 hides the badge, yet its text is still rewritten to "0" and keeps no older
        // number.
        EXPECT_EQ(craft->view->badge->ActiveSelf(), c.shown);
        EXPECT_EQ(craft->view->countText->GetText(), c.text);
    }
}

} // namespace
} // namespace badgetest
