/*
 * Checks which open windows the registrar remembers and in what order the back-press registry asks
 * its listeners. The test screens write their object's name through a global pointer, which the
 * fixture aims at its own list for the length of a test. A test adds screens oldest first, presses
 * back either by a direct call or through scripted input, and compares the noted names with the
 * expected order. The list keeps growing from press to press, so a test that presses more than
 * once clears it in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/WeakRef.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/windows/BackPressRegistry.h"
#include "ui/windows/WindowRegistrar.h"

namespace game::windows {
namespace {

std::vector<std::string>* asked = nullptr;

// Answers the back press with a fixed value and notes that it was asked.
class Screen : public platform::Behaviour, public IBackPressListener {
    HF_TYPE_BODY(Screen)
public:
    // True ends the press at this screen; false passes it on to the next older one.
    bool answer = false;
    bool OnBackPress() override {
        if (asked) asked->push_back(GetGameObject().Name());
        return answer;
    }
};
HF_TYPE(Screen, "Tests.Game.Ui.BackScreen", HF_BASES(platform::Behaviour, IBackPressListener))

class BackPressAndRegistrarTest : public platform::testing::TestWorld {
protected:
    BackPressAndRegistrarTest() { asked = &calls; }
    // Runs before the list and the base world are destroyed, so a screen torn down with the world
    // cannot write to a dead list.
    ~BackPressAndRegistrarTest() override { asked = nullptr; }

    Screen& MakeScreen(const std::string& name, bool answer) {
        Screen& screen = platform::GameObject::Create(name).AddComponent<Screen>();
        screen.answer = answer;
        return screen;
    }

    // The action is named first, and Inject and Subscribe are then called by hand in that order.
    // Tests that call OnBackPress themselves do not depend on the input; the Escape test does.
    BackPressRegistry& Registry() {
        BackPressRegistry& registry = platform::GameObject::Create("BackPress").AddComponent<BackPressRegistry>();
        registry.backAction = {"Gameplay", "UserInterfaceInput/Backpress"};
        registry.Inject();
        registry.Subscribe();
        return registry;
    }

    std::vector<std::string> calls;
};

TEST_F(BackPressAndRegistrarTest, RegistrarIsASetThatExistsFromConstruction) {
    platform::GameObject& go = platform::GameObject::Create("Registrar");
    WindowRegistrar& registrar = go.AddComponent<WindowRegistrar>();
    // Before the registrar's first frame (its Start), as a window shown in that frame would.
    registrar.Register("bag");
    registrar.Register("bag");
    EXPECT_TRUE(registrar.HasOpenWindows());
    registrar.Unregister("bag");
    EXPECT_FALSE(registrar.HasOpenWindows()) << "registered twice, unregistered once";
    // Removing a name that was never registered is simply ignored.
    registrar.Unregister("never");
    Step();
    EXPECT_EQ(WindowRegistrar::Instance(), &registrar);

    // The second registrar destroys itself during the step, which would leave a plain reference
    // dangling; the weak one turns empty and can be tested.
    platform::WeakRef<WindowRegistrar> second(&platform::GameObject::Create("Second").AddComponent<WindowRegistrar>());
    Step();
    EXPECT_FALSE(second) << "a second registrar removes itself";
    EXPECT_EQ(WindowRegistrar::Instance(), &registrar);
    platform::DestroyImmediate(go);
    EXPECT_EQ(WindowRegistrar::Instance(), nullptr);
}

TEST_F(BackPressAndRegistrarTest, NewestFirstUntilOneHandlesIt) {
    struct Case {
        const char* name;
        std::vector<bool> answers;  // oldest first
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"newest false, middle true", {false, true, false}, {"s2", "s1"}},
        {"newest true", {false, false, true}, {"s2"}},
        {"all false", {false, false, false}, {"s2", "s1", "s0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackPressRegistry& registry = Registry();
        std::vector<Screen*> screens;
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            screens.push_back(&MakeScreen("s" + std::to_string(i), c.answers[i]));
            registry.AddListener(screens.back());
        }
        // Added last, a null would be the newest entry and the first to be asked. The expected
        // lists hold only screens, so it must have no effect.
        registry.AddListener(nullptr);
        calls.clear();
        registry.OnBackPress();
        EXPECT_EQ(calls, c.asked);
        for (Screen* s : screens) platform::DestroyImmediate(s->GetGameObject());
        // Each case gets a registry of its own, so the old one has to go before the next is made.
        platform::DestroyImmediate(registry.GetGameObject());
    }
}

TEST_F(BackPressAndRegistrarTest, AnEmptyEntryIsPrunedAndTheNextOlderIsAskedInTheSamePress) {
    BackPressRegistry& registry = Registry();
    Screen& old = MakeScreen("old", true);
    // It would answer true, so a press that still reached it would end there and never get to the
    // older screen.
    Screen& gone = MakeScreen("gone", true);
    registry.AddListener(&old);
    registry.AddListener(&gone);
    // Destroyed without RemoveListener, so its entry stays behind in the registry, empty, until
    // the press comes upon it.
    platform::DestroyImmediate(gone.GetGameObject());
    registry.OnBackPress();
    EXPECT_EQ(calls, (std::vector<std::string>{"old"}));

    registry.RemoveListener(&old);
    calls.clear();
    registry.OnBackPress();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(registry.Enabled()) << "with no listeners the registry switches itself off";
}

TEST_F(BackPressAndRegistrarTest, EscapeReachesTheListeners) {
    BackPressRegistry& registry = Registry();
    EXPECT_EQ(BackPressRegistry::Instance(), &registry);
    Screen& screen = MakeScreen("menu", true);
    registry.AddListener(&screen);
    // Plays the back key through the input system instead of calling OnBackPress, so the action's
    // binding and the subscription are tested too. The frames that follow let the press arrive,
    // and it must be noted exactly once.
    platform::InputScript().Back().Play();
    Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu"}));
}

}  // namespace
}  // namespace game::windows
