// The companions of a horizontal element list: automatic paging and its pause
// while dragged, the delay's clamp, page toggles that follow the element count,
// arrows that hide at either end, an element lifted out and put back, and a
// scroll view reset on activation.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/scrolling/AutoScrolling.h"
#include "ui/scrolling/ElementsScrollingToggleGroup.h"
#include "ui/scrolling/HorizontalElementScrolling.h"
#include "ui/scrolling/NextPreviousScrollingController.h"
#include "ui/scrolling/ScrollViewReseter.h"

namespace game::scrolling {
namespace {

using platform::GameObject;

class ScrollingCompanionsTest : public platform::testing::UiTestWorld {
protected:
    // A list of `elements` showing `visible` at a time; companions are added
    // to its object before it wakes.
    HorizontalElementScrolling& MakeList(int elements, int visible, const std::function<void(GameObject&)>& before = {}) {
        // The viewport carries the list and its companions, and the content below it holds the
        // elements. Content is wider than the viewport, 1000 against 400.
        platform::RectTransform& viewport = MakeRect("List", {0, 0}, {400, 200});
        platform::RectTransform& content = MakeRect("Content", {0, 0}, {1000, 200}, &viewport.GetGameObject().GetTransform());
        contentObject = &content.GetGameObject();
        // AddElement puts its rectangle under contentObject, so that pointer has to be set first.
        for (int i = 0; i < elements; ++i) AddElement();
        GameObject& object = viewport.GetGameObject();
        // Components added to an active object would wake at once, before content, viewport and
        // visibleCount are set. Inactive, the list and its companions are completed first and then
        // wake together.
        object.SetActive(false);
        auto& list = object.AddComponent<HorizontalElementScrolling>();
        list.content = &content;
        list.viewport = &viewport;
        list.visibleCount = visible;
        // Runs after the list has been added, so a companion finds it on the same object when it
        // wakes.
        if (before) before(object);
        object.SetActive(true);
        // The list settles on its first element two frame ends after it shows.
        Step(3);
        return list;
    }

    void AddElement() {
        MakeRect("Element" + std::to_string(contentObject->GetTransform().ChildCount()), {0, 0}, {200, 200},
                 &contentObject->GetTransform());
    }

