// Views, panels and containers bound by the UI manager: controllers reach
// every view before any is injected, binding and initialisation run in
// pre-order once each, containers switch, find and show their pages, and an
// animated panel plays its animations one after another.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/views/AnimatedPanel.h"
#include "framework/views/UIContainer.h"
#include "framework/views/UIManager.h"
#include "framework/views/UIPanelExtensions.h"
#include "framework/views/UIRoot.h"
#include "framework/views/View.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/framework/controllers/NotedControllers.h"

namespace frameworktest {
namespace {

using platform::GameObject;

// Writes "<object>.<Step>"; Inject also writes whether its controller and
// every view below it already have their controllers.
class NotedPanel : public framework::UIPanel, public framework::IControllerHandler<WalletController> {
    HF_TYPE_BODY(NotedPanel)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<WalletController>(*this); }

protected:
    // A missing controller changes the text of the note, so the exact call lists in the tests fail
    // if a panel is injected too early.
    void Inject() override { Note(Name() + ".Inject" + (GetController() ? "" : " without controller")); }
    void Initialize() override { Note(Name() + ".Initialize"); }
    void Subscribe() override { Note(Name() + ".Subscribe"); }
    void Unsubscribe() override { Note(Name() + ".Unsubscribe"); }
    // Noted before the base runs, so this entry precedes anything the base call leads to.
    void StateChanged(bool state) override {
        Note(Name() + (state ? ".Shown" : ".Hidden"));
        UIPanel::StateChanged(state);
    }
};
HF_TYPE(NotedPanel, "Tests.Framework.NotedPanel", HF_BASES(framework::UIPanel))

class SpecialPanel : public NotedPanel {
    // Adds nothing but a type of its own, which lets the tests tell a match by exact type from one
    // that accepts derived types.
    HF_TYPE_BODY(SpecialPanel)
};
HF_TYPE(SpecialPanel, "Tests.Framework.SpecialPanel", HF_BASES(NotedPanel))

class NotedContainer : public framework::UIContainer {
    HF_TYPE_BODY(NotedContainer)
protected:
    void Inject() override { Note(Name() + ".Inject"); }
    void Initialize() override { Note(Name() + ".Initialize"); }
};
HF_TYPE(NotedContainer, "Tests.Framework.NotedContainer", HF_BASES(framework::UIContainer))

// Needs two controllers.
class DoorPanel : public framework::UIPanel,
                  public framework::IControllerHandler<WalletController>,
                  public framework::IControllerHandler<DoorController> {
    HF_TYPE_BODY(DoorPanel)
public:
    // One entry per handler base: the two bases are separate subobjects, and `*this` converts to
    // the one named by the template argument.
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<WalletController>(*this);
        list.Add<DoorController>(*this);
    }
    // Both handler bases have a GetController, so an unqualified call would be ambiguous; the base
    // has to be named.
    WalletController* Wallet() const { return IControllerHandler<WalletController>::GetController(); }
    DoorController* Door() const { return IControllerHandler<DoorController>::GetController(); }
};
HF_TYPE(DoorPanel, "Tests.Framework.DoorPanel", HF_BASES(framework::UIPanel))

// Needs only the door controller.
class LockPanel : public framework::UIPanel, public framework::IControllerHandler<DoorController> {
    HF_TYPE_BODY(LockPanel)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<DoorController>(*this); }

protected:
    void Inject() override { Note(Name() + ".Inject" + (GetController() ? "" : " without controller")); }
    void Initialize() override { Note(Name() + ".Initialize"); }
};
HF_TYPE(LockPanel, "Tests.Framework.LockPanel", HF_BASES(framework::UIPanel))

// A tween of `seconds` towards shown; nothing to do towards hidden when `showOnly`.
class NotedAnimation : public framework::PanelAnimation {
    HF_TYPE_BODY(NotedAnimation)
public:
    float seconds = 1;
    bool showOnly = false;
    // The last value the tween wrote. With linear easing it equals the fraction of `seconds` that
    // has passed, for showing and hiding alike.
    float progress = 0;
    // Null means there is nothing to play in that direction, and `progress` then keeps its old
    // value. Otherwise it restarts at 0 and the tween's callback writes through `this`, so the
    // component must live as long as the tween runs.
    platform::Tween* Animate(bool state, std::function<void()> = {}) override {
        if (showOnly && !state) return nullptr;
        progress = 0;
        return &platform::Tweens::Value(0, 1, seconds, [this](float v) { progress = v; })
                    .SetEase(platform::Ease::Linear);
    }
};
HF_TYPE(NotedAnimation, "Tests.Framework.NotedAnimation", HF_BASES(framework::PanelAnimation))

