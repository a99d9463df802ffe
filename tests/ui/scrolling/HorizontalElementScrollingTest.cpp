// The paged carousel: orders clamped into range (none without elements, the
// first with fewer elements than the visible count), next by a page and
// previous by one, the window centred in the viewport, a drag that follows the
// finger and steps past half an element, a flick that steps on a short drag, a
// slow drag that glides back, and a changed row that jumps to its clamped
// order two frame ends later, also when an element is destroyed in place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/EventData.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/scrolling/HorizontalElementScrolling.h"

namespace game::scrolling {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr float kViewport = 400;
constexpr float kElement = 200;
constexpr float kPitch = 220;  // element and gap

class HorizontalElementScrollingTest : public platform::testing::UiTestWorld {
protected:
    // A row of `elements` (200 wide, 20 apart, anchored on the content's
    // left) in a 400-wide viewport, showing `visible` at a time.
    HorizontalElementScrolling& MakeRow(int elements, int visible) {
        RectTransform& view = MakeRect("Viewport", {0, 0}, {kViewport, 200});
        content = &MakeRect("Content", {0, 0}, {0, 200}, &view.GetGameObject().GetTransform(), {0, 0.5f});
        content->pivot = {0, 0.5f};
        for (int i = 0; i < elements; ++i) AddElement();
        GameObject& object = view.GetGameObject();
        object.SetActive(false);
        auto& row = object.AddComponent<HorizontalElementScrolling>();
        row.content = content;
        row.viewport = &view;
        row.visibleCount = visible;
        object.SetActive(true);
        seen = row.ConnectOrderChanged([this](ScrollSelection s) { orders.push_back(s); });
        Step(3);
        return row;
    }

    void AddElement() {
        const int i = content->GetGameObject().GetTransform().ChildCount();
        RectTransform& element = MakeRect("Element" + std::to_string(i), {kElement / 2 + kPitch * static_cast<float>(i), 0},
                                          {kElement, 200}, &content->GetGameObject().GetTransform(), {0, 0.5f});
        content->sizeDelta.x = kPitch * static_cast<float>(i + 1) - (kPitch - kElement);
        (void)element;
    }

    // The content x that centres the window from `order`.
    static float Centred(int order, int visible) {
        const float first = kElement / 2 + kPitch * static_cast<float>(order);
        const float last = first + kPitch * static_cast<float>(visible - 1);
        return kViewport / 2 - (first + last) / 2;
    }

    void Drag(HorizontalElementScrolling& row, std::vector<float> deltas) {
        platform::PointerEventData data;
        row.OnBeginDrag(data);
        for (float d : deltas) {
            data.delta = {d, 0};
            row.OnDrag(data);
        }
        row.OnEndDrag(data);
    }