    // Steps real seconds in tenths.
    void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    // Set by MakeList and not owned here. It is null until then, so AddElement must not be called
    // before MakeList.
    GameObject* contentObject = nullptr;
};

TEST_F(ScrollingCompanionsTest, AutomaticPagingMovesAPageEveryDelayAndStartsAgainFromTheFirst) {
    AutoScrolling* pager = nullptr;
    HorizontalElementScrolling& list = MakeList(5, 2, [&](GameObject& o) {
        pager = &o.AddComponent<AutoScrolling>();
        pager->SetDelay(3);
    });
    // The pager was never given a list; it found the one on its own object.
    ASSERT_EQ(pager->scrolling.Get(), &list);
    // Seeded with the current selection, because the connection below reports only later changes.
    std::vector<int> orders{list.GetRangePacked().Selected};
    platform::Connection seen = list.ConnectOrderChanged([&](ScrollSelection s) { orders.push_back(s.Selected); });
    // 29 frames of a tenth, one short of the delay of 3 seconds.
    StepSeconds(2.9f);
    EXPECT_EQ(orders.size(), 1u) << "not before the delay";
    StepSeconds(0.2f);
    // 3.1 seconds is longer than one delay and shorter than two, so each of these calls covers a
    // single page change.
    StepSeconds(3.1f);
    StepSeconds(3.1f);
    EXPECT_EQ(orders, (std::vector<int>{0, 2, 3, 0})) << "the page after 2..3 is 4, clamped to 3; after 3..4 the first";

    // A drag pauses the paging; the wait starts afresh when it ends.
    StepSeconds(2.0f);
    platform::PointerEventData drag;
    list.OnBeginDrag(drag);
    EXPECT_TRUE(pager->UserDragging());
    EXPECT_FALSE(pager->Waiting());
    // Longer than the whole delay, so a wait that merely kept running would have turned a page.
    StepSeconds(5.0f);
    EXPECT_EQ(orders.back(), 0) << "no paging while dragged";
    list.OnEndDrag(drag);
    EXPECT_FALSE(pager->UserDragging());
    const std::size_t afterDrag = orders.size();
    // Two seconds had passed before the drag. If they still counted, the page would turn after one
    // more second, well within these 2.9.
    StepSeconds(2.9f);
    EXPECT_EQ(orders.size(), afterDrag);
    StepSeconds(0.2f);
    EXPECT_EQ(orders.back(), 2);

    for (float delay : {-1.0f, 0.0f, 2.5f}) {
        pager->SetDelay(delay);
        // A negative delay is raised to 0, while 0 and 2.5 are kept as given.
        EXPECT_EQ(pager->Delay(), delay < 0 ? 0 : delay);
    }
}

TEST_F(ScrollingCompanionsTest, PageTogglesFollowTheElementCountAndMoveTheList) {
    ElementsScrollingToggleGroup* toggles = nullptr;
    GameObject& templates = GameObject::Create("Templates");
    // The template sits under an inactive parent, so it does not appear itself; the toggles the
    // list uses are made from it.
    templates.SetActive(false);
    GameObject& toggleObject = MakeRect("Toggle", {0, 0}, {20, 20}, &templates.GetTransform()).GetGameObject();
    auto& toggleTemplate = toggleObject.AddComponent<platform::Toggle>();
    toggleTemplate.SetIsOnWithoutNotify(false);
    platform::RectTransform& container = MakeRect("Toggles", {0, -150}, {400, 30});
    // Starts with no elements at all, so the toggles first appear through later additions.
    HorizontalElementScrolling& list = MakeList(0, 1, [&](GameObject& o) {
        o.AddComponent<platform::ToggleGroup>();
        toggles = &o.AddComponent<ElementsScrollingToggleGroup>();
        toggles->toggleTemplate = &toggleTemplate;
        toggles->container = &container;
    });
    // Counts the toggles that are switched on as objects, while Toggles().size() counts those ever
    // made. The two differ once elements go away, since surplus toggles are hidden and kept for
    // reuse.
    auto shown = [&] {
        int count = 0;
        for (const auto& toggle : toggles->Toggles()) count += toggle->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0);
    for (int i = 0; i < 3; ++i) AddElement();
    // No frame is stepped after the additions, so the toggles follow the child count immediately.
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(toggles->Toggles().size(), 3u);
    while (contentObject->GetTransform().ChildCount() > 0) {
        GameObject& element = contentObject->GetTransform().GetChild(0)->GetGameObject();
        // Destroy takes effect only later, so the element is detached first. Otherwise the child
        // count would not fall and this loop would not end.
        element.GetTransform().SetParent(nullptr);
        platform::Destroy(element);
    }
    EXPECT_EQ(shown(), 0);
    for (int i = 0; i < 2; ++i) AddElement();
    EXPECT_EQ(shown(), 2) << "two shown, none made twice";
    EXPECT_EQ(toggles->Toggles().size(), 3u);
    EXPECT_TRUE(toggles->Toggles()[0]->IsOn());
    // The toggles join the group on the list's own object, which is what ties them together as one
    // choice.
    EXPECT_EQ(toggles->Toggles()[0]->Group(), list.GetGameObject().GetComponent<platform::ToggleGroup>());

    // With one element visible per page, the toggle at index 1 stands for the element at index 1.
    toggles->Toggles()[1]->SetIsOn(true);
    EXPECT_EQ(list.GetRangePacked().Selected, 1) << "a toggle turned on moves the list";
}

TEST_F(ScrollingCompanionsTest, ArrowsMoveTheListAndHideAtEitherEnd) {
    platform::Button& next = MakeImage("Next", {0, 0}, {40, 40}).GetGameObject().AddComponent<platform::Button>();
    platform::Button& previous = MakeImage("Previous", {0, 0}, {40, 40}).GetGameObject().AddComponent<platform::Button>();
    HorizontalElementScrolling& list = MakeList(8, 3, [&](GameObject& o) {
        auto& arrows = o.AddComponent<NextPreviousScrollingController>();
        arrows.nextButton = &next;
        arrows.previousButton = &previous;
    });
    struct Row {
        const char* press;
        int selected;
        bool previousShown;
        bool nextShown;
    };
    // Eight elements with three visible make 5 the last start. Next moves by the three visible
    // ones, 0 to 3, then 6 is held at 5; previous goes back by one, 5 to 4 to 3. An arrow is
    // hidden only where the list cannot move further its way.
    const Row rows[] = {
        {"start", 0, false, true}, {"next", 3, true, true}, {"next", 5, true, false},
        {"previous", 4, true, true}, {"previous", 3, true, true},
    };
    // The rows form one sequence, each starting where the one before ended. "start" presses
    // nothing and checks the state after waking.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.press) + " to " + std::to_string(row.selected));
        // The click event is raised directly, with no pointer or frame involved, so selection and
        // arrows must be up to date when Invoke returns.
        if (std::string(row.press) == "next") next.onClick.Invoke();
        if (std::string(row.press) == "previous") previous.onClick.Invoke();
        EXPECT_EQ(list.GetRangePacked().Selected, row.selected);
        EXPECT_EQ(previous.GetGameObject().ActiveSelf(), row.previousShown);
        EXPECT_EQ(next.GetGameObject().ActiveSelf(), row.nextShown);
    }
}

TEST_F(ScrollingCompanionsTest, AScrollViewIsResetEachTimeItBecomesActive) {
    platform::RectTransform& viewRect = MakeRect("View", {0, 0}, {200, 200});
    platform::RectTransform& content = MakeRect("Content", {0, 0}, {600, 600}, &viewRect.GetGameObject().GetTransform());
    auto& view = viewRect.GetGameObject().AddComponent<platform::ScrollRect>();
    view.content = &content;
    auto& reset = viewRect.GetGameObject().AddComponent<ScrollViewReseter>();
    // The component found the scroll view on its own object without being given it.
    EXPECT_EQ(reset.scrollView.Get(), &view);
    Step();
    // The bottom right corner, opposite the top left one that the reset returns to, so both axes
    // have to change.
    view.SetNormalizedPosition({1, 0});
    viewRect.GetGameObject().SetActive(false);
    // Activation alone does the reset: no frame runs between this line and the checks. In
    // normalized terms x 0 is the left end and y 1 the top.
    viewRect.GetGameObject().SetActive(true);
    EXPECT_NEAR(view.NormalizedPosition().x, 0, 1e-4f);
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-4f);
}

}  // namespace
}  // namespace game::scrolling
