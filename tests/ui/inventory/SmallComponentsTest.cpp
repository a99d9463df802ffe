// The inventory screens' small components: a swipe told from a tap at the
// threshold, the canvas matched by aspect, a value text that flashes and pops
// once per new number, the scroll hint arrows at their margins, the grid cell
// fitter, and the invisible touch target.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/inventory/components/AnimatedValueText.h"
#include "ui/inventory/components/CanvasMatchByAspect.h"
#include "ui/inventory/components/RaycastOnlyGraphic.h"
#include "ui/inventory/components/ScrollHintArrows.h"
#include "ui/inventory/components/SwipeTapArea.h"
#include "ui/layout/GridCellFitter.h"

namespace game::inventory {
namespace {

using platform::GameObject;

// Adds nothing to the UI world; it only groups these tests under one name.
class SmallComponentsTest : public platform::testing::UiTestWorld {};

TEST_F(SmallComponentsTest, AMoveOfTheThresholdIsATapAndOneMoreASwipe) {
    auto& area = MakeRect("Area", {0, 0}, {300, 300}).GetGameObject().AddComponent<SwipeTapArea>();
    std::vector<std::string> heard;
    auto left = area.ConnectSwipeLeft([&] { heard.push_back("left"); });
    auto right = area.ConnectSwipeRight([&] { heard.push_back("right"); });
    auto tap = area.ConnectTap([&] { heard.push_back("tap"); });
    // The threshold is 10 and belongs to the tap: 10 to either side is still a tap, 11 is a swipe,
    // and the sign gives the direction.
    const std::vector<std::pair<float, const char*>> cases{{10, "tap"}, {-10, "tap"}, {11, "right"}, {-11, "left"}, {0, "tap"}};
    for (const auto& [move, expected] : cases) {
        // One event object serves the press and the release, with its position changed in between,
        // so the area has to remember where the press happened.
        platform::PointerEventData data;
        data.position = {500, 300};
        area.OnPointerDown(data);
        // The pointer also moves 40 upwards each time, far more than the threshold. The move of 0
        // is a tap all the same, so only the horizontal distance counts.
        data.position = {500 + move, 340};
        area.OnPointerUp(data);
        EXPECT_EQ(heard.back(), expected) << move;
    }
}

TEST_F(SmallComponentsTest, TheCanvasMatchesTheHeightOnScreensWiderThanItsReference) {
    struct Case {
        int width, height;
        float match;
    };
    // The reference is 1920 / 1080 = 1.78. A screen of 2.22 is wider and gives 1; the equal one
    // and the narrower 1.33 both give 0.
    for (const Case& c : {Case{2400, 1080, 1}, Case{1920, 1080, 0}, Case{1440, 1080, 0}}) {
        // Set before the object is activated, as the match is checked right after activation
        // without a frame in between.
        platform::Screen::SetResolution(c.width, c.height);
        GameObject& object = GameObject::Create("Scaled");
        object.SetActive(false);
        auto& scaler = object.AddComponent<platform::CanvasScaler>();
        scaler.referenceResolution = {1920, 1080};
        // Neither of the expected results, so 0 and 1 both prove that the component wrote the
        // value.
        scaler.matchWidthOrHeight = 0.5f;
        auto& match = object.AddComponent<CanvasMatchByAspect>();
        object.SetActive(true);
        EXPECT_EQ(scaler.matchWidthOrHeight, c.match) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(match.ScreenAspect(), static_cast<float>(c.width) / static_cast<float>(c.height));
    }
}

TEST_F(SmallComponentsTest, ANewNumberFlashesAndPopsOnceAndTheSameNumberDoesNothing) {
    auto& text = MakeRect("Value", {0, 0}, {100, 40}).GetGameObject().AddComponent<AnimatedValueText>();
    platform::Transform& transform = text.GetGameObject().GetTransform();
    text.SetAnimatedText("5");
    // Lets the change to the first number run out completely, so that the next one starts from a
    // settled 5.
    Step(40);
    ASSERT_FALSE(text.Popping());
    EXPECT_EQ(text.SettledValue(), 5);

    text.SetAnimatedText("7");
    EXPECT_EQ(text.GetText(), "7");
    EXPECT_EQ(text.GetColor(), text.riseColor);
    EXPECT_TRUE(text.Popping());
    Step(7);  // just past half the pop
    EXPECT_GT(transform.LocalScale().x, 1.4f);
    // The scale peaks at 1 plus the amplitude; the small addition only absorbs float rounding.
    EXPECT_LE(transform.LocalScale().x, 1 + text.popAmplitude + 1e-4f);
    Step(20);
    EXPECT_FALSE(text.Popping());
    EXPECT_EQ(transform.LocalScale().x, 1);
    EXPECT_EQ(text.GetColor(), text.normalColor);
    EXPECT_EQ(text.SettledValue(), 7);

    // The value has settled at 7, so setting it again starts neither a flash nor a pop.
    text.SetAnimatedText("7");
    EXPECT_FALSE(text.Popping()) << "the same text does not pop";
    EXPECT_EQ(text.GetColor(), text.normalColor);

    // From 7 down to 3, hence the colour for falling values.
    text.SetAnimatedText("3");
    EXPECT_EQ(text.GetColor(), text.fallColor);
    // Set while the colour of the fall is still showing. Text without a number has nothing to
    // compare, so the colour returns to normal at once.
    text.SetAnimatedText("n/a");
    EXPECT_EQ(text.GetColor(), text.normalColor) << "text that is no number";

    text.numericMode = false;
    // Waits for the pop started by the "3" to finish. Otherwise the last check could see that one
    // and not the effect of the plain text.
    Step(40);
    text.SetAnimatedText("12");
    EXPECT_EQ(text.GetText(), "12");
    EXPECT_FALSE(text.Popping()) << "plain outside numeric mode";
}

TEST_F(SmallComponentsTest, HintArrowsShowWhileMoreThanTheMarginIsHidden) {
    platform::RectTransform& view = MakeRect("View", {0, 0}, {300, 400});
    // The list is a child of the view, so its anchored position is its scroll offset: the y in the
    // cases below is how much is hidden above.
    platform::RectTransform& list = MakeRect("List", {0, 0}, {300, 1000}, &view.GetGameObject().GetTransform());
    GameObject& up = GameObject::Create("Up");
    GameObject& down = GameObject::Create("Down");
    auto& arrows = view.GetGameObject().AddComponent<ScrollHintArrows>();
    arrows.content = &list;
    arrows.viewport = &view;
    arrows.topArrow = &up;
    arrows.bottomArrow = &down;
    struct Case {
        float height, y;
        bool top, bottom;
    };
    // The view is 400 high, so a list of 1000 at y hides y above and 600 - y below. A hidden part
    // of 30 shows its arrow and 29 does not: at 570 there are 30 left below, at 571 only 29. The
    // list of 300 is shorter than the view and shows no arrow, even when moved by 100.
    const std::vector<Case> cases{{1000, 0, false, true},   {1000, 29, false, true}, {1000, 30, true, true},
                                  {1000, 570, true, true},  {1000, 571, true, false}, {400, 0, false, false},
                                  {300, 100, false, false}};
    for (const Case& c : cases) {
        list.sizeDelta.y = c.height;
        list.anchoredPosition.y = c.y;
        // The size and offset are written straight into the fields, so the arrows need a frame to
        // catch up.
        Step();
        EXPECT_EQ(up.ActiveSelf(), c.top) << c.height << " at " << c.y;
        EXPECT_EQ(down.ActiveSelf(), c.bottom) << c.height << " at " << c.y;
    }
}

TEST_F(SmallComponentsTest, TheCellFitterFillsTheGridAndLeavesOtherLayoutsAlone) {
    struct Case {
        float width, height;
        int columns, rows;
        float cell;
    };
    // 540 / (1.1 * 4 + 1) = 100; with rows 0 the width alone decides.
    for (const Case& c : {Case{540, 540, 5, 5, 100}, Case{540, 100, 5, 0, 100}, Case{1080, 540, 5, 5, 100}}) {
        // Five cells with four gaps of a tenth of a cell take 5.4 cells, and 540 / 5.4 = 100. At
        // 1080 x 540 the width would allow 200 and the height 100, and the smaller one is used.
        // With rows 0 the height of 100 has no say.
        GameObject& object = MakeRect("Grid", {0, 0}, {c.width, c.height}).GetGameObject();
        auto& grid = object.AddComponent<platform::GridLayoutGroup>();
        auto& fitter = object.AddComponent<layout::GridCellFitter>();
        fitter.target = &grid;
        fitter.columns = c.columns;
        fitter.rows = c.rows;
        // Applied after the cell has been chosen: the width stays 100 and the height becomes 150.
        // The gaps follow the width, 10 in both directions.
        fitter.cellAspect = 1.5f;
        Step();
        EXPECT_FLOAT_EQ(grid.cellSize.x, c.cell);
        EXPECT_FLOAT_EQ(grid.cellSize.y, c.cell * 1.5f);
        EXPECT_FLOAT_EQ(grid.spacing.x, c.cell * 0.1f);
        EXPECT_FLOAT_EQ(grid.spacing.y, c.cell * 0.1f);
    }
    GameObject& row = MakeRect("Row", {0, 0}, {540, 540}).GetGameObject();
    auto& horizontal = row.AddComponent<platform::HorizontalLayoutGroup>();
    // Read before the fitter is added, so the check holds whatever the layout's default is.
    const float spacing = horizontal.spacing;
    auto& fitter = row.AddComponent<layout::GridCellFitter>();
    // The target may be any layout group, but only a grid has cells to fit; a horizontal one must
    // come through unchanged.
    fitter.target = &horizontal;
    Step();
    EXPECT_EQ(horizontal.spacing, spacing);
}

TEST_F(SmallComponentsTest, TheInvisibleTargetTakesThePointerAndDrawsNothing) {
    platform::RectTransform& rect = MakeRect("Target", {500, 500}, {200, 200}, nullptr, {0, 0});
    auto& target = rect.GetGameObject().AddComponent<RaycastOnlyGraphic>();
    // Records the pointer events that reach the object under the name "target", which is where the
    // "target.Click" looked up below comes from.
    Probe(rect.GetGameObject(), "target");
    EXPECT_FALSE(target.BuildsMesh());
    // Goes to the position the rectangle was given. The click must arrive although the graphic
    // builds no mesh, so being hit cannot depend on something being drawn.
    Click({500, 500});
    EXPECT_FALSE(record.With("target.Click").empty());
}

}  // namespace
}  // namespace game::inventory
