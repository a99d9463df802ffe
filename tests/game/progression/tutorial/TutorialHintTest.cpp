// Reference markers and hints: which marker a key names, a marker that changes
// its key, the hint's layout at the arrow's three turns, and the pool of hints
// (reused for the same tutorial, never a destroyed one).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/progression/tutorial/TutorialUIController.h"
#include "game/progression/tutorial/TutorialView.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "tests/game/progression/tutorial/TutorialWorld.h"
#include "ui/general/ReferenceConstants.h"

namespace tutorialtest {
namespace {

using game::general::ReferenceConstants;
using game::general::ReferenceConstantsExtensions;
using game::general::ReferenceUIComponent;
using game::tutorial::TutorialView;

// Checks how a hint finds its target and where it sits on it. The marker tests put UI objects
// under keys and read back what the reference controller resolves, or what the recorder heard as
// shows and hides. The hint tests build a template by hand, check where SetData places its parts,
// and then let a UI controller hand out hints while events show and hide one tutorial. Where an
// object is destroyed, a Step follows before the result is read, and a marker change is followed
// by Reevaluate before the recorder is asked.
class ReferenceMarkerTest : public TutorialWorld {
protected:
    // Empty tables are enough for the key tests, which need just the reference controller that
    // StartTutorial makes. The test that needs rows destroys this object and starts again.
    void SetUp() override { StartTutorial({}, {}); }
};

TEST_F(ReferenceMarkerTest, KeysComeFromTheFixedKeyFirst) {
    EXPECT_EQ(ReferenceConstantsExtensions::ToKey(ReferenceConstants::None), "");
    EXPECT_EQ(ReferenceConstantsExtensions::ToKey(ReferenceConstants::HUDMovementStick), "HUD/MovementStick");
    EXPECT_EQ(ReferenceConstantsExtensions::ToKey(ReferenceConstants::FirstRewardButton), "DailyQuests/FirstRewardButton");
    // A number without a key gives an empty optional, unlike None above, which gives a present but
    // empty string.
    EXPECT_FALSE(ReferenceConstantsExtensions::ToKey(static_cast<ReferenceConstants>(25)).has_value());

    ReferenceUIComponent& marker = Marker("Custom");
    EXPECT_EQ(marker.Key(), "Custom") << "None uses the string key";
    EXPECT_TRUE(references->IsAvailable("Custom"));
    marker.SetKey(ReferenceConstants::Mail);
    EXPECT_EQ(marker.Key(), "Mail");
    // Setting a fixed key clears the string key, so the old "Custom" is not kept in the field.
    EXPECT_TRUE(marker.key.empty());
    marker.SetKey(std::string("Ignored"));
    EXPECT_EQ(marker.Key(), "Mail") << "the fixed key wins over a string key";

    // A marker with an empty key can exist, but it is not registered, so "" does not resolve to
    // it.
    ReferenceUIComponent& empty = Marker("");
    EXPECT_EQ(empty.Key(), "");
    EXPECT_FALSE(references->IsAvailable(""));
}

TEST_F(ReferenceMarkerTest, TheLastMarkerOfAKeyWinsAndAChangedKeyIsLeft) {
    ReferenceUIComponent& first = Marker("K", "First");
    ReferenceUIComponent& second = Marker("K", "Second");
    // Addresses are compared, so this must be the second marker's own rect and not one of equal
    // size.
    EXPECT_EQ(&references->GetRect("K"), second.Rect());
    // A marker that goes may remove the entry only while the entry is its own. Removal by key
    // alone would take K away from the second marker.
    first.GetGameObject().SetActive(false);
    EXPECT_TRUE(references->IsAvailable("K")) << "hiding the first does not remove the second";
    EXPECT_EQ(&references->GetRect("K"), second.Rect());

    // K has no active marker after this, since the first one is switched off, so the lookup must
    // fail rather than fall back to it.
    second.SetKeyById("Other");
    EXPECT_FALSE(references->IsAvailable("K")) << "the old key leaves with its marker";
    EXPECT_TRUE(references->IsAvailable("Other"));

    platform::Destroy(second.GetGameObject());
    Step();
    EXPECT_FALSE(references->IsAvailable("Other"));
    // GetRect throws for an unknown key; IsAvailable is the way to ask without an exception.
    EXPECT_THROW(references->GetRect("Other"), platform::KeyNotFoundError);
}

TEST_F(ReferenceMarkerTest, AShownHintIsHiddenWhenItsMarkerGoesOrChangesKey) {
    // SetUp has already built a "Tutorial" object with empty tables. It has to be gone before the
    // second one starts, or two sets of controllers would be alive at once.
    platform::Destroy(*platform::GameObject::Find("Tutorial"));
    Step();
    StartTutorial({Trigger("go", "go", "1"), Trigger("done", "done", "1")},
                  {Tutorial("a", "K", "go", "done")});
    ReferenceUIComponent& marker = Marker("K");
    Fire("go", "1");
    EXPECT_EQ(Take(), std::vector<std::string>{"show a"});
    marker.SetKeyById("Moved");
    Reevaluate();
    EXPECT_EQ(Take(), std::vector<std::string>{"hide a"});
    // No second "go" is fired. The tutorial is still started after the hide, so a new marker under
    // K is enough to show it again.
    ReferenceUIComponent& again = Marker("K", "NewTarget");
    Reevaluate();
    EXPECT_EQ(Take(), std::vector<std::string>{"show a"});
    platform::Destroy(again.GetGameObject());
    Step();
    // The recorder is not emptied between the destroy and this marker, so the next Take must hold
    // the hide for the lost target and then the show for the new one.
    Marker("K", "ThirdTarget");
    Reevaluate();
    EXPECT_EQ(Take(), (std::vector<std::string>{"hide a", "show a"})) << "shown again on the marker that took the key";
}

// A hint template like the shipped one: arrow 40x20 and a message box.
class HintFixture : public TutorialWorld {
protected:
    // Returns a switched-off hint with its root, arrow, box and text wired by hand. The layout
    // test calls SetData on it directly, while the pool test uses it as the controller's
    // prototype.
    TutorialView& MakeTemplate(platform::GameObject& parent) {
        auto& hint = platform::GameObject::Create("Hint");
        hint.GetTransform().SetParent(&parent.GetTransform(), false);
        hint.SetActive(false);
        hint.AddComponent<platform::RectTransform>();
        auto& arrowObject = platform::GameObject::Create("Arrow");
        arrowObject.GetTransform().SetParent(&hint.GetTransform(), false);
        auto& arrow = arrowObject.AddComponent<platform::RectTransform>();
        // Unequal sides show which one the layout adds: 20 at the turns 0 and 180, 40 at 90.
        arrow.sizeDelta = platform::Vector2(40, 20);
        auto& boxObject = platform::GameObject::Create("Box");
        boxObject.GetTransform().SetParent(&hint.GetTransform(), false);
        auto& box = boxObject.AddComponent<platform::RectTransform>();
        auto& text = boxObject.AddComponent<platform::Localize>();
        auto& view = hint.AddComponent<TutorialView>();
        view.root = &hint;
        view.arrow = &arrow;
        view.messageBox = &box;
        view.messageText = &text;
        view.anchoredPosition = platform::Vector2(5, 6);
        return view;
    }
};

bool Near(platform::Vector2 a, platform::Vector2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// At 180 the offsets apply as given, at 0 both axes are negated, and at 90 (x, y) becomes (y, -x).
// The arrow is then pushed out by its own size: (3, 4) gives (3, 24) at 180, (-3, -24) at 0 and
// (44, -3) at 90. The message offset is turned alike but gets no push, so (10, 0) gives (0, -10)
// at 90.
TEST_F(HintFixture, TheLayoutFollowsTheArrowsTurn) {
    struct Case {
        float rotation;
        // Shared by the arrow and the box. It lies on the edge nearest the target: the top edge
        // when the arrow is below, the left edge when it is to the right, the bottom edge when it
        // is above.
        platform::Vector2 pivot;
        platform::Vector2 arrowAt;
        platform::Vector2 boxAt;
    };
    // Offsets: arrow (3, 4), message (10, 0); arrow 40 x 20.
    const Case cases[] = {
        {0, {0.5f, 1}, {-3, -4 - 20}, {-10, 0}},
        {90, {0, 0.5f}, {4 + 40, -3}, {0, -10}},
        {180, {0.5f, 0}, {3, 4 + 20}, {10, 0}},
    };
    auto& holder = platform::GameObject::Create("Holder");
    TutorialView& view = MakeTemplate(holder);
    ReferenceUIComponent& target = Marker("K");
    // One view takes the three cases in turn, so each SetData must replace the pivots and
    // positions left by the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        game::tutorial::TutorialViewData data;
        data.Id = "a";
        data.TargetRect = target.Rect();
        data.Message = "Tutorial/OpenBag";
        data.ArrowOffset = platform::Vector2(3, 4);
        data.ArrowRotation = c.rotation;
        data.MessageOffset = platform::Vector2(10, 0);
        view.SetData(data);
        EXPECT_TRUE(Near(view.arrow->pivot, c.pivot)) << view.arrow->pivot.x << "," << view.arrow->pivot.y;
        EXPECT_TRUE(Near(view.messageBox->pivot, c.pivot));
        EXPECT_TRUE(Near(view.arrow->AnchoredPosition(), c.arrowAt))
            << view.arrow->AnchoredPosition().x << "," << view.arrow->AnchoredPosition().y;
        EXPECT_TRUE(Near(view.messageBox->AnchoredPosition(), c.boxAt))
            << view.messageBox->AnchoredPosition().x << "," << view.messageBox->AnchoredPosition().y;
        EXPECT_EQ(view.GetTransform().Parent(), &target.GetTransform()) << "the hint follows its target";
        // The hint itself stays at the template's value in each case; the offsets move just the
        // arrow and the box inside it.
        EXPECT_TRUE(Near(view.RectTransform()->AnchoredPosition(), platform::Vector2(5, 6)));
        EXPECT_EQ(view.messageText->GetTerm(), "Tutorial/OpenBag");
    }
    game::tutorial::TutorialViewData empty = view.Data();
    empty.Message.clear();
    view.SetData(empty);
    EXPECT_EQ(view.messageText->GetTerm(), "Tutorial/OpenBag") << "an empty term keeps the text";
}

TEST_F(HintFixture, HintsArePooledReusedAndNeverHandedOutDestroyed) {
    // The show condition "ok" holds for any value but "no", and also before the first "ok" event,
    // so the test hides with "no" and shows with "yes". "never" is not fired, so the tutorial
    // stays started throughout.
    StartTutorial({Trigger("go", "go", "1"), Trigger("ok", "ok", "no", "!="), Trigger("never", "never", "1")},
                  {Tutorial("a", "K", "go", "never", "ok")});
    auto& canvas = platform::GameObject::Create("Canvas");
    canvas.SetActive(false);
    canvas.AddComponent<platform::RectTransform>();
    auto& ui = canvas.AddComponent<game::tutorial::TutorialUIController>();
    ui.prototype = &MakeTemplate(canvas);
    // The canvas is switched on after the prototype is set, and the Step gives the controller a
    // frame before the first show.
    canvas.SetActive(true);
    Step();

    ReferenceUIComponent& target = Marker("K");
    Fire("go", "1");
    TutorialView* hint = ui.HintOf("a");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->GetTransform().Parent(), &target.GetTransform());
    // Called by hand to repeat a show with no hide between. A second hint here would leave the
    // first on screen with nothing tracking it.
    ui.OnTutorialShown("a");
    EXPECT_EQ(ui.HintOf("a"), hint) << "showing again reuses the hint";

    Fire("ok", "no");
    EXPECT_EQ(ui.HintOf("a"), nullptr);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    // Moving the hint off the target matters for the pool: an idle hint left under the button
    // would be destroyed with it.
    EXPECT_EQ(hint->GetTransform().Parent(), &canvas.GetTransform()) << "back under the panel";
    EXPECT_EQ(ui.IdleHints(), 1u);
    ui.OnTutorialHidden("unknown");
    EXPECT_EQ(ui.IdleHints(), 1u) << "hiding an id without a hint only forgets it";

    Fire("ok", "yes");
    EXPECT_EQ(ui.HintOf("a"), hint) << "the pooled hint comes back";
    // The target goes with its hint; the next show takes a fresh one.
    platform::Destroy(target.GetGameObject());
    Step();
    EXPECT_EQ(ui.HintOf("a"), nullptr);
    ReferenceUIComponent& next = Marker("K", "NextTarget");
    Reevaluate();
    // From here the old hint pointer must not be followed, as its object went with the target. The
    // test therefore looks at the new hint's parent and does not compare it with the old one.
    TutorialView* fresh = ui.HintOf("a");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetTransform().Parent(), &next.GetTransform());
}

}  // namespace
}  // namespace tutorialtest
