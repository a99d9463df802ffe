// The show and hide animations of the offer panels on a bare panel: a fade
// and a scale grouped, as scenes bind them.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/shop/offers/FadeShowHideAnimation.h"
#include "screens/shop/offers/ScaleShowHideAnimation.h"
#include "screens/shop/offers/ShowHideAnimationGroup.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace showhidetest {
namespace {

using game::shop::FadeShowHideAnimation;
using game::shop::ScaleShowHideAnimation;
using game::shop::ShowHideAnimationGroup;

class ShowHideAnimationTest : public platform::testing::UiTestWorld {
protected:
    void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
};

// Every member gets the callback: it runs once per member, when each one's
// moment comes (both at the start of showing; the fade's at the end of
// hiding, after the quicker scale's).
TEST_F(ShowHideAnimationTest, AGroupRunsTheCallbackOncePerMemberAtEachMembersMoment) {
    platform::GameObject& object = MakeRect("Animated", {0, 0}, {200, 200}).GetGameObject();
    platform::GameObject& panel = MakeRect("Panel", {0, 0}, {200, 200}, &object.GetTransform()).GetGameObject();
    auto& group = panel.AddComponent<platform::CanvasGroup>();
    auto& fade = object.AddComponent<FadeShowHideAnimation>();
    fade.canvasGroup = &group;
    auto& scale = object.AddComponent<ScaleShowHideAnimation>();
    auto& both = object.AddComponent<ShowHideAnimationGroup>();
    both.members = {&scale, &fade, &both};  // itself is skipped
    int calls = 0;

    both.Show([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1.1f) << "the scale's target is the first child";
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.blocksRaycasts);

    calls = 0;
    both.Hide([&] { ++calls; });
    StepSeconds(0.4f);
    EXPECT_EQ(calls, 1) << "the scale has ended, the fade has not";
    StepSeconds(0.4f);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.blocksRaycasts);
}

}  // namespace
}  // namespace showhidetest
