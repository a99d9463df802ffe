// The back button's closer over scene popups: the highest priority closes
// (all popups that share it), nothing open asks to quit and shows the exit
// dialog, whose Exit publishes the exit event and quits at the end of the
// frame; the nested canvas order, the system message label and the tutorial
// press reporter.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "framework/events/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/back/ApplicationExitEvent.h"
#include "screens/hud/back/BackPressCloser.h"
#include "screens/hud/back/ClosablePopup.h"
#include "screens/hud/back/ExitConfirmPopup.h"
#include "screens/hud/back/NestedCanvasOrder.h"
#include "screens/hud/back/SystemMessageLabel.h"
#include "tests/framework/FrameworkWorld.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/TutorialTargetMarker.h"
#include "ui/general/UiPressReporter.h"

namespace hudtest {
namespace {

using game::hud::BackPressCloser;
using game::hud::ClosablePopup;

// What the bus delivered, in order.
class HeardEvents : public platform::Object {
    HF_TYPE_BODY(HeardEvents)
public:
    std::vector<std::string> seen;
    std::vector<bool> quits;
    // Quit requests come through the closer's own callback and not the bus, so they have a list of
    // their own.
    void OnQuit(bool asked) { quits.push_back(asked); }
    void OnExit(const game::hud::ApplicationExitEvent&) { seen.push_back("exit"); }
    void OnPair(const game::events::TriggerPair& pair) {
        // Joins the pair as name=value, so one string comparison checks both halves.
        seen.push_back(pair.TriggerName() + "=" + pair.TriggerValue());
    }
};
HF_TYPE(HeardEvents, "Tests.Hud.HeardEvents", HF_BASES(platform::Object), .module = "Tests")

class BackPressTest : public frameworktest::FrameworkWorld {
protected:
    // Puts each popup on an object of its own, so one can be closed or destroyed without touching
    // the others.
    ClosablePopup& Popup(const std::string& name, int priority) {
        auto& popup = platform::GameObject::Create(name).AddComponent<ClosablePopup>();
        popup.priority = priority;
        return popup;
    }
    HeardEvents heard;
    // A second name for the list inside heard, so it has to be declared after it.
    std::vector<bool>& quits = heard.quits;
};

TEST_F(BackPressTest, TheHighestPriorityClosesFirstAndNothingOpenAsksToQuit) {
    auto& closer = platform::GameObject::Create("Closer").AddComponent<BackPressCloser>();
    closer.AddQuitRequested({&heard, &HeardEvents::OnQuit});
    // openAfter follows priorities index by index. For {2, 2, 1} one press closes both popups at 2
    // and leaves the one at 1 open, giving {false, false, true}, and no quit is asked.
    const struct {
        const char* name;
        std::vector<int> priorities;
        std::vector<bool> openAfter;
        bool quit;
    } cases[] = {
        {"1 and 2", {1, 2}, {true, false}, false},
        {"two at 2", {2, 2, 1}, {false, false, true}, false},
        {"none", {}, {}, true},
        {"closed ones do not count", {-1}, {false}, true},  // -1: made closed
    };
    for (const auto& c : cases) {
        // The listener is shared by the cases, so an earlier quit request must not be counted
        // again.
        quits.clear();
        std::vector<ClosablePopup*> popups;
        for (int priority : c.priorities) {
            popups.push_back(&Popup("Popup" + std::to_string(priority), priority));
            if (priority < 0) popups.back()->GetGameObject().SetActive(false);
        }
        // The press is expected to report true in each case, whether it closed a popup or asked to
        // quit.
        EXPECT_TRUE(closer.OnBackPress()) << c.name;
        for (std::size_t i = 0; i < popups.size(); ++i) EXPECT_EQ(popups[i]->IsOpen(), c.openAfter[i]) << c.name << " " << i;
        EXPECT_EQ(quits, c.quit ? std::vector<bool>{true} : std::vector<bool>{}) << c.name;
        // Destroyed at once, because no frame runs between cases and a popup left open would take
        // the next case's press.
        for (ClosablePopup* popup : popups) platform::DestroyImmediate(popup->GetGameObject());
    }
}

// The dialog is opened twice: Cancel closes it first, which shows that it can be asked for again,
// and only then is Exit pressed.
TEST_F(BackPressTest, TheExitDialogOpensOnAQuitRequestAndExitQuitsAtTheFrameEnd) {
    StartCore();
    std::vector<std::string>& seen = heard.seen;
    Bus().Subscribe<game::hud::ApplicationExitEvent>(&heard, &HeardEvents::OnExit);
    platform::GameObject& root = platform::GameObject::Create("ExitPopup");
    // Kept inactive until the dialog and both buttons are assigned, so the popup starts with its
    // references in place.
    root.SetActive(false);
    platform::GameObject& dialog = platform::GameObject::Create("Dialog");
    dialog.GetTransform().SetParent(&root.GetTransform(), false);
    auto& cancel = platform::GameObject::Create("Cancel").AddComponent<platform::Button>();
    cancel.GetGameObject().GetTransform().SetParent(&dialog.GetTransform(), false);
    auto& exit = platform::GameObject::Create("Exit").AddComponent<platform::Button>();
    exit.GetGameObject().GetTransform().SetParent(&dialog.GetTransform(), false);
    auto& popup = root.AddComponent<game::hud::ExitConfirmPopup>();
    popup.dialog = &dialog;
    popup.cancelButton = &cancel;
    popup.exitButton = &exit;
    root.SetActive(true);
    ASSERT_NE(popup.Controller.Get(), nullptr) << "a closer was added beside the dialog";
    EXPECT_FALSE(popup.Shown());

    // With no other popup open, a back press becomes a quit request, and that request is what
    // opens the dialog.
    popup.Controller->OnBackPress();
    EXPECT_TRUE(popup.Shown());
    cancel.onClick.Invoke();
    EXPECT_FALSE(popup.Shown());
    popup.Controller->OnBackPress();
    ASSERT_TRUE(popup.Shown());

    // The click arrives inside a frame: the engine quits once the frame is over.
    engine.AddPhaseHook(platform::EnginePhase::Input, [&exit, &seen, this] {
        // The hook would run in each later frame as well; once something has been recorded or the
        // engine has quit, it does nothing, so Exit is pressed once.
        if (!seen.empty() || engine.HasQuit()) return;
        exit.onClick.Invoke();
        // Asks about quitting straight after the click, still inside the frame, and records the
        // answer in the same list as the exit event.
        seen.push_back(engine.HasQuit() ? "quit in the handler" : "frame goes on");
    });
    Step();
    // The order shows that the event was delivered during the click itself, before the handler
    // returned, and that the frame was allowed to go on. The engine reports that it has quit only
    // after the step.
    EXPECT_EQ(seen, (std::vector<std::string>{"exit", "frame goes on"}));
    EXPECT_TRUE(engine.HasQuit());
}

// A nested canvas takes its parent's order plus its own offset: 5 + 2 = 7 under the first parent
// and 9 + 2 = 11 under the second.
TEST_F(BackPressTest, ANestedCanvasDrawsAboveItsParentAlsoAfterReparenting) {
    platform::GameObject& outer = platform::GameObject::Create("Outer");
    outer.AddComponent<platform::RectTransform>();
    outer.AddComponent<platform::Canvas>().sortingOrder = 5;
    platform::GameObject& other = platform::GameObject::Create("Other");
    other.AddComponent<platform::RectTransform>();
    other.AddComponent<platform::Canvas>().sortingOrder = 9;
    platform::GameObject& nested = platform::GameObject::Create("Nested");
    // Held inactive until the offset is set, so the order is first worked out with 2.
    nested.SetActive(false);
    nested.GetTransform().SetParent(&outer.GetTransform(), false);
    nested.AddComponent<platform::RectTransform>();
    auto& canvas = nested.AddComponent<platform::Canvas>();
    nested.AddComponent<game::hud::NestedCanvasOrder>().orderOffset = 2;
    nested.SetActive(true);
    EXPECT_EQ(canvas.sortingOrder, 7);
    nested.GetTransform().SetParent(&other.GetTransform(), false);
    // Read directly after the parent changes with no frame in between, so the new order has to be
    // applied as part of the move.
    EXPECT_EQ(canvas.sortingOrder, 11);
}

// The message is put behind the group's name to form the term, and an empty message falls back to
// Default.
TEST_F(BackPressTest, SystemMessagesAreTermsOfTheSystemGroup) {
    platform::GameObject& go = platform::GameObject::Create("SystemMessage");
    go.AddComponent<platform::Text>();
    auto& text = go.AddComponent<platform::Localize>();
    auto& label = go.AddComponent<game::hud::SystemMessageLabel>();
    label.labels.push_back(&text);
    // Adding the component is enough to make it the shared instance; no frame is run first.
    ASSERT_EQ(game::hud::SystemMessageLabel::Instance(), &label);
    const struct {
        const char* message;
        const char* term;
    } cases[] = {{"", "System/Default"}, {"NoInternet", "System/NoInternet"}, {"Missing", "System/Missing"}};
    for (const auto& c : cases) {
        label.SetMessage(c.message);
        EXPECT_EQ(text.GetTerm(), c.term);
    }
    label.SetMessage("NoInternet");
    // Goes one step past the term and checks the text a player would read, so the entry has to
    // exist in the localization data too.
    EXPECT_EQ(text.Text(), "No internet connection");
}

// The key travels from the marker to the reporter and then, on a press, to the bus as the value of
// ui_element_pressed.
TEST_F(BackPressTest, APressOnAMarkedControlTellsTheTutorialItsKey) {
    StartCore();
    std::vector<std::string>& pairs = heard.seen;
    Bus().Subscribe<game::events::TriggerPair>(&heard, &HeardEvents::OnPair);
    platform::GameObject& button = platform::GameObject::Create("FirstTask");
    // The marker gets its key before the reporter is added, and the reporter already holds that
    // key when it is read below.
    button.AddComponent<game::general::TutorialTargetMarker>().SetKeyById("FirstTaskButton");
    auto& reporter = button.AddComponent<game::general::TutorialPressReporter>();
    EXPECT_EQ(reporter.key, "FirstTaskButton");
    platform::PointerEventData press;
    reporter.OnPointerDown(press);
    // A second identical press has to be reported again: repeats are not merged, so the list holds
    // two equal entries.
    reporter.OnPointerDown(press);
    EXPECT_EQ(pairs, (std::vector<std::string>{"ui_element_pressed=FirstTaskButton", "ui_element_pressed=FirstTaskButton"}));
    // Checked when the test is compiled: both names have to mean one type, so turning either into
    // a class of its own stops the build here.
    static_assert(std::is_same_v<game::general::UiPressReporter, game::general::TutorialPressReporter>);
}

}  // namespace
}  // namespace hudtest