    RectTransform* content = nullptr;
    std::vector<ScrollSelection> orders;
    platform::Connection seen;
};

TEST_F(HorizontalElementScrollingTest, WithoutElementsTheOrderIsNoneAndDragsDoNothing) {
    HorizontalElementScrolling& row = MakeRow(0, 1);
    EXPECT_EQ(row.GetRangePacked(), (ScrollSelection{-1, 0}));
    content->anchoredPosition.x = 37;
    Drag(row, {-150, -150});
    row.ScrollNext(false);
    row.SetOrder(2, true);
    EXPECT_EQ(row.Order(), -1);
    EXPECT_EQ(content->anchoredPosition.x, 37) << "nothing moved";
    EXPECT_FALSE(row.IsMoving());
}

TEST_F(HorizontalElementScrollingTest, OrdersStayInRangeAndTheWindowIsCentred) {
    struct Case {
        int elements, visible, from;
        enum { Set, Next, Previous } op;
        int argument, expected;
    };
    const std::vector<Case> cases{
        {5, 2, 0, Case::Set, -3, 0}, {5, 2, 0, Case::Set, 3, 3},      {5, 2, 0, Case::Set, 9, 3},
        {5, 2, 3, Case::Next, 0, 3}, {5, 2, 0, Case::Previous, 0, 0}, {5, 2, 0, Case::Next, 0, 2},
        {5, 2, 2, Case::Previous, 0, 1},
        // Fewer elements than the visible count: the first, never an empty range.
        {1, 3, 0, Case::Set, 2, 0},  {2, 3, 0, Case::Next, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elements << " elements, " << c.visible << " visible, from " << c.from);
        HorizontalElementScrolling& row = MakeRow(c.elements, c.visible);
        row.SetOrder(c.from, true);
        if (c.op == Case::Set) row.SetOrder(c.argument, true);
        if (c.op == Case::Next) row.ScrollNext(false);
        if (c.op == Case::Previous) row.ScrollPrevious(false);
        EXPECT_EQ(row.Order(), c.expected);
        EXPECT_EQ(orders.back(), (ScrollSelection{c.expected, c.elements}));
        Step(70);  // the glide of a second
        if (c.elements >= c.visible) {
            EXPECT_NEAR(content->anchoredPosition.x, Centred(c.expected, c.visible), 0.01f);
        }
        EXPECT_FALSE(row.IsMoving());
        platform::DestroyImmediate(row.GetGameObject());
        orders.clear();
    }
}

TEST_F(HorizontalElementScrollingTest, ADragFollowsTheFingerAFlickStepsAndASlowDragGlidesBack) {
    struct Case {
        const char* what;
        std::vector<float> deltas;
        int expected;
    };
    // Half an element and its gap is 111 here.
    const std::vector<Case> cases{
        {"slow and short: back", {-10, -10, -10, -10, -10}, 1},
        {"flick of 100 on a short drag", {-5, -100}, 2},
        {"flick the other way", {5, 100}, 0},
        {"slow past half: one on", {-30, -30, -30, -30}, 2},
        {"slow past half back", {30, 30, 30, 30}, 0},
        {"flick of 99: back", {-10, -99}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HorizontalElementScrolling& row = MakeRow(5, 1);
        row.SetOrder(1, true);
        const float start = content->anchoredPosition.x;
        platform::PointerEventData data;
        row.OnBeginDrag(data);
        float moved = 0;
        for (float d : c.deltas) {
            data.delta = {d, 0};
            row.OnDrag(data);
            moved += d;
        }
        EXPECT_FLOAT_EQ(content->anchoredPosition.x, start + moved) << "the row follows the finger";
        row.OnEndDrag(data);
        EXPECT_EQ(row.Order(), c.expected);
        EXPECT_TRUE(row.IsMoving());
        Step(70);
        EXPECT_NEAR(content->anchoredPosition.x, Centred(c.expected, 1), 0.01f);
        platform::DestroyImmediate(row.GetGameObject());
    }
}

TEST_F(HorizontalElementScrollingTest, ClampingKeepsTheViewportCentreOverTheContent) {
    HorizontalElementScrolling& row = MakeRow(3, 1);
    row.clampToBounds = true;
    Drag(row, {500});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, kViewport / 2) << "the content's left edge stops at the centre";
}

TEST_F(HorizontalElementScrollingTest, AChangedRowJumpsToItsClampedOrderTwoFrameEndsLater) {
    HorizontalElementScrolling& row = MakeRow(5, 2);
    row.SetOrder(3, true);
    content->anchoredPosition.x = 900;
    orders.clear();
    AddElement();
    EXPECT_EQ(orders.back(), (ScrollSelection{3, 6})) << "heard at once";
    Step(1);
    EXPECT_EQ(content->anchoredPosition.x, 900) << "the layout settles first";
    Step(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, Centred(3, 2));
    EXPECT_FALSE(row.IsMoving()) << "a jump, not a glide";

    // Down to one element with two visible: the first.
    platform::Transform& elements = content->GetGameObject().GetTransform();
    while (elements.ChildCount() > 1) {
        platform::GameObject& last = elements.GetChild(elements.ChildCount() - 1)->GetGameObject();
        last.GetTransform().SetParent(nullptr, false);
        platform::DestroyImmediate(last);
    }
    Step(2);
    EXPECT_EQ(row.GetRangePacked(), (ScrollSelection{0, 1}));

    // A carousel gone leaves its row working.
    platform::DestroyImmediate(row);
    AddElement();
    Step(2);
}

TEST_F(HorizontalElementScrollingTest, AnElementDestroyedInPlaceResettlesTheRow) {
    HorizontalElementScrolling& row = MakeRow(5, 2);
    row.SetOrder(3, true);
    platform::Transform& elements = content->GetGameObject().GetTransform();
    // The last two go without leaving the row first, as a shop's sold-out card does.
    platform::Destroy(elements.GetChild(4)->GetGameObject());
    platform::Destroy(elements.GetChild(3)->GetGameObject());
    orders.clear();
    Step(3);
    ASSERT_EQ(elements.ChildCount(), 3);
    ASSERT_FALSE(orders.empty()) << "the row heard its elements go";
    EXPECT_EQ(row.GetRangePacked(), (ScrollSelection{1, 3})) << "the last page that is left";
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, Centred(1, 2));

    // The row and its elements destroyed together: nothing is told to a row that is going.
    platform::Destroy(row.GetGameObject());
    Step(2);
}

}  // namespace
}  // namespace game::scrolling
