// The tutorial's highlight mask and window: the hole around a control whatever
// its pivot, the window drawn above the canvas that draws the control, the
// count of open highlights, and the zero hint.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/tutorial/GlobalMiniTutorialController.h"
#include "screens/hud/tutorial/TutorialHighlight.h"
#include "screens/hud/tutorial/TutorialHighlightWindow.h"
#include "tests/framework/FrameworkWorld.h"

namespace hudtest {
namespace {

using game::hud::TutorialHighlight;
using game::hud::TutorialHighlightWindow;
using platform::Vector2;
using platform::Vector4;

// A root canvas with a 100 x 40 control at (200, -50) and the mask, both
// directly under it.
class TutorialHighlightTest : public frameworktest::FrameworkWorld {
protected:
    // The members below are created before this body runs, so both objects already exist here.
    // Canvas and mask get the same 1280 x 720 size, which lets a control's position under the
    // canvas be compared directly with a hole centre in the mask's space.
    TutorialHighlightTest() {
        rootCanvas.AddComponent<platform::RectTransform>().sizeDelta = Vector2(1280, 720);
        // The order 3 is the base of the window test: a control drawn by this canvas expects the
        // window at 3 + 1 = 4.
        rootCanvas.AddComponent<platform::Canvas>().sortingOrder = 3;
        mask.GetTransform().SetParent(&rootCanvas.GetTransform(), false);
        mask.AddComponent<platform::RectTransform>().sizeDelta = Vector2(1280, 720);
    }
    // The anchored position places the pivot, not the middle, so the same (200, -50) gives a
    // different rectangle for each pivot. The middle is at x = 200 + (0.5 - pivot.x) * 100 and y =
    // -50 + (0.5 - pivot.y) * 40.
    platform::RectTransform& Control(platform::GameObject& parent, Vector2 pivot) {
        platform::GameObject& go = platform::GameObject::Create("Control");
        go.GetTransform().SetParent(&parent.GetTransform(), false);
        auto& rect = go.AddComponent<platform::RectTransform>();
        rect.sizeDelta = Vector2(100, 40);
        rect.pivot = pivot;
        rect.anchoredPosition = Vector2(200, -50);
        rect.SyncTree();
        return rect;
    }
    // The mask with its bubble (carrying the text) and its arrow.
    TutorialHighlight& MaskWithHint() {
        // Bubble and text share one object, so a test can reach both through the part named
        // "Bubble". The highlight's references are wired by hand after it is added; targetBubble
        // is left unset for the one test that needs it.
        auto& bubble = Child(mask, "Bubble");
        auto& label = bubble.AddComponent<platform::Text>();
        auto& arrow = Child(mask, "Arrow");
        auto& highlight = mask.AddComponent<TutorialHighlight>();
        highlight.bubble = bubble.GetComponent<platform::RectTransform>();
        highlight.arrow = arrow.GetComponent<platform::RectTransform>();
        highlight.text = &label;
        return highlight;
    }
    // The rect transform added here is what MaskWithHint later fetches with GetComponent.
    platform::GameObject& Child(platform::GameObject& parent, const char* name) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.GetTransform().SetParent(&parent.GetTransform(), false);
        go.AddComponent<platform::RectTransform>();
        return go;
    }
    // Looks at direct children of the mask only and returns null when none has the name. The tests
    // dereference the result at once, so MaskWithHint has to run first.
    platform::GameObject* Part(const char* name) {
        for (platform::Transform* child : mask.GetTransform().Children())
            if (child->GetGameObject().Name() == name) return &child->GetGameObject();
        return nullptr;
    }
    platform::GameObject& rootCanvas = platform::GameObject::Create("HudCanvas");
    platform::GameObject& mask = platform::GameObject::Create("Mask");
};

TEST_F(TutorialHighlightTest, TheHoleSitsOnTheControlWhateverItsPivot) {
    auto& highlight = mask.AddComponent<TutorialHighlight>();
    struct Case {
        Vector2 pivot;
        Vector2 center;  // of the control's rectangle, in the mask's space
    };
    // Pivot (0, 0) puts the lower left corner at (200, -50), so the middle is (200 + 50, -50 + 20)
    // = (250, -30). Pivot (1, 1) puts the upper right corner there, giving (150, -70).
    const Case cases[] = {{{0.5f, 0.5f}, {200, -50}}, {{0, 0}, {250, -30}}, {{1, 1}, {150, -70}}};
    for (const Case& c : cases) {
        platform::RectTransform& control = Control(rootCanvas, c.pivot);
        // One highlight serves all the cases, so each call has to overwrite the centre left by the
        // case before it.
        highlight.HighlightTarget(control);
        const Vector4 center = highlight.MaskMaterial().GetVector(TutorialHighlight::kCenter);
        EXPECT_NEAR(center.x, c.center.x, 1e-3f) << c.pivot.x;
        EXPECT_NEAR(center.y, c.center.y, 1e-3f) << c.pivot.x;
        EXPECT_EQ(center.z, 0.0f);
        EXPECT_EQ(center.w, 0.0f);
        // The mask takes half extents: 100 / 2 = 50 and 40 / 2 = 20. They must not change with the
        // pivot.
        EXPECT_FLOAT_EQ(highlight.MaskMaterial().GetFloat(TutorialHighlight::kSemiX), 50.0f);
        EXPECT_FLOAT_EQ(highlight.MaskMaterial().GetFloat(TutorialHighlight::kSemiY), 20.0f);
        platform::Destroy(control.GetGameObject());
    }
}

TEST_F(TutorialHighlightTest, AHintPlacesItsBubbleAndArrowAndTheZeroHintClosesTheHole) {
    TutorialHighlight& highlight = MaskWithHint();
    platform::GameObject& bubble = *Part("Bubble");
    platform::GameObject& arrow = *Part("Arrow");
    auto& bubbleRect = *bubble.GetComponent<platform::RectTransform>();
    auto& label = *bubble.GetComponent<platform::Text>();

    // The first group is the hole as centre x, centre y and the two half extents, used as given
    // and not halved again. The second is the bubble's position and pivot, then the arrow's
    // position and angle in degrees.
    highlight.ShowHint({306, -73, 70, 70}, {{224, -160}, {1, 0}, {237, -73.5f}, 90}, "Press to search");
    EXPECT_EQ(highlight.MaskMaterial().GetVector(TutorialHighlight::kCenter), Vector4(306, -73, 0, 0));
    EXPECT_EQ(highlight.MaskMaterial().GetFloat(TutorialHighlight::kSemiX), 70.0f);
    EXPECT_EQ(bubbleRect.pivot, Vector2(1, 0));
    EXPECT_EQ(bubble.GetTransform().LocalPosition(), platform::Vector3(224, -160, 0));
    EXPECT_EQ(arrow.GetTransform().LocalPosition(), platform::Vector3(237, -73.5f, 0));
    EXPECT_NEAR(arrow.GetTransform().LocalRotation().EulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(label.text, "Press to search");

    // This follows a full hint on the same highlight, so the zeros and the empty text below prove
    // that the old values are overwritten. Half extents of zero leave no hole.
    highlight.ShowHint({}, {}, "");
    EXPECT_EQ(highlight.MaskMaterial().GetVector(TutorialHighlight::kCenter), Vector4(0, 0, 0, 0));
    EXPECT_EQ(highlight.MaskMaterial().GetFloat(TutorialHighlight::kSemiX), 0.0f);
    EXPECT_EQ(highlight.MaskMaterial().GetFloat(TutorialHighlight::kSemiY), 0.0f);
    EXPECT_EQ(label.text, "");
}

TEST_F(TutorialHighlightTest, AHintOnATargetHolesItAndPlacesTheLocalisedBubble) {
    TutorialHighlight& highlight = MaskWithHint();
    platform::GameObject& bubble = *Part("Bubble");
    platform::GameObject& arrow = *Part("Arrow");
    auto& label = *bubble.GetComponent<platform::Text>();
    // The frame is a child of the bubble, so the two rects can be told apart: the position goes to
    // the bubble, while the pivot goes to the frame through targetBubble.
    platform::GameObject& frame = platform::GameObject::Create("BubbleFrame");
    frame.GetTransform().SetParent(&bubble.GetTransform(), false);
    auto& frameRect = frame.AddComponent<platform::RectTransform>();
    highlight.targetBubble = &frameRect;

    game::TutorialBubbleArgs args;
    args.TextPosition = {-280, 70};
    args.TextPanelPivot = {0.5f, -0.5f};
    args.ArrowPosition = {-80, 80};
    args.ArrowAngle = 180;
    args.TextKey = "Tutorial_new/Tutorial_Mini_Map";
    // The hole comes from the control's own size here, not from numbers in the hint as with
    // ShowHint.
    highlight.ShowOnTarget(Control(rootCanvas, {0, 0}), args);
    EXPECT_FLOAT_EQ(highlight.MaskMaterial().GetFloat(TutorialHighlight::kSemiX), 50.0f);
    EXPECT_FLOAT_EQ(highlight.MaskMaterial().GetFloat(TutorialHighlight::kSemiY), 20.0f);
    EXPECT_EQ(frameRect.pivot, Vector2(0.5f, -0.5f)) << "the target form sets the inner bubble's pivot";
    EXPECT_EQ(bubble.GetTransform().LocalPosition(), platform::Vector3(-280, 70, 0));
    EXPECT_EQ(arrow.GetTransform().LocalPosition(), platform::Vector3(-80, 80, 0));
    // 180 and -180 degrees are the same rotation, so only the size of the angle read back is
    // compared.
    EXPECT_NEAR(std::abs(arrow.GetTransform().LocalRotation().EulerAngles().z), 180.0f, 1e-3f);
    // The expected text is looked up rather than written out, so the check holds in whatever
    // language is active.
    EXPECT_EQ(label.text, platform::LocalizationManager::GetTranslation("Tutorial_new/Tutorial_Mini_Map"));

    // The bubble and the arrow go and come back with the mask.
    highlight.SetEnabled(false);
    // ActiveSelf is the object's own flag. It shows that disabling the highlight component
    // switches its two parts off, though the mask object itself stays active.
    EXPECT_FALSE(bubble.ActiveSelf());
    EXPECT_FALSE(arrow.ActiveSelf());
    highlight.SetEnabled(true);
    EXPECT_TRUE(bubble.ActiveSelf());
    EXPECT_TRUE(arrow.ActiveSelf());
}

TEST_F(TutorialHighlightTest, TheWindowDrawsAboveTheCanvasThatDrawsTheControlAndCountsOnce) {
    // A control under a nested canvas that sorts itself, and one under a
    // nested canvas that does not (the root then draws it).
    struct Case {
        bool nestedOverrides;
        int expectedOrder;
    };
    // With its own sorting the panel draws the control at order 10, so the window goes to 11.
    // Without it the root canvas draws the control at 3, so the window goes to 4.
    for (const Case c : {Case{true, 11}, Case{false, 4}}) {
        platform::GameObject& nested = platform::GameObject::Create("Panel");
        nested.GetTransform().SetParent(&rootCanvas.GetTransform(), false);
        nested.AddComponent<platform::RectTransform>().sizeDelta = Vector2(1280, 720);
        auto& panelCanvas = nested.AddComponent<platform::Canvas>();
        panelCanvas.overrideSorting = c.nestedOverrides;
        // Set in both cases on purpose: when overrideSorting is false this 10 must be ignored.
        panelCanvas.sortingOrder = 10;
        platform::RectTransform& control = Control(nested, {0.5f, 0.5f});

        platform::GameObject& windowObject = platform::GameObject::Create("HighlightWindow");
        windowObject.GetTransform().SetParent(&rootCanvas.GetTransform(), false);
        windowObject.AddComponent<platform::RectTransform>();
        auto& windowCanvas = windowObject.AddComponent<platform::Canvas>();
        platform::GameObject& shown = platform::GameObject::Create("Root");
        shown.GetTransform().SetParent(&windowObject.GetTransform(), false);
        // Starts hidden, so the active check after Show can only pass if Show turned it on.
        shown.SetActive(false);
        auto& window = windowObject.AddComponent<TutorialHighlightWindow>();
        window.root = &shown;
        window.canvas = &windowCanvas;

        // The count is static and shared beyond this window, so the checks compare with the value
        // found here rather than with zero.
        const int before = game::hud::GlobalMiniTutorialController::OpenHighlights();
        window.Show(control, 90);
        // Showing an open window again must not count a second highlight, because one effective
        // Close takes only one away.
        window.Show(control, 90);
        EXPECT_EQ(game::hud::GlobalMiniTutorialController::OpenHighlights(), before + 1) << "a window is one highlight";
        // The window's canvas is nested under the root too, so its sorting order takes effect only
        // with this flag set.
        EXPECT_TRUE(windowCanvas.overrideSorting);
        EXPECT_EQ(windowCanvas.sortingOrder, c.expectedOrder);
        EXPECT_TRUE(shown.ActiveSelf());
        EXPECT_FLOAT_EQ(window.MaskMaterial().GetFloat(TutorialHighlight::kSemiX), 50.0f);
        EXPECT_FLOAT_EQ(window.MaskMaterial().GetFloat(TutorialHighlight::kSemiY), 20.0f);
        window.Close();
        window.Close();
        EXPECT_EQ(game::hud::GlobalMiniTutorialController::OpenHighlights(), before) << "closing twice counts one";
        EXPECT_FALSE(shown.ActiveSelf());
        platform::Destroy(windowObject);
        platform::Destroy(nested);
    }
}

} // namespace
} // namespace hudtest
