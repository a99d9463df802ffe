/*
 * Drives windows, pages and the registrar through shows and hides, and checks that a window's
 * visibility, its registered name and its place on top of both input limits change together. The
 * fixture creates the registrar and an event log first; a test then builds its windows and usually
 * steps a frame so that they start and hide themselves, before it acts on them. Shows and hides
 * reach the log over the bus, so a test can compare the events published with the state it reads
 * from the windows. The input limits are read through static calls on InputManager, so a limit
 * left by one window would show in the checks of the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManagerInventoryController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "tests/framework/FrameworkWorld.h"
#include "ui/general/InputManager.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/WindowRegistrar.h"

namespace game::windows {
namespace {

using general::InputManager;

// Notes the windows opened and closed on the bus.
class WindowEvents : public platform::Behaviour {
    HF_TYPE_BODY(WindowEvents)
public:
    // Kept in order of arrival, so a single comparison with a list checks the order, the number
    // and the absence of events.
    std::vector<std::string> seen;
    void Opened(const WindowOpenedEvent& e) { seen.push_back("open " + e.WindowId); }
    void Closed(const WindowEvent& e) { seen.push_back("close " + e.WindowId); }
};
HF_TYPE(WindowEvents, "Tests.Game.Ui.WindowEvents", HF_BASES(platform::Behaviour))

class UIWindowTest : public frameworktest::FrameworkWorld {
protected:
    // Both components exist before a test makes its windows. Components start in creation order,
    // so the registrar starts ahead of the windows that give it their names.
    UIWindowTest() {
        StartCore();
        registrar = &platform::GameObject::Create("Registrar").AddComponent<WindowRegistrar>();
        events = &platform::GameObject::Create("Events").AddComponent<WindowEvents>();
        Bus().Subscribe<WindowOpenedEvent>(events, &WindowEvents::Opened);
        Bus().Subscribe<WindowEvent>(events, &WindowEvents::Closed);
    }

    // A window (or page) with one content child, limiting both kinds of input.
    template <class T = UIWindow>
    T& MakeWindow(const std::string& name, platform::GameObject* parent = nullptr) {
        platform::GameObject& go = platform::GameObject::Create(name);
        if (parent) go.GetTransform().SetParent(&parent->GetTransform(), false);
        // Created before other children can be added, so the content is child 0, the one
        // ContentActive reads.
        platform::GameObject::Create(name + "Content").GetTransform().SetParent(&go.GetTransform(), false);
        // The object stays inactive while the component is added and filled in, so activation
        // already finds the name and both limits set.
        go.SetActive(false);
        T& window = go.AddComponent<T>();
        window.windowName = name;
        window.limitUIInput = true;
        window.blockPlayerInput = true;
        go.SetActive(true);
        return window;
    }

    // Name registered and both input limits on exactly while visible.
    void ExpectHeld(UIWindow& window, bool held) {
        // The limits are compared with the top entry only. For held = true the window must
        // therefore be the topmost one that limits input, and a window with its limits off cannot
        // pass; for held = false another window may be on top.
        EXPECT_EQ(window.IsVisible(), held);
        EXPECT_EQ(registrar->IsRegistered(window.windowName), held) << window.windowName;
        platform::GameObject* go = &window.GetGameObject();
        EXPECT_EQ(InputManager::TopUiInputLimit() == go, held);
        EXPECT_EQ(InputManager::TopPlayerInputLimit() == go, held);
    }

    // ActiveSelf is the child's own flag, so the result does not depend on whether the window's
    // object is active.
    static bool ContentActive(UIWindow& window) {
        return window.GetGameObject().GetTransform().GetChild(0)->GetGameObject().ActiveSelf();
    }

    WindowRegistrar* registrar = nullptr;
    WindowEvents* events = nullptr;
};

// Every path gets a fresh parent and child, since a path may leave the parent open, hidden or
// without its child.
TEST_F(UIWindowTest, NameAndInputLimitsGoWhicheverPathHidesTheWindow) {
    struct Case {
        const char* path;
        std::function<void(UIWindowTest&, UIWindow& window, UIWindow& parent)> hide;
    };
    // At 1/60 s a frame, Hide(0.05f) falls due after 3 frames; the ten steps cover about 0.17 s.
    const Case cases[] = {
        {"animated hide", [](UIWindowTest&, UIWindow& w, UIWindow&) { w.Hide(); }},
        {"Hide(0)", [](UIWindowTest&, UIWindow& w, UIWindow&) { w.Hide(0); }},
        {"delayed hide", [this](UIWindowTest&, UIWindow& w, UIWindow&) { w.Hide(0.05f); Step(10); }},
        {"instant hide after a scene load",
         [](UIWindowTest&, UIWindow&, UIWindow&) {
             // The event is raised by hand with the active scene, so no objects are unloaded and
             // the hide can only come from the windows' reaction to it.
             platform::SceneManager::sceneLoaded().Invoke(platform::SceneManager::GetActiveScene(),
                                                          platform::LoadSceneMode::Single);
         }},
        {"hide-all", [](UIWindowTest&, UIWindow&, UIWindow&) { UIWindow::HideAll(); }},
        {"hidden parent", [](UIWindowTest&, UIWindow&, UIWindow& p) { p.Hide(); }},
        {"destruction", [](UIWindowTest&, UIWindow& w, UIWindow&) { platform::DestroyImmediate(w.GetGameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        UIWindow& parent = MakeWindow("Parent");
        // With the parent limiting nothing, the child's object is the only entry to expect: on top
        // while shown, and no entry at all afterwards.
        parent.limitUIInput = parent.blockPlayerInput = false;
        UIWindow& window = MakeWindow("Bag", &parent.GetGameObject());
        Step();  // first frame: the parent hides instantly, which turns the child off before it starts
        parent.Show();
        Step();  // the child starts: hooked to the parent, hidden instantly
        window.Show();
        ExpectHeld(window, true);
        // Copied because the destruction case leaves `window` referring to a destroyed component.
        const std::string name = window.windowName;

        c.hide(*this, window, parent);
        // A destroyed window cannot be asked for its state, so the registrar is asked by the
        // copied name and both limits have to be empty.
        if (std::string(c.path) == "destruction") {
            EXPECT_FALSE(registrar->IsRegistered(name));
            EXPECT_EQ(InputManager::TopUiInputLimit(), nullptr);
            EXPECT_EQ(InputManager::TopPlayerInputLimit(), nullptr);
        } else {
            ExpectHeld(window, false);
        }
        // This takes a remaining child along and frees both names for the next round. Where only
        // the child was hidden the parent is still open here, so its own destruction must
        // unregister it as well.
        platform::DestroyImmediate(parent.GetGameObject());
        EXPECT_FALSE(registrar->HasOpenWindows());
    }
}

TEST_F(UIWindowTest, ASiblingPageLosesItsNameAndLimitsWhenAnotherPageIsShown) {
    // The pages start before their window (components start in creation order), so they are
    // registered with it before the window's first hide turns them off.
    platform::GameObject& bag = platform::GameObject::Create("Bag");
    UIWindowPage& first = MakeWindow<UIWindowPage>("Slots", &bag);
    UIWindowPage& second = MakeWindow<UIWindowPage>("Stats", &bag);
    // Slots keeps the default flag, which makes it the page that the window's Show opens.
    second.isDefaultPage = false;
    UIWindow& window = bag.AddComponent<UIWindow>();
    window.windowName = "Bag";
    Step();
    // An assertion, as the rest means nothing if the pages did not register with the window.
    ASSERT_EQ(window.Pages().size(), 2u);

    window.Show();
    EXPECT_EQ(window.CurrentPage(), &first);
    ExpectHeld(first, true);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"open Bag"})) << "pages publish nothing";

    second.Show();
    // Showing a page replaces the current one without closing the window around it.
    EXPECT_EQ(window.CurrentPage(), &second);
    ExpectHeld(second, true);
    EXPECT_FALSE(first.IsVisible());
    EXPECT_FALSE(registrar->IsRegistered("Slots"));
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(UIWindowTest, ShowAndHideOperations) {
    UIWindow& window = MakeWindow("Chest");
    Step();
    EXPECT_FALSE(window.IsVisible());
    EXPECT_FALSE(ContentActive(window)) << "hidden when initialised";

    window.Show(0);
    ExpectHeld(window, true);
    EXPECT_TRUE(ContentActive(window));
    // A second Show on an open window must change nothing; the event list below proves that it
    // published nothing either.
    window.Show();
    ExpectHeld(window, true);
    window.Hide(0);
    ExpectHeld(window, false);
    EXPECT_FALSE(ContentActive(window)) << "no hide clip: children off at once";
    window.Hide();
    ExpectHeld(window, false);
    // Four calls, two events: the repeated Show and the repeated Hide are silent, and so is the
    // hide at initialisation.
    EXPECT_EQ(events->seen, (std::vector<std::string>{"open Chest", "close Chest"}));

    window.Show(0.05f);
    EXPECT_FALSE(window.IsVisible()) << "no default page: shown after the delay";
    Step(10);
    ExpectHeld(window, true);

    // The toggle goes to all windows on the bus, so each has to ignore names other than its own.
    Bus().Publish(ToggleWindowEvent("Other", -1));
    EXPECT_TRUE(window.IsVisible());
    // The same event closes and then opens: the direction comes from the window's current state.
    Bus().Publish(ToggleWindowEvent("Chest", -1));
    ExpectHeld(window, false);
    Bus().Publish(ToggleWindowEvent("Chest", -1));
    ExpectHeld(window, true);
}

TEST_F(UIWindowTest, AHideClipTurnsChildrenOffOnlyAfterItsLengthAndAShowCancelsIt) {
    UIWindow& window = MakeWindow("Craft");
    // The window receives a bare pointer, so the clip stays owned here and has to live through all
    // the steps below.
    auto clip = std::make_unique<platform::AnimationClip>("CraftHide", 0.1f, false);
    window.hideAnimation.motion = clip.get();
    Step();
    window.Show();
    window.Hide();
    // The name and the limits go as soon as Hide is called; only turning the children off waits
    // for the clip.
    ExpectHeld(window, false);
    EXPECT_TRUE(ContentActive(window)) << "children stay while the hide clip plays";
    Step(30);  // 0.5 s at 1/60 s
    EXPECT_FALSE(ContentActive(window));

    window.Show();
    window.Hide();
    window.Show();
    // The clip lasts 0.1 s, about 6 frames. If the first hide were still pending, it would turn
    // the children off well within these 30.
    Step(30);
    EXPECT_TRUE(ContentActive(window)) << "the stopped hide never turned the children off";
    ExpectHeld(window, true);
}

TEST_F(UIWindowTest, AWindowShownInTheRegistrarsFirstFrameIsRegistered) {
    // The old registrar is replaced without a Step, so the new one has not run a frame when the
    // window is shown.
    platform::DestroyImmediate(registrar->GetGameObject());
    registrar = &platform::GameObject::Create("Fresh").AddComponent<WindowRegistrar>();
    UIWindow& window = MakeWindow("Journal");
    // The window has not started when Show runs, so its own initialisation must not hide it in the
    // Step below.
    window.hideWhenInitialized = false;
    window.Show();
    EXPECT_TRUE(registrar->IsRegistered("Journal"));
    // The registrar's first frame runs here and must keep the name that was registered before it.
    Step();
    EXPECT_TRUE(registrar->HasOpenWindows());
}

// Counts calls of the listeners it hands out.
class Counter : public platform::Behaviour {
    HF_TYPE_BODY(Counter)
public:
    int shown = 0;
    void Shown() { ++shown; }
};
HF_TYPE(Counter, "Tests.Game.Ui.Counter", HF_BASES(platform::Behaviour))

TEST_F(UIWindowTest, AWindowWithPagesPublishesOnceAndRunsEveryPagesShownActions) {
    platform::GameObject& bag = platform::GameObject::Create("Bag");
    UIWindowPage& slots = MakeWindow<UIWindowPage>("Slots", &bag);
    UIWindowPage& stats = MakeWindow<UIWindowPage>("Stats", &bag);
    stats.isDefaultPage = false;
    UIWindow& window = bag.AddComponent<UIWindow>();
    window.windowName = "Bag";
    int slotsActions = 0, statsActions = 0, windowActions = 0, hideActions = 0;
    // The listeners are added before the pages and the window start, and must survive that start.
    slots.onShowActions.AddListener(std::function<void()>([&] { ++slotsActions; }));
    stats.onShowActions.AddListener(std::function<void()>([&] { ++statsActions; }));
    window.onShowActions.AddListener(std::function<void()>([&] { ++windowActions; }));
    window.onHideActions.AddListener(std::function<void()>([&] { ++hideActions; }));
    Step();

    window.Show(0.5f);
    EXPECT_TRUE(window.IsVisible()) << "a delayed show with a default page shows at once through it";
    EXPECT_EQ(window.CurrentPage(), &slots);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"open Bag"}));
    EXPECT_EQ(windowActions, 1);
    // Only a lower bound: Slots is shown itself and is also one of the pages whose actions run
    // with the window.
    EXPECT_GE(slotsActions, 1);
    EXPECT_EQ(statsActions, 1) << "a hidden page's shown actions run with its window";
    // 40 frames are about 0.67 s, past the delay of 0.5 s, so a second opening would have been
    // logged by now.
    Step(40);
    EXPECT_EQ(events->seen.size(), 1u) << "the delayed ShowAnimated finds the window shown";

    window.Hide();
    EXPECT_EQ(hideActions, 1);
    ExpectHeld(slots, false);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"open Bag", "close Bag"}));
}

TEST_F(UIWindowTest, ShowingAParentRunsAChildsShownListenersWithoutShowingIt) {
    UIWindow& parent = MakeWindow("Parent");
    parent.limitUIInput = parent.blockPlayerInput = false;
    platform::GameObject& noteObject = platform::GameObject::Create("Note");
    noteObject.GetTransform().SetParent(&parent.GetGameObject().GetTransform(), false);
    UIWindow& note = noteObject.AddComponent<UIWindow>();
    note.windowName = "Note";
    Counter& counter = platform::GameObject::Create("Counter").AddComponent<Counter>();
    note.AddOnShow({&counter, &Counter::Shown});  // before the first frame: forwarded to the parent
    Step();  // the parent hides instantly, which turns the child off before it starts
    parent.Show();
    Step();  // the child starts: hooked to the parent, hidden instantly
    EXPECT_EQ(note.ParentWindow(), &parent);
    // The parent is hidden first so that the next Show is a real change. Two shows of the parent
    // give one call, because the child was hooked to it in the Step between them.
    parent.Hide();
    parent.Show();
    EXPECT_EQ(counter.shown, 1);
    EXPECT_FALSE(note.IsVisible());

    // The child's own Show adds exactly one call, from 1 to 2.
    note.Show();
    EXPECT_EQ(counter.shown, 2);
    parent.Hide();
    ExpectHeld(note, false);
    EXPECT_FALSE(registrar->IsRegistered("Note")) << "the parent's hide hides and unregisters the child";

    // The parent is hidden at this point, so the Show that follows would reach the listener if it
    // were still attached.
    platform::DestroyImmediate(noteObject);
    parent.Show();
    EXPECT_EQ(counter.shown, 2) << "a destroyed child's listeners leave the parent";
}

TEST_F(UIWindowTest, TheInventoryControllerHidesItsWindowsInOrderAndSkipsGoneOnes) {
    UIWindow& bag = MakeWindow("Bag");
    UIWindow& gone = MakeWindow("Gone");
    UIWindow& radio = MakeWindow("Radio");
    auto& controller = platform::GameObject::Create("GameManager").AddComponent<GameManagerInventoryController>();
    // One entry has no window. The cast gives all elements of the list the same type, which a
    // plain nullptr would prevent.
    for (UIWindow* window : {&bag, &gone, static_cast<UIWindow*>(nullptr), &radio}) {
        controller.gameWindows.emplace_back();
        controller.gameWindows.back().SetWindow(window);
    }
    Step();
    bag.Show();
    radio.Show();
    gone.Show();
    // Destroyed while open and still in the controller's list, so the controller meets an entry
    // whose window is gone as well as an empty one.
    platform::DestroyImmediate(gone.GetGameObject());
    // Drops what the shows and the destruction logged, leaving only the events of HideAllWindows
    // to compare.
    events->seen.clear();

    controller.HideAllWindows();
    ExpectHeld(bag, false);
    ExpectHeld(radio, false);
    EXPECT_EQ(events->seen, (std::vector<std::string>{"close Bag", "close Radio"}));
}

}  // namespace
}  // namespace game::windows
