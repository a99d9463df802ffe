/*
 * Checks how the hub passes pause, focus, quit and timer events to its handlers. Handlers append
 * "label.event" texts to one list through a global pointer that the fixture sets, so a single
 * comparison covers who was called, with what and in which order. Some tests register handlers by
 * hand and call the Dispatch methods; others put handlers on or below the hub's object and let the
 * hub find them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/ApplicationEventHub.h"
#include "game/core/IApplicationEventHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"

namespace gametest {

// Set only while a test's fixture lives; a handler called outside that time writes nothing.
inline std::vector<std::string>* gHubCalls = nullptr;

class PlainHandler : public platform::Behaviour, public game::IApplicationEventHandler {
    HF_TYPE_BODY(PlainHandler)
public:
    std::string label = "plain";
    bool unregisterOnPause = false;
    bool throwOnQuit = false;
    void OnPause(bool pauseStatus) override {
        Write(std::string("pause(") + (pauseStatus ? "true" : "false") + ")");
        // Leaves the hub in the middle of its dispatch, after the call is written down, so the
        // list shows that this handler was still reached.
        if (unregisterOnPause) game::ApplicationEventHub::Instance()->Unregister(*this);
    }
    void OnQuit() override {
        Write("quit");
        // Thrown after the text is written, so a failing handler still appears in the list.
        if (throwOnQuit) throw std::runtime_error(label + " could not quit");
    }
    void OnFocus(bool focus) override { Write(std::string("focus(") + (focus ? "true" : "false") + ")"); }

private:
    void Write(const std::string& what) {
        if (gHubCalls) gHubCalls->push_back(label + "." + what);
    }
};
HF_TYPE(PlainHandler, "Tests.Game.PlainHandler", HF_BASES(platform::Behaviour, game::IApplicationEventHandler))

class LastHandler : public PlainHandler {
    HF_TYPE_BODY(LastHandler)
};
// The highest possible order, so this type is called after the others whatever the order of
// registration.
HF_TYPE(LastHandler, "Tests.Game.LastHandler", HF_BASES(PlainHandler), .eventOrder = INT_MAX)

class FirstHandler : public PlainHandler {
    HF_TYPE_BODY(FirstHandler)
};
// A negative order puts this type ahead of PlainHandler, which declares none.
HF_TYPE(FirstHandler, "Tests.Game.FirstHandler", HF_BASES(PlainHandler), .eventOrder = -5)

namespace {

class ApplicationEventHubTest : public platform::testing::TestWorld {
protected:
    ApplicationEventHubTest() { gHubCalls = &calls; }
    ~ApplicationEventHubTest() override { gHubCalls = nullptr; }

    // A hub whose object carries no handlers of its own.
    game::ApplicationEventHub& Hub() {
        auto& go = platform::GameObject::Create("Hub");
        return go.AddComponent<game::ApplicationEventHub>();
    }
    template <class T>
    T& Handler(const std::string& label) {
        auto& handler = platform::GameObject::Create(label).AddComponent<T>();
        handler.label = label;
        return handler;
    }

    std::vector<std::string> calls;
};

TEST_F(ApplicationEventHubTest, OrderComesFromTheTypeNotFromRegistration) {
    auto& hub = Hub();
    auto& save = Handler<LastHandler>("save");
    auto& plain1 = Handler<PlainHandler>("plain1");
    auto& first = Handler<FirstHandler>("first");
    auto& plain2 = Handler<PlainHandler>("plain2");
    hub.Register(save);
    hub.Register(plain1);
    hub.Register(first);
    hub.Register(plain2);
    hub.Register(plain1);  // a second registration adds nothing
    // The two plain handlers share an order and keep the sequence in which they were registered.
    hub.DispatchPause(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first.pause(true)", "plain1.pause(true)", "plain2.pause(true)",
                                               "save.pause(true)"}));
}

TEST_F(ApplicationEventHubTest, HandlerLeavingDuringADispatchIsStillNotifiedThenNot) {
    auto& hub = Hub();
    auto& leaving = Handler<PlainHandler>("leaving");
    auto& staying = Handler<PlainHandler>("staying");
    leaving.unregisterOnPause = true;
    hub.Register(leaving);
    hub.Register(staying);
    hub.DispatchPause(true);
    hub.DispatchPause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"leaving.pause(true)", "staying.pause(true)", "staying.pause(false)"}));
}

TEST_F(ApplicationEventHubTest, FailingHandlerIsLoggedAndTheRestAreNotified) {
    auto& hub = Hub();
    auto& failing = Handler<PlainHandler>("failing");
    failing.throwOnQuit = true;
    hub.Register(failing);
    hub.Register(Handler<LastHandler>("save"));
    // Announced before the dispatch, because the error is logged during it.
    ExpectError("failing could not quit");
    hub.DispatchQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"failing.quit", "save.quit"}));
}

TEST_F(ApplicationEventHubTest, DestroyedHandlerIsDropped) {
    auto& hub = Hub();
    auto& gone = Handler<PlainHandler>("gone");
    hub.Register(gone);
    hub.Register(Handler<PlainHandler>("kept"));
    // Destroyed without being unregistered first, so the hub itself has to notice that the handler
    // is gone.
    platform::DestroyImmediate(gone.GetGameObject());
    hub.DispatchFocus(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept.focus(false)"}));
}

TEST_F(ApplicationEventHubTest, EngineCallbacksReachTheHandlersOnTheHubsObject) {
    auto& go = platform::GameObject::Create("Hub");
    // Kept inactive until the handlers and the child are in place, so the hub wakes with all of
    // them there to find.
    go.SetActive(false);
    go.AddComponent<LastHandler>().label = "save";
    go.AddComponent<game::ApplicationEventHub>();
    auto& child = platform::GameObject::Create("Child");
    child.GetTransform().SetParent(&go.GetTransform());
    child.AddComponent<PlainHandler>().label = "child";
    go.SetActive(true);

    engine.SetFocus(false);
    engine.SetPaused(true);
    // The child comes first although it sits lower in the hierarchy: LastHandler's order decides,
    // not the depth.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.focus(false)", "save.focus(false)", "child.pause(true)",
                                               "save.pause(true)"}));
}

TEST_F(ApplicationEventHubTest, SecondHubHandsItsHandlersToTheFirst) {
    auto& first = Hub();
    auto& go = platform::GameObject::Create("LaterHub");
    go.SetActive(false);
    go.AddComponent<PlainHandler>().label = "later";
    go.AddComponent<game::ApplicationEventHub>();
    go.SetActive(true);
    Step();
    EXPECT_EQ(game::ApplicationEventHub::Instance(), &first);
    // Dispatched on the first hub only, so the call can reach the handler only if the later hub
    // passed it on.
    first.DispatchQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"later.quit"}));
}

TEST_F(ApplicationEventHubTest, TimersFireOnWholeSecondsAndEveryMinute) {
    auto& hub = Hub();
    struct Hits {
        std::vector<int> seconds;
        std::vector<int> minutes;
    } hits;
    int frame = 0;
    auto secondConnection = hub.secondAction.Connect([&] { hits.seconds.push_back(frame); });
    auto minuteConnection = hub.minuteAction.Connect([&] { hits.minutes.push_back(frame); });
    Step();  // the hub's first frame starts it; timing counts from here
    // Drops whatever the starting frame fired. The callbacks hold `hits` and `frame` by reference,
    // so the lists are replaced in place and each hit notes the loop's current frame.
    hits = {};
    for (frame = 1; frame <= 160; ++frame) engine.Step(0.4f);
    ASSERT_GE(hits.seconds.size(), 4u);
    // With steps of 0.4 the clock reads 1.2 at frame 3, 2.0 at frame 5, 3.2 at frame 8 and 4.0 at
    // frame 10: the first frames at or past each whole second.
    EXPECT_EQ(std::vector<int>(hits.seconds.begin(), hits.seconds.begin() + 4), (std::vector<int>{3, 5, 8, 10}));
    ASSERT_EQ(hits.minutes.size(), 1u);
    // The wrap to 0 is a change of the whole second as well.
    EXPECT_NE(std::find(hits.seconds.begin(), hits.seconds.end(), hits.minutes[0]), hits.seconds.end());
    // 60 / 0.4 is 150 frames, with one frame of tolerance for rounding in the summed steps. The
    // 160 frames cover 64 seconds, hence exactly one minute.
    EXPECT_NEAR(hits.minutes[0], 150, 1);
}

} // namespace
} // namespace gametest
