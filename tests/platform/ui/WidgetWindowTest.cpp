// The widgets of the "WidgetWindow" scene worked by pointer, keyboard and
// wheel: the dropdown's list and choice, moves between selectables and
// submits, the scroll bar and its scroll view in step, a flick's coasting and
// an elastic pull springing back.

#include <functional>
#include <initializer_list>

#include "platform/input/InputScript.h"
#include "tests/platform/ui/PointerGesture.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Scrollbar.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/platform/ui/WidgetWindow.h"

namespace platform::testing {

namespace {

class WidgetWindow : public TestWorld {
protected:
    void SetUp() override {
        recorder = LoadWidgetWindow(engine, DataPath("scenes/WidgetWindow.json"));
        ASSERT_NE(recorder, nullptr);
        dropdown = GameObject::Find("Canvas/Quality")->GetComponent<Dropdown>();
        list = GameObject::Find("Canvas/List")->GetComponent<ScrollRect>();
        bar = GameObject::Find("Canvas/Bar")->GetComponent<Scrollbar>();
        content = GameObject::Find("Canvas/List/Content")->GetComponent<RectTransform>();
        ASSERT_TRUE(dropdown && list && bar && content);
    }

    // Press at from, move through each point a frame apart, release at the
    // last; then settle more frames (0: the release's frame is the last stepped).
    void Gesture(Vector2 from, std::initializer_list<Vector2> moves, int settle = 2) {
        Step(PlayPointerGesture(from, moves) + settle);
    }
    void Click(Vector2 at) { Gesture(at, {}); }
    void Tap(KeyCode key) {
        InputScript().Tap(key).Play();
        Step(2);
    }
    GameObject* Selected() const { return EventSystem::current()->currentSelectedGameObject(); }
    std::string SelectedName() const { return Selected() ? Selected()->Name() : "nothing"; }
    std::string Caption() const { return GameObject::Find("Canvas/Quality/Label")->GetComponent<Text>()->text; }

    WidgetRecorder* recorder = nullptr;
    Dropdown* dropdown = nullptr;
    ScrollRect* list = nullptr;
    Scrollbar* bar = nullptr;
    RectTransform* content = nullptr;
};

}  // namespace

TEST_F(WidgetWindow, ADropdownOpensItsListAndTheChosenOptionSetsItsValueOnce) {
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Caption(), "Medium");
    Click({250, 430});
    ASSERT_TRUE(dropdown->IsExpanded());
    // One item per option, stacked down from the template's place, the chosen one on.
    const char* names[] = {"Item 0: Low", "Item 1: Medium", "Item 2: High"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        GameObject* item = GameObject::Find(std::string("Canvas/Quality/Dropdown List/") + names[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetComponent<Toggle>()->IsOn(), i == 1);
        const auto corners = item->GetComponent<RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(corners[2].y, 400 - 60 * i, 1e-3f);
    }
    EXPECT_EQ(SelectedName(), "Item 1: Medium");

    Click({250, 370});  // Low
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(Caption(), "Low");
    EXPECT_EQ(recorder->calls.calls, std::vector<std::string>{"Choice 0"});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(GameObject::Find("Canvas/Quality/Dropdown List"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Blocker"), nullptr);

    // A click beside the open list closes it unchanged, and reaches nothing under it.
    Click({250, 430});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({200, 140});  // over the Play button
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(recorder->calls.calls, std::vector<std::string>{"Choice 0"});

    // Set in code: clamped to the options, and quiet when asked.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(Caption(), "Medium");
    EXPECT_EQ(recorder->calls.calls, (std::vector<std::string>{"Choice 0", "Choice 2"}));
}

TEST_F(WidgetWindow, TheKeyboardMovesFromButtonToButtonAndSubmits) {
    EXPECT_EQ(SelectedName(), "Play") << "the event system's first selection";
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(SelectedName(), "Next");
    Tap(KeyCode::Return);
    EXPECT_EQ(recorder->calls.calls, std::vector<std::string>{"Next"});
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(SelectedName(), "Play");
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(SelectedName(), "Play") << "nothing lies below";

    // Up into the dropdown, open it, step down the list and choose.
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(SelectedName(), "Quality");
    Tap(KeyCode::Return);
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(SelectedName(), "Item 1: Medium");
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(SelectedName(), "Item 2: High");
    Tap(KeyCode::Return);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(SelectedName(), "Quality");
    // Escape in the list closes it as it was.
    Tap(KeyCode::Return);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(recorder->calls.calls, (std::vector<std::string>{"Next", "Choice 2"}));

    // The gamepad's stick moves once per push; its south button submits.
    EventSystem::current()->SetSelectedGameObject(GameObject::Find("Canvas/Play"));
    InputScript()
        .SetControl("<Gamepad>/leftStick", {1, 0})
        .Wait(3)
        .SetControl("<Gamepad>/leftStick", {0, 0})
        .SetControl("<Gamepad>/buttonSouth", {1, 0})
        .Wait(1)
        .SetControl("<Gamepad>/buttonSouth", {0, 0})
        .Play();
    Step(5);
    EXPECT_EQ(SelectedName(), "Next");
    EXPECT_EQ(recorder->calls.With("Next").size(), 2u);
}

TEST_F(WidgetWindow, ADisabledOrSwitchedOffButtonIsSkippedByMoves) {
    auto* next = GameObject::Find("Canvas/Next")->GetComponent<Button>();
    next->SetInteractable(false);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(SelectedName(), "Bar") << "the next selectable to the right";
    Tap(KeyCode::Return);
    EXPECT_TRUE(recorder->calls.calls.empty());
}

TEST_F(WidgetWindow, TheScrollbarAndItsScrollViewMoveTogether) {
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 1e-4f) << "the top shows";
    EXPECT_NEAR(bar->Value(), 1, 1e-4f);
    EXPECT_NEAR(bar->Size(), 400.0f / 1200.0f, 1e-4f);
    const auto handle = GameObject::Find("Canvas/Bar/Handle")->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(handle[0].y, 100 + 400 * 2.0f / 3.0f, 1e-2f);
    EXPECT_NEAR(handle[2].y, 500, 1e-2f);

    // The handle dragged half the track down: the content follows in the same frame.
    float reported = -1;
    bar->onValueChanged.AddListener(std::function<void(float)>([&reported](float v) { reported = v; }));
    Gesture({1440, 433}, {{1440, 383}, {1440, 233}});
    EXPECT_NEAR(bar->Value(), 0.25f, 0.01f);
    EXPECT_NEAR(reported, bar->Value(), 1e-5f);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.25f, 0.01f);
    EXPECT_NEAR(content->anchoredPosition.y, 600, 8);

    // Set in code, each way.
    bar->SetValue(0);
    Step();
    EXPECT_NEAR(content->anchoredPosition.y, 800, 1e-2f);
    list->SetVerticalNormalizedPosition(1);
    Step();
    EXPECT_NEAR(bar->Value(), 1, 1e-4f);

    // A press on the track below the handle moves a page down.
    Click({1440, 150});
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition.y, 400, 0.5f);
}