// A view outside any tree that binds itself.
class WalletView : public framework::View<WalletController> {
    HF_TYPE_BODY(WalletView)
protected:
    void Initialize() override { Note("view.Initialize"); }
    // Subscribe is the first step this view notes, so the suffix shows whether the controller was
    // already set by then.
    void Subscribe() override { Note(std::string("view.Subscribe") + (Controller() ? "" : " without controller")); }
    void Unsubscribe() override { Note("view.Unsubscribe"); }
};
HF_TYPE(WalletView, "Tests.Framework.WalletView", HF_BASES(platform::Behaviour))

class UIViewsTest : public FrameworkWorld {
protected:
    // The core comes first because the controller registry belongs to it. Registering the wallet
    // leaves work for the next frame; the step runs it and the clear drops its notes, so a test
    // starts with an empty record.
    void SetUp() override {
        StartCore();
        Controllers().Register(wallet);
        Step();  // the model's deferred steps
        record.Clear();
    }

    // Dereferences the core, so it may be used after StartCore and not before.
    framework::UIManager& UI() { return *core->GetUIManager(); }

    // Parents the object before adding the component, so a component that wakes on being added is
    // already in its place in the tree. A null parent leaves the object at the top level.
    template <class T>
    T& Add(const std::string& name, GameObject* parent) {
        GameObject& go = GameObject::Create(name);
        if (parent) go.GetTransform().SetParent(&parent->GetTransform());
        T& view = go.AddComponent<T>();
        view.Reset();
        return view;
    }

    // root: a, a plain holder object with b under it, and sub with c.
    struct Tree {
        NotedContainer* root;
        NotedPanel *a, *b, *c;
        NotedContainer* sub;
    };
    // The order of creation below root, a, then holder, then sub, becomes the order of the pages.
    // The panels are collected at the end, once the objects exist; a test that adds another panel
    // must collect and copy again. Both calls are made on root and still fill the lists of sub.
    Tree MakeTree() {
        Tree t{};
        t.root = &Add<NotedContainer>("root", nullptr);
        t.a = &Add<NotedPanel>("a", &t.root->GetGameObject());
        GameObject& holder = GameObject::Create("holder");
        holder.GetTransform().SetParent(&t.root->GetGameObject().GetTransform());
        t.b = &Add<NotedPanel>("b", &holder);
        t.sub = &Add<NotedContainer>("sub", &t.root->GetGameObject());
        t.c = &Add<NotedPanel>("c", &t.sub->GetGameObject());
        t.root->CollectChildPanels();
        t.root->CopyChildPanelsToSwitchable();
        return t;
    }

    WalletController wallet;
};

TEST_F(UIViewsTest, AuthoringCollectsTheNearestPanelsBelowEachContainer) {
    Tree t = MakeTree();
    ASSERT_EQ(t.root->ChildPanels().size(), 3u);
    EXPECT_EQ(t.root->ChildPanels()[0].Get(), t.a);
    EXPECT_EQ(t.root->ChildPanels()[1].Get(), t.b) << "an object without a panel is walked through";
    EXPECT_EQ(t.root->ChildPanels()[2].Get(), t.sub);
    ASSERT_EQ(t.sub->ChildPanels().size(), 1u) << "the walk stops at a panel; the nested container collects its own";
    EXPECT_EQ(t.sub->ChildPanels()[0].Get(), t.c);
    // Nothing was called on sub directly; the calls on root in MakeTree filled its page list too.
    EXPECT_EQ(t.sub->switchablePanels.size(), 1u);

    // One list gets its empty slot at the end and the other at the front, so removal has to work
    // at either place and in both lists.
    t.root->childPanels.push_back(nullptr);
    t.root->switchablePanels.insert(t.root->switchablePanels.begin(), nullptr);
    t.root->RemoveEmptySlots();
    EXPECT_EQ(t.root->ChildPanels().size(), 3u);
    EXPECT_EQ(t.root->switchablePanels.size(), 3u);
}

