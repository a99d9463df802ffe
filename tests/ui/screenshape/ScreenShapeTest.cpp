// The small ratio of a screen size and the helpers that adapt elements to
// tall and 4:3 displays, on a headless screen set to each size.

#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/screenshape/AspectRatio.h"
#include "ui/screenshape/CanvasSelector.h"
#include "ui/screenshape/OneTimeScaler.h"
#include "ui/screenshape/UIElementScale.h"
#include "ui/screenshape/WindowScale.h"

namespace screenshapetest {
namespace {

using game::screenshape::AspectRatio;
using platform::RectTransform;
using platform::Screen;
using platform::Vector2;
using platform::Vector3;

// Fixture for the screen shape tests. It adds nothing to the UI world, whose log and rectangle
// builders the tests use. The screen size is global state, so a test sets it before it adds or
// activates the component that reads it.
class ScreenShape : public platform::testing::UiTestWorld {};

TEST_F(ScreenShape, RatiosOfCommonSizes) {
    struct Case {
        int x;
        int y;
        Vector2 ratio;
    };
    // The ratio is the size divided by its greatest common divisor, with x and y kept in order:
    // 1080 x 2340 shares 180 and gives 6:13, while 1536 x 2048 gives 3:4 and 2048 x 1536 gives
    // 4:3.
    const Case cases[] = {{1080, 1920, {9, 16}}, {1080, 2160, {1, 2}}, {1080, 2340, {6, 13}}, {1536, 2048, {3, 4}},
                          {1668, 2224, {3, 4}},  {1200, 1920, {5, 8}}, {2048, 1536, {4, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " x " + std::to_string(c.y));
        EXPECT_EQ(AspectRatio::Calculate(c.x, c.y), c.ratio);
        EXPECT_EQ(AspectRatio::Calculate(Vector2(static_cast<float>(c.x), static_cast<float>(c.y)), true), c.ratio);
    }
    // Sizes with an area give their ratio without logging anything.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ScreenShape, SizeWithoutAreaCountsAsSquareWithAWarning) {
    // A minimised window or a screen not yet sized: no ratio exists, and the
    // search for a multiplier would never end.
    const Vector2 sizes[] = {{0, 1080}, {1080, 0}, {0, 0}, {-1080, 1920}, {1080, -1}};
    for (const Vector2 size : sizes) {
        // Cleared for each size, so that a warning left by the previous one cannot satisfy the
        // check.
        log.Clear();
        EXPECT_EQ(AspectRatio::Calculate(size), Vector2(1, 1));
        EXPECT_TRUE(log.Contains("[AspectRatio] size", platform::LogLevel::Warning));
    }
    // A screen of 0 x 0 must still get an answer, and it does not count as tall.
    Screen::SetResolution(0, 0);
    EXPECT_FALSE(AspectRatio::IsTallScreen());
}

TEST_F(ScreenShape, TallScreensShrinkWindowsAndListElements) {
    struct Case {
        int width;
        int height;
        bool tall;
    };
    // Width over height is 2 and about 2.17 for the tall sizes, against about 1.78 and 1.33 for
    // the others. A ratio of exactly 2 is already tall.
    const Case cases[] = {{2160, 1080, true}, {2340, 1080, true}, {1920, 1080, false}, {2048, 1536, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(AspectRatio::IsTallScreen(), c.tall);

        RectTransform& window = MakeRect("Window", {0, 0}, {500, 400});
        // Starts from a scale other than one to show that WindowScale replaces the scale and does
        // not multiply it: 2 becomes 0.93 or 1, and z becomes 1. The result is checked without
        // stepping a frame, so it is applied as the component is added.
        window.GetTransform().SetLocalScale(Vector3(2, 2, 2));
        window.GetGameObject().AddComponent<game::screenshape::WindowScale>();
        const float s = c.tall ? 0.93f : 1.0f;
        EXPECT_EQ(window.GetTransform().LocalScale(), Vector3(s, s, 1));

        RectTransform& element = MakeRect("Element", {10, 20}, {300, 80});
        element.GetGameObject().AddComponent<game::screenshape::UIElementScale>();
        if (c.tall) {
            // On a tall screen the width goes from 300 to 300 x 0.8 = 240 while the height stays
            // 80. The element also moves right by 60, the same amount as the width it lost, from
            // 10 to 70.
            EXPECT_EQ(element.GetTransform().LocalScale(), Vector3(0.8f, 0.8f, 1));
            EXPECT_EQ(element.anchoredPosition, Vector2(70, 20));
            EXPECT_EQ(element.sizeDelta, Vector2(240, 80));
        } else {
            EXPECT_EQ(element.GetTransform().LocalScale(), Vector3(1, 1, 1));
            EXPECT_EQ(element.anchoredPosition, Vector2(10, 20));
            EXPECT_EQ(element.sizeDelta, Vector2(300, 80));
        }
    }
}

TEST_F(ScreenShape, CanvasSelectorPicksTheTabletObjectOnLandscapeFourToThree) {
    struct Case {
        int width;
        int height;
        bool tablet;
    };
    // Both 2048 x 1536 and 2224 x 1668 reduce to 4:3. The size 1920 x 1200 is 8:5, and 1536 x 2048
    // is the same shape upright, which does not select the tablet object.
    const Case cases[] = {{2048, 1536, true}, {2224, 1668, true}, {1920, 1200, false}, {1536, 2048, false},
                          {1920, 1080, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        platform::GameObject& normal = platform::GameObject::Create("Default");
        platform::GameObject& tablet = platform::GameObject::Create("Tablet");
        platform::GameObject& holder = platform::GameObject::Create("Selector");
        // The holder stays inactive until both canvases are assigned, because the selector makes
        // its choice on activation and needs the two references by then.
        holder.SetActive(false);
        auto& selector = holder.AddComponent<game::screenshape::CanvasSelector>();
        selector.defaultCanvas = &normal;
        selector.canvas4x3 = &tablet;
        holder.SetActive(true);
        // One of the two objects ends up active and the other inactive, whichever way the choice
        // goes.
        EXPECT_EQ(tablet.ActiveSelf(), c.tablet);
        EXPECT_EQ(normal.ActiveSelf(), !c.tablet);
        EXPECT_EQ(selector.LastWidth(), c.width);
        EXPECT_EQ(selector.LastHeight(), c.height);
    }
}

TEST_F(ScreenShape, TwoColumnGridKeepsItsHeightFittedToActiveChildren) {
    RectTransform& list = MakeRect("List", {0, 0}, {400, 10});
    // Kept inactive while the grid and its children are set up, so that the first fit on
    // activation sees the finished list.
    list.GetGameObject().SetActive(false);
    auto& grid = list.GetGameObject().AddComponent<platform::GridLayoutGroup>();
    grid.cellSize = Vector2(150, 100);
    grid.spacing = Vector2(7, 10);
    grid.padding.top = 20;
    grid.padding.bottom = 99;  // not counted
    platform::GameObject* children[6];
    for (int i = 0; i < 6; ++i) children[i] = &MakeRect("Row" + std::to_string(i), {0, 0}, {10, 10}, &list.GetTransform()).GetGameObject();
    children[5]->SetActive(false);
    list.GetGameObject().AddComponent<game::screenshape::UIElementScale>();
    list.GetGameObject().SetActive(true);
    // Five active children in two columns round up to three rows, and a row counts its cell and
    // its spacing, the last one included: 3 x (100 + 10) + 20 = 350. The width is left as it was.
    EXPECT_FLOAT_EQ(list.sizeDelta.y, 350) << "three rows of 110 and the top padding, at once";
    EXPECT_FLOAT_EQ(list.sizeDelta.x, 400);

    // With no active child there are no rows, and only the top padding of 20 remains. The six
    // inactive children are still in the list, so this shows that they are not counted.
    for (auto* child : children) child->SetActive(false);
    Step(40);  // past the next second's fit
    EXPECT_FLOAT_EQ(list.sizeDelta.y, 20);
}

// The first Apply takes the panel from 200 x 100 to 450 x 150. The second must leave that size
// alone, so callers may repeat the call without the panel growing again.
TEST_F(ScreenShape, OneTimeScalerEnlargesOnce) {
    RectTransform& panel = MakeRect("Panel", {0, 0}, {200, 100});
    auto& scaler = panel.GetGameObject().AddComponent<game::screenshape::OneTimeScaler>();
    scaler.Apply();
    EXPECT_EQ(panel.sizeDelta, Vector2(450, 150));
    scaler.Apply();
    EXPECT_EQ(panel.sizeDelta, Vector2(450, 150));
}

}  // namespace
}  // namespace screenshapetest
