// The tutorial bunker's mini-map slides in when shown, eased, keeping its
// height, says so once at the end, and cannot be hidden again.
#include <gtest/gtest.h>

#include "game/locations/tutorial/TutorialHideMark.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/engine/TestWorld.h"

namespace locationstest {
namespace {

class MiniMapMarkTest : public platform::testing::TestWorld {};

TEST_F(MiniMapMarkTest, TheSlideIsEasedAndEndsOnItsMarkWithOneShownCall) {
    platform::GameObject& go = platform::GameObject::Create("MiniMap");
    auto& rect = go.AddComponent<platform::RectTransform>();
    rect.anchoredPosition = {-356, 42};
    auto& mark = go.AddComponent<game::MiniMapMark>();
    go.SetActive(false);
    EXPECT_FLOAT_EQ(mark.SlideX(0.0f), -356.0f);
    EXPECT_FLOAT_EQ(mark.SlideX(0.4f), -238.0f) << "half way in time is half way: 3t² - 2t³ at t = 0.5";
    EXPECT_FLOAT_EQ(mark.SlideX(0.2f), -356.0f + 236.0f * 0.15625f) << "slow at the start";
    EXPECT_FLOAT_EQ(mark.SlideX(5.0f), -120.0f) << "held at the end";

    int shown = 0;
    mark.shown = [&] { ++shown; };
    mark.SetActive(true);
    EXPECT_TRUE(go.ActiveSelf());
    Step(12);  // 0.4 s at 1/30 s a frame
    EXPECT_GT(rect.anchoredPosition.x, -356.0f);
    EXPECT_LT(rect.anchoredPosition.x, -120.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 42.0f);
    EXPECT_EQ(shown, 0);
    Step(20);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -120.0f);
    EXPECT_EQ(shown, 1);

    mark.SetActive(false);
    EXPECT_TRUE(go.ActiveSelf()) << "once shown the mini-map stays";
}

} // namespace
} // namespace locationstest