TEST_F(UIViewsTest, ARootBindsInPreOrderWithEveryControllerSetFirstAndInitialisesOnce) {
    Tree t = MakeTree();
    record.Clear();
    std::vector<std::string> bound;
    platform::Connection listener = UI().ViewBound.Connect([&](framework::UIPanel& p) { bound.push_back(p.Name()); });
    // c's controller must already be set when the top of the tree is injected.
    bool cHadControllerAtRootInject = false;
    platform::Connection probe = UI().ViewBound.Connect([&](framework::UIPanel& p) {
        // root is the first view in pre-order and c the last. If c has the wallet when root is
        // reported, the controllers were handed out to the tree in a pass of their own before the
        // first Inject.
        if (&p == t.root) cHadControllerAtRootInject = t.c->GetController() == &wallet;
    });

    UI().RegisterRoot(*t.root);
    EXPECT_EQ(record.calls, (Calls{"root.Inject", "a.Inject", "b.Inject", "sub.Inject", "c.Inject"}));
    EXPECT_EQ(bound, (Calls{"root", "a", "b", "sub", "c"}));
    EXPECT_TRUE(cHadControllerAtRootInject);
    EXPECT_EQ(t.c->Parent(), t.sub);
    // b hangs under the plain holder object, yet its parent is root: Parent() gives the nearest
    // panel above, not the parent object.
    EXPECT_EQ(t.b->Parent(), t.root);
    EXPECT_EQ(t.root->Parent(), nullptr);
    EXPECT_EQ(t.c->GetUIManager(), &UI());
    EXPECT_EQ(t.c->GetResourcesManager(), core->GetResourcesManager());

    // Cleared so that the next list would also show an Inject repeated by the initialisation.
    record.Clear();
    UI().InitializeRoot(*t.root);
    EXPECT_EQ(record.calls, (Calls{"root.Initialize", "a.Initialize", "b.Initialize", "sub.Initialize", "c.Initialize"}));
}

TEST_F(UIViewsTest, HiddenPanelsAreBoundAndInitialisedToo) {
    Tree t = MakeTree();
    t.sub->GetGameObject().SetActive(false);
    // Cleared after sub is hidden, so notes caused by the hiding itself do not mix with the
    // binding.
    record.Clear();
    UI().RegisterRoot(*t.root);
    // Covers sub and what lies below it, so the expected list has no Initialize for root, a or b.
    UI().InitializeView(*t.sub);
    EXPECT_EQ(record.calls, (Calls{"root.Inject", "a.Inject", "b.Inject", "sub.Inject", "c.Inject", "sub.Initialize",
                                   "c.Initialize"}));
}

TEST_F(UIViewsTest, AViewWithTwoControllersGetsBothAndAMissingOneIsLoggedAlone) {
    NotedContainer& root = Add<NotedContainer>("root", nullptr);
    DoorPanel& panel = Add<DoorPanel>("door", &root.GetGameObject());
    root.CollectChildPanels();
    // Two separate faults in one tree: this empty slot and a door controller that is not
    // registered. Each is to be logged once, and neither may keep the panel from getting its
    // wallet.
    root.childPanels.push_back(nullptr);
    ExpectError("Controller Missing for DoorPanel_>Tests.Framework.DoorController");
    ExpectError("Error: Null uiController in root (Tests.Framework.NotedContainer) !");

    UI().RegisterRoot(root);
    EXPECT_EQ(panel.Wallet(), &wallet);
    EXPECT_EQ(panel.Door(), nullptr);
    EXPECT_EQ(log.Errors().size(), 2u);

    DoorController door;
    Controllers().Register(door);
    // Binding this one panel again, after the door is registered, fills the controller that was
    // missing.
    UI().BindControllers(panel);
    EXPECT_EQ(panel.Door(), &door);
    // The door is a local while the registry belongs to the fixture's core, so it is taken out
    // before it goes out of scope.
    Controllers().Remove(door);
}

