// UI objects from scene files: the rect form, scene-set listeners, copies.
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/platform/ui/UiTestWorld.h"

namespace platform::testing {
namespace {

// The scene's listener: counts calls and sums arguments.
class ClickCounter : public Behaviour {
    HF_TYPE_BODY(ClickCounter)
public:
    int clicks = 0;
    int added = 0;
    // The values are kept in order of arrival, so a test can tell on then off from off then on.
    std::vector<bool> flags;
    void Count() { ++clicks; }
    // The argument must hold an int here and a bool in Flag, since std::get throws when another
    // type is held.
    void Add(const MessageArg& arg) { added += std::get<int>(arg); }
    void Flag(const MessageArg& arg) { flags.push_back(std::get<bool>(arg)); }
};
HF_TYPE(ClickCounter, "Tests.UI.ClickCounter", HF_BASES(Behaviour))

class UiScene : public TestWorld {
protected:
    // Registration comes before the load so that the type and its three messages can be found by
    // name when the scene's objects are built. A failed ASSERT in here makes GoogleTest skip the
    // test body, so tests may use counter without a check.
    void SetUp() override {
        ComponentRegistry::Register<ClickCounter>();
        ComponentRegistry::RegisterMessage<ClickCounter>("Count", &ClickCounter::Count);
        ComponentRegistry::RegisterMessage<ClickCounter>("Add", &ClickCounter::Add);
        ComponentRegistry::RegisterMessage<ClickCounter>("Flag", &ClickCounter::Flag);
        SceneManager::RegisterFile("UiWindow", 20, DataPath("scenes/UiWindow.json"));
        AsyncOperation* op = SceneManager::LoadSceneAsync("UiWindow");
        ASSERT_NE(op, nullptr);
        // The load runs over frames, so the engine is driven until it is done, with a limit that
        // turns a stuck load into a failure.
        ASSERT_TRUE(engine.RunUntil([op] { return op->isDone; }, 10));
        Step();
        counter = FindObjectOfType<ClickCounter>();
        ASSERT_NE(counter, nullptr);
    }

    // Move, press and release fall on separate frames, and the 4 steps cover the script's two
    // waits with frames to spare. The fixture needs its own helper because its canvas comes from
    // the scene and not from UiTestWorld.
    void Click(Vector2 at) {
        InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Play();
        Step(4);
    }

    ClickCounter* counter = nullptr;
};

TEST_F(UiScene, RectNodesPlaceTheirObjects) {
    GameObject* play = GameObject::Find("Canvas/Play");
    ASSERT_NE(play, nullptr);
    auto* rect = play->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta, Vector2(160, 60));
    const auto corners = rect->GetWorldCorners();
    // With a left edge of 300, a top of 260 and a size of 160 x 60, the button's middle is (380,
    // 230), the point the click test below uses.
    EXPECT_NEAR(corners[0].x, 300, 1e-3f);
    EXPECT_NEAR(corners[2].y, 260, 1e-3f);
    const auto sound = GameObject::Find("Canvas/Sound")->GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(sound[0].x, 1920 - 100 - 40, 1e-3f);
    EXPECT_NEAR(sound[0].y, 1080 - 100 - 40, 1e-3f);
}

// The scene gives the button two calls, one to Count and one that passes 5 to Add. They must
// survive RemoveAllListeners, while the listener added by code must go.
TEST_F(UiScene, RemoveAllListenersKeepsTheSceneSetOnes) {
    auto* button = GameObject::Find("Canvas/Play")->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 2);
    int runtime = 0;
    button->onClick.AddListener(std::function<void()>([&runtime] { ++runtime; }));
    Click({380, 230});  // a transparent image still takes the click
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(counter->added, 5);
    EXPECT_EQ(runtime, 1);

    button->onClick.RemoveAllListeners();
    Click({380, 230});
    EXPECT_EQ(counter->clicks, 2);
    // The second click adds another 5, and runtime stays at 1 because its listener is gone.
    EXPECT_EQ(counter->added, 10);
    EXPECT_EQ(runtime, 1);
}

// The scene's call to Flag carries no value of its own, so it receives the toggle's new state. The
// toggle starts off, which makes two clicks report true and then false.
TEST_F(UiScene, ASceneSetCallWithoutArgumentGetsTheEventsValue) {
    Click({1920 - 100, 1080 - 100});
    Click({1920 - 100, 1080 - 100});
    EXPECT_EQ(counter->flags, (std::vector<bool>{true, false}));
}

TEST_F(UiScene, ACopiedButtonCallsTheCopyOfItsTarget) {
    // A window that holds its own listener: the copy's call must reach the copy.
    GameObject& window = GameObject::Create("Window");
    auto& own = window.AddComponent<ClickCounter>();
    GameObject& child = GameObject::Create("Button");
    // The button has to be below the window before the copy is made, so that the copied tree holds
    // both the caller and its target.
    child.GetTransform().SetParent(&window.GetTransform());
    auto& button = child.AddComponent<Button>();
    button.onClick.AddPersistentCall({WeakRef<Object>(&own), "Count", {}});
    // This listener does nothing. It is there so that the count of 0 on the copy shows that
    // listeners added by code are not copied.
    button.onClick.AddListener(std::function<void()>([] {}));
    GameObject& copy = Instantiate(window);
    auto* copiedButton = copy.GetTransform().GetChild(0)->GetComponent<Button>();
    ASSERT_NE(copiedButton, nullptr);
    EXPECT_EQ(copiedButton->onClick.RuntimeListenerCount(), 0);
    // Invoking the event directly needs no pointer, canvas or frame step.
    copiedButton->onClick.Invoke();
    EXPECT_EQ(copy.GetComponent<ClickCounter>()->clicks, 1);
    // The original's count must stay 0, which rules out a copied call that still points at the old
    // target.
    EXPECT_EQ(own.clicks, 0);
}

}  // namespace
}  // namespace platform::testing