TEST_F(WidgetWindow, AFlickKeepsTheContentMovingAndItSlows) {
    list->movementType = ScrollRect::MovementType::Clamped;
    Gesture({1200, 200}, {{1200, 220}, {1200, 240}, {1200, 260}, {1200, 280}, {1200, 300}}, 0);
    // Released: the drag's speed carries the content on, less each frame.
    std::vector<float> positions{content->anchoredPosition.y};
    for (int i = 0; i < 30; ++i) {
        Step();
        positions.push_back(content->anchoredPosition.y);
    }
    EXPECT_GT(positions[0], 75) << "the drag itself moved it";
    for (int i = 1; i < 10; ++i) {
        const float step = positions[i] - positions[i - 1];
        const float next = positions[i + 1] - positions[i];
        EXPECT_GT(step, 0) << "frame " << i << " after release";
        EXPECT_LT(next, step) << "frame " << i << " after release";
    }
    EXPECT_GT(positions.back() - positions[0], 20) << "it coasted";
    Step(600);
    const float rest = content->anchoredPosition.y;
    Step(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, rest) << "it comes to a stop";
    EXPECT_EQ(list->Velocity(), Vector2(0, 0));

    // Without inertia the same flick stops where it is let go.
    list->inertia = false;
    list->SetVerticalNormalizedPosition(1);
    Gesture({1200, 200}, {{1200, 220}, {1200, 240}, {1200, 260}, {1200, 280}, {1200, 300}}, 0);
    const float released = content->anchoredPosition.y;
    Step(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, released);
}

TEST_F(WidgetWindow, AnElasticPullPastTheEdgeSpringsBack) {
    list->inertia = false;
    Gesture({1200, 400}, {{1200, 380}, {1200, 200}}, 0);
    const float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, -50) << "the drag pulls the content past its top";
    Step(3);
    EXPECT_GT(content->anchoredPosition.y, pulled) << "on its way back";
    EXPECT_LT(content->anchoredPosition.y, 0);
    Step(60);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
}

TEST_F(WidgetWindow, AnElasticPullFollowsThePointerLessTheFurtherItGoes) {
    list->inertia = false;
    // Held, not released: the drag begins at y 380, then the pointer goes d further down.
    const float distances[] = {50, 100, 200, 300};
    InputScript script;
    script.MoveMouse({1200, 400}).Wait(1).MouseDown(0, {1200, 400}).Wait(1).MoveMouse({1200, 380}).Wait(1);
    for (float d : distances) script.MoveMouse({1200, 380 - d}).Wait(1);
    script.MouseUp(0, {1200, 380 - distances[3]}).Play();
    Step(3);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f) << "the drag's start moves nothing";
    // The list's view is 400 high: the content shows d * 200 / (200 + d) past its top.
    for (float d : distances) {
        Step();
        EXPECT_NEAR(-content->anchoredPosition.y, d * 200 / (200 + d), 0.01f) << "pointer " << d << " past the top";
    }
    Step(60);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f) << "released, it springs back";

    // Clamped, the same pull holds the content at its edge.
    list->movementType = ScrollRect::MovementType::Clamped;
    Gesture({1200, 400}, {{1200, 380}, {1200, 200}}, 0);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
}

TEST_F(WidgetWindow, TheWheelOverTheListScrollsItAndATriggerAnswersItsEvent) {
    InputScript().MoveMouse({1200, 300}).Wait(1).Scroll({0, -2}).Play();
    Step(3);
    EXPECT_NEAR(content->anchoredPosition.y, 40, 1e-3f) << "two notches towards the user show what is below";
    InputScript().Scroll({0, 5}).Play();
    Step(2);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f) << "held at the top";

    Click({1550, 750});
    EXPECT_EQ(recorder->calls.calls, std::vector<std::string>{"Triggered"});
}

TEST_F(WidgetWindow, ADropdownDestroyedWithItsListOpenTakesTheBlockerWithIt) {
    Click({250, 430});
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(GameObject::Find("Canvas/Blocker"), nullptr);
    Destroy(dropdown->GetGameObject());
    Step(2);
    EXPECT_EQ(GameObject::Find("Canvas/Blocker"), nullptr);
    Click({200, 140});
    EXPECT_EQ(recorder->calls.calls, std::vector<std::string>{"Play"}) << "the screen takes clicks again";
}

}  // namespace platform::testing