TEST_F(UIViewsTest, TwoControllersOfTheRequestedTypeStopThatTreeOnlyWithTheErrorLogged) {
    WalletController second;
    // Together with the fixture's wallet this makes two matches for a request for
    // WalletController, which the panels of MakeTree make. LockPanel asks for the door alone, so
    // the other tree can still bind.
    Controllers().Register(second);
    DoorController door;
    Controllers().Register(door);
    Tree t = MakeTree();
    NotedContainer& other = Add<NotedContainer>("other", nullptr);
    Add<LockPanel>("lock", &other.GetGameObject());
    other.CollectChildPanels();
    auto addRoot = [](const std::string& name, NotedContainer& top) {
        GameObject& go = GameObject::Create(name);
        // Inactive while it is set up: a UIRoot added to an active object would wake before its
        // container is assigned.
        go.SetActive(false);
        go.AddComponent<framework::UIRoot>().container = &top;
        return &go;
    };
    // Both roots wake with their scene: the first fails, the second still binds.
    GameObject* failing = addRoot("ui", *t.root);
    GameObject* binding = addRoot("other ui", other);
    ExpectError("[UIManager] The binding of root (Tests.Framework.NotedContainer) stopped: "
                "Sequence contains more than one matching element");
    record.Clear();
    failing->SetActive(true);
    binding->SetActive(true);
    Step();

    // The views' steps only: the controllers' models run theirs meanwhile.
    const std::vector<std::string> viewNames{"root", "a", "b", "sub", "c", "other", "lock"};
    Calls views;
    // Compares the part before the dot with the object names, so "other.Inject" is kept and the
    // notes of the models are dropped.
    for (const auto& call : record.calls)
        if (std::ranges::find(viewNames, call.substr(0, call.find('.'))) != viewNames.end()) views.push_back(call);
    EXPECT_EQ(views, (Calls{"other.Inject", "lock.Inject", "other.Initialize", "lock.Initialize"}))
        << "nothing of the failing tree is injected or initialised";
    EXPECT_EQ(log.Errors().size(), 1u);
    // The failing root woke first, and registration is not undone by the failed binding, so it
    // holds the place of main root.
    EXPECT_EQ(UI().MainRoot(), t.root) << "the failing root is registered all the same";
    EXPECT_FALSE(UI().RegisterRoot(*t.root)) << "a direct call reports the failure instead of throwing";

    Controllers().Remove(second);
    Controllers().Remove(door);
}

