// The shadows over the shipped radio's message list: hidden while the list
// fits its view, the top one once rows hide above, the bottom one while rows
// hide below.

#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/scrolling/ScrollShadow.h"
#include "ui/windows/UIWindow.h"

namespace radioshadowtest {
namespace {

TEST(RadioListShadow, ShadowsFollowTheListAsItScrolls) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    ASSERT_TRUE(gametest::ReachHome(run));
    auto* shadow = gametest::Only<game::scrolling::ScrollShadow>();
    ASSERT_NE(shadow, nullptr);
    platform::GameObject* top = shadow->topShadow.Get();
    platform::GameObject* bottom = shadow->bottomShadow.Get();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_FALSE(top->ActiveSelf()) << "the list starts at its top";
    auto* window = shadow->GetTransform().Parent()->GetGameObject().GetComponent<game::windows::UIWindow>();
    ASSERT_NE(window, nullptr);
    window->Show();
    run.Engine().StepFrames(2);
    ASSERT_TRUE(shadow->GetGameObject().ActiveInHierarchy());
    // Opening lays the list out: its one line fits, so neither shadow shows.
    EXPECT_FALSE(top->ActiveSelf());
    EXPECT_FALSE(bottom->ActiveSelf());

    // The list's 400-unit content fits its 420-unit view: at rest nothing lies
    // beyond either edge; moved up past the threshold, rows hide above.
    platform::ScrollRect& list = *shadow->scrollRect.Get();
    platform::RectTransform& content = *shadow->content.Get();
    content.anchoredPosition.y = 0;
    list.onValueChanged.Invoke(platform::Vector2(0, 1));
    EXPECT_FALSE(top->ActiveSelf());
    EXPECT_FALSE(bottom->ActiveSelf());
    content.anchoredPosition.y = 8;
    list.onValueChanged.Invoke(platform::Vector2(0, 1));
    EXPECT_TRUE(top->ActiveSelf());
    content.anchoredPosition.y = -40;
    list.onValueChanged.Invoke(platform::Vector2(0, 0));
    EXPECT_FALSE(top->ActiveSelf());
    EXPECT_TRUE(bottom->ActiveSelf());
    gametest::ExpectNoErrors(run.log);
}

}  // namespace
}  // namespace radioshadowtest