TEST_F(UIViewsTest, ARootWithoutAContainerLogsItsObjectAndBindsNothing) {
    record.Clear();
    ExpectError("[UIRoot] The UI root \"empty ui\" has no container: nothing is bound");
    // The object is active, so the component wakes as it is added, with its container still unset.
    GameObject::Create("empty ui").AddComponent<framework::UIRoot>();
    Step();
    EXPECT_TRUE(record.calls.empty());
    EXPECT_TRUE(UI().Roots().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(UIViewsTest, AControllerDestroyedAfterBindingReadsAsNone) {
    NotedPanel& panel = Add<NotedPanel>("p", nullptr);
    auto dying = std::make_unique<WalletController>();
    // With the fixture's wallet still registered, the request would have two matches and the
    // binding would stop.
    Controllers().Remove(wallet);
    Controllers().Register(*dying);
    UI().Bind(panel, nullptr);
    ASSERT_EQ(panel.GetController(), dying.get());
    // Destroyed without being removed from the registry, so nothing tells the panel. It has to
    // notice by itself and return null, not a stale pointer.
    dying.reset();
    EXPECT_EQ(panel.GetController(), nullptr);
}

TEST_F(UIViewsTest, TheFirstRootStaysMainWhileItExists) {
    Tree first = MakeTree();
    NotedContainer& second = Add<NotedContainer>("second", nullptr);
    NotedContainer& third = Add<NotedContainer>("third", nullptr);
    UI().RegisterRoot(*first.root);
    UI().RegisterRoot(second);
    UI().RegisterRoot(third);
    // The main root is the first one registered, the current root the latest.
    EXPECT_EQ(UI().MainRoot(), first.root);
    EXPECT_EQ(UI().CurrentRoot(), &third);

    platform::Destroy(first.root->GetGameObject());
    // The destruction takes effect during this step, so the next registration no longer finds the
    // first root alive.
    Step();
    NotedContainer& fourth = Add<NotedContainer>("fourth", nullptr);
    UI().RegisterRoot(fourth);
    // The place goes to the next root to register, not to `second`, which has been alive all
    // along. Second, third and fourth make up the 3 roots counted below.
    EXPECT_EQ(UI().MainRoot(), &fourth);
    EXPECT_EQ(UI().CurrentRoot(), &fourth);
    EXPECT_EQ(UI().Roots().size(), 3u) << "a dead root is no longer returned";
}

TEST_F(UIViewsTest, ASceneRootIsBoundWhenItWakesAndInitialisedBeforeItsFirstFrame) {
    Tree t = MakeTree();
    record.Clear();
    GameObject& go = GameObject::Create("ui");
    go.SetActive(false);
    go.AddComponent<framework::UIRoot>().container = t.root;
    // Activation alone binds the tree, as no frame has run when the list is compared.
    // Initialisation follows in the step below, which gives the views of a scene time to be bound
    // first.
    go.SetActive(true);
    EXPECT_EQ(record.calls, (Calls{"root.Inject", "a.Inject", "b.Inject", "sub.Inject", "c.Inject"}));
    record.Clear();
    Step();
    Calls initialized;
    for (const auto& call : record.calls)
        if (call.ends_with(".Initialize") && !call.starts_with("model")) initialized.push_back(call);
    EXPECT_EQ(initialized,
              (Calls{"root.Initialize", "a.Initialize", "b.Initialize", "sub.Initialize", "c.Initialize"}));
    EXPECT_EQ(core->GetResourcesManager()->Get<framework::UIRoot>(), nullptr) << "a root never registers as a collection";
}

TEST_F(UIViewsTest, SwitchingAmongPages) {
    Tree t = MakeTree();
    SpecialPanel& special = Add<SpecialPanel>("special", &t.root->GetGameObject());
    t.root->CollectChildPanels();
    t.root->CopyChildPanelsToSwitchable();  // a, b, sub, special
    // One digit per page in the order a, b, sub, special, so "0100" means that b alone is active.
    auto shown = [&] {
        std::string out;
        for (auto* p : std::vector<framework::UIPanel*>{t.a, t.b, t.sub, &special}) out += p->IsActive() ? "1" : "0";
        return out;
    };

    EXPECT_EQ(t.root->SetActiveController(t.b), t.b);
    EXPECT_EQ(shown(), "0100");
    // The pages are hidden even when the requested panel is not among them, so a failed switch
    // leaves root with no page. c belongs to sub, and the search does not go down there.
    EXPECT_EQ(t.root->SetActiveController(t.c), nullptr) << "c is not one of root's pages";
    EXPECT_EQ(shown(), "0000");
    // Matching accepts derived types: a, b and special are shown, while sub is a container and
    // stays hidden, hence "1101".
    EXPECT_EQ(t.root->SetActiveController<NotedPanel>(), &special) << "every NotedPanel shows; the last is returned";
    EXPECT_EQ(shown(), "1101");
    EXPECT_EQ(t.root->SetActiveController(&t.sub->GetGameObject()), t.sub);
    EXPECT_EQ(shown(), "0010");
    t.root->SetActivePanel(std::size_t{0});
    EXPECT_EQ(shown(), "1000");
    // This form changes the one page that belongs to the object and leaves the others alone; a was
    // the last one showing.
    t.root->SetActivePanel(false, &t.a->GetGameObject());
    EXPECT_EQ(shown(), "0000");
    // Four pages have the indices 0 to 3, so 4 is the first one out of range and throws.
    EXPECT_THROW(t.root->SetActivePanel(std::size_t{4}), platform::ArgumentError);
    // The cast selects the panel overload, since a bare null would fit the one for objects too. No
    // page matches null, so none is shown.
    t.root->SetActiveController(static_cast<framework::UIPanel*>(nullptr));
    EXPECT_EQ(shown(), "0000");
}

TEST_F(UIViewsTest, FindingPanelsByExactAndByDerivedType) {
    Tree t = MakeTree();
    SpecialPanel& special = Add<SpecialPanel>("special", &t.sub->GetGameObject());
    t.root->CollectChildPanels();
    t.root->CopyChildPanelsToSwitchable();

    // special is a page of sub, and FindPanel looks no deeper than the container it is called on;
    // the recursive form goes down into sub.
    EXPECT_EQ(t.root->FindPanel(platform::TypeOf<SpecialPanel>()), nullptr);
    EXPECT_EQ(t.root->FindPanelRecursive(platform::TypeOf<SpecialPanel>()), &special);
    // c is of exactly the requested type, while special merely derives from it.
    EXPECT_EQ(t.sub->FindPanel(platform::TypeOf<NotedPanel>()), t.c);
    EXPECT_EQ(t.sub->FindPanel<SpecialPanel>(), &special);
    EXPECT_EQ(t.root->FindPanel<NotedPanel>(), t.a) << "the typed form matches derived types";
    EXPECT_EQ(t.root->FindPanelRecursive<SpecialPanel>(), &special);
    EXPECT_EQ(t.root->FindContainerOf(&special), t.sub);
    // A direct page gives the container itself. The search runs downwards, so asking sub about a,
    // which lies beside it, gives null.
    EXPECT_EQ(t.root->FindContainerOf(t.a), t.root);
    EXPECT_EQ(t.sub->FindContainerOf(t.a), nullptr);
}

TEST_F(UIViewsTest, ShowingAPanelDeepInTheTree) {
    Tree t = MakeTree();
    SpecialPanel& special = Add<SpecialPanel>("special", &t.sub->GetGameObject());
    t.root->CollectChildPanels();
    t.root->CopyChildPanelsToSwitchable();
    UI().RegisterRoot(*t.root);
    t.root->SetActiveController(t.a);
    t.sub->SetActiveController(t.c);

    // The form that takes a type switches pages at both levels on the way: root changes from a to
    // sub, and sub from c to special.
    t.root->ShowPanel(platform::TypeOf<SpecialPanel>());
    EXPECT_TRUE(special.IsActive());
    EXPECT_FALSE(t.c->GetGameObject().ActiveSelf()) << "the sibling page is hidden";
    EXPECT_TRUE(t.sub->IsActive());
    EXPECT_FALSE(t.a->GetGameObject().ActiveSelf());
    t.root->ShowPanel(platform::TypeOf<DoorPanel>());  // not in the tree: nothing happens

    // Puts both containers back on their first pages, so sub and special are hidden again before
    // the typed form is tried.
    t.root->SetActiveController(t.a);
    t.sub->SetActiveController(t.c);
    // Unlike the form above, this one switches no pages. It activates the containers above the
    // panel and returns the panel, and showing it is left to the caller.
    EXPECT_EQ(t.root->ShowPanel<SpecialPanel>(), &special);
    EXPECT_TRUE(t.sub->GetGameObject().ActiveSelf()) << "the ancestors are shown";
    EXPECT_TRUE(t.a->GetGameObject().ActiveSelf()) << "siblings on the way are left as they are";
    EXPECT_FALSE(special.GetGameObject().ActiveSelf()) << "the panel itself is left as it is";
    EXPECT_EQ(t.root->ShowPanel<DoorPanel>(), nullptr);

    t.sub->SetActive(false);
    // Show does both: special was left hidden and sub has just been switched off, yet the panel
    // ends up active.
    framework::Show(special);
    EXPECT_TRUE(special.IsActive());
    EXPECT_EQ(&framework::GetRootContainer(*t.sub), t.root);
}

TEST_F(UIViewsTest, APanelWithoutATargetShowsItsOwnObjectAndReportsInOrder) {
    NotedPanel& panel = Add<NotedPanel>("p", nullptr);
    // With no target, the panel's own object is what gets switched and what IsActive reads.
    panel.targetObject = nullptr;
    std::vector<bool> heard;
    platform::Connection c = panel.ConnectOnStateChanged([&](bool s) { heard.push_back(s); });
    record.Clear();

    panel.Disable();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.IsActive());
    panel.Enable();
    EXPECT_TRUE(panel.IsActive());
    // The steps mirror the change: subscriptions are dropped before Hidden is noted and taken up
    // before Shown is.
    EXPECT_EQ(record.calls, (Calls{"p.Unsubscribe", "p.Hidden", "p.Subscribe", "p.Shown"}));
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    GameObject& other = GameObject::Create("other");
    // With a target set, the target is switched and IsActive follows it, while the panel's own
    // object stays active.
    panel.targetObject = &other;
    panel.Disable();
    EXPECT_FALSE(other.ActiveSelf());
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(UIViewsTest, AnimatedPanelPlaysItsAnimationsOneAfterAnother) {
    NotedPanel& panel = Add<NotedPanel>("p", nullptr);
    GameObject& go = panel.GetGameObject();
    // Added after the panel, because the view field is filled at the moment this component wakes.
    auto& animated = go.AddComponent<framework::AnimatedPanel>();
    EXPECT_EQ(animated.view.Get(), &panel) << "an empty view field is filled from the object when it wakes";
    auto& first = go.AddComponent<NotedAnimation>();
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetParent(&go.GetTransform());
    auto& second = child.AddComponent<NotedAnimation>();
    second.showOnly = true;
    animated.CollectAnimations();
    // The animation on the object itself is collected before the one on its child, and this order
    // is the order of play.
    ASSERT_EQ(animated.animations.size(), 2u);
    EXPECT_EQ(animated.animations[0].Get(), &first);

    panel.Disable();  // the second has nothing to hide and delays nothing
    // 11 frames of 0.1 s make 1.1 s, just past the length of the first animation. The second
    // returned null for hiding, so its progress is still at its initial 0.
    engine.StepFrames(11, 0.1f);
    EXPECT_FLOAT_EQ(first.progress, 1);
    EXPECT_EQ(second.progress, 0);

    panel.Enable();
    // 0.6 s into a one second linear tween. The tolerance of 0.11 around 0.5 accepts 0.5 as well
    // as 0.6, so a start one frame late still passes.
    engine.StepFrames(6, 0.1f);
    EXPECT_NEAR(first.progress, 0.5f, 0.11f);
    EXPECT_EQ(second.progress, 0) << "the second waits for the first";
    // Now 1.6 s in total: the first has finished and the second has had about half a second, which
    // the bound of 0.3 leaves room for.
    engine.StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(first.progress, 1);
    EXPECT_GT(second.progress, 0.3f);
}

TEST_F(UIViewsTest, ASelfBindingViewTakesItsControllerWhenItWakes) {
    // The object is active, so the view wakes inside AddComponent and has its controller before
    // any frame runs.
    WalletView& view = GameObject::Create("view").AddComponent<WalletView>();
    EXPECT_EQ(view.Controller(), &wallet);
    EXPECT_EQ(view.GetResourcesManager(), core->GetResourcesManager());
    Step();
    view.GetGameObject().SetActive(false);
    // Subscribe comes with the wake and Initialize with the first frame, so a view of this kind
    // must not count on Initialize having run when it subscribes.
    EXPECT_EQ(record.calls, (Calls{"view.Subscribe", "view.Initialize", "view.Unsubscribe"}));

    Controllers().Remove(wallet);
    // Without a registered controller the view is still created; the lack is logged and
    // Controller() gives null.
    ExpectError("Controller Missing WalletController");
    WalletView& orphan = GameObject::Create("orphan").AddComponent<WalletView>();
    EXPECT_EQ(orphan.Controller(), nullptr);
}

TEST_F(UIViewsTest, AnAnimatedPanelWithoutAnimationsChangesNothing) {
    NotedPanel& panel = Add<NotedPanel>("p", nullptr);
    panel.GetGameObject().AddComponent<framework::AnimatedPanel>();
    // Hides and shows again with an empty animation list: with nothing to wait for, the panel must
    // still end up active.
    panel.Disable();
    panel.Enable();
    Step();
    EXPECT_TRUE(panel.IsActive());
}

// The core is started by the test, after a root has woken.
class UIRootBeforeTheCoreTest : public UIViewsTest {
protected:
    // Replaces the fixture's set-up, so neither the core nor the wallet's registration is there
    // when a test begins. UI() and Controllers() may be used after the test has called StartCore
    // itself.
    void SetUp() override {}
};

TEST_F(UIRootBeforeTheCoreTest, ARootThatWakesBeforeTheCoreLogsItsObjectAndBindsNothing) {
    Tree t = MakeTree();
    ExpectError("[UIRoot] The UI root \"early ui\" woke before the framework core: nothing is bound");
    GameObject& go = GameObject::Create("early ui");
    // Kept inactive until the container is set, so the error below can come only from the missing
    // core and not from a missing container.
    go.SetActive(false);
    go.AddComponent<framework::UIRoot>().container = t.root;
    go.SetActive(true);
    EXPECT_EQ(log.Errors().size(), 1u);

    // Starting the core later does not make up for the missed wake: the frame below brings no
    // Inject or Initialize, and the root list stays empty.
    StartCore();
    record.Clear();
    Step();
    for (const auto& call : record.calls)
        EXPECT_FALSE(call.ends_with(".Inject") || call.ends_with(".Initialize")) << call;
    EXPECT_TRUE(UI().Roots().empty());
}

}  // namespace
}  // namespace frameworktest
