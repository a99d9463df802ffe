/*
 * Exercises a messenger that maps an event name to a list of handlers, through static front ends
 * for none, one or two arguments that share a table belonging to the current engine. Handlers are
 * bound to scene components, to plain objects held by shared_ptr, or to free functions, and the
 * handler of a dead receiver drops out by itself. Probe components write what they hear into the
 * running fixture's list; comparing that list as a whole checks the order of calls as well as
 * their absence. Failures are told apart by exception type or by message text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/messenger/WindowEventBroadcaster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace buildingtest {

// Points at the running fixture's list. Null outside a fixture, and probes then write nothing.
inline std::vector<std::string>* gHeard = nullptr;

// A scene receiver that writes what it hears, and can fail or change the
// table while it is being called.
class MessageProbe : public platform::Behaviour {
    HF_TYPE_BODY(MessageProbe)
public:
    std::string label = "probe";
    std::function<void()> during;  // run inside OnPing, before it writes

    void OnPing() {
        if (during) during();
        Write("ping");
    }
    void OnText(std::string text) { Write("text:" + text); }
    // The failing handlers throw before writing, so a failed call leaves no trace in the heard
    // list.
    void OnFailingText(std::string text) { throw std::runtime_error(label + " cannot read " + text); }
    void OnFailingPing() { throw std::runtime_error(label + " failed"); }
    // The result is the label's length, which tells the probes apart: "a" gives 1, "bee" gives 3.
    int OnCount() {
        Write("count");
        return static_cast<int>(label.size());
    }

private:
    void Write(const std::string& what) {
        if (gHeard) gHeard->push_back(label + "." + what);
    }
};
HF_TYPE(MessageProbe, "Tests.Building.MessageProbe", HF_BASES(platform::Behaviour))

// A receiver that is no scene object.
struct PlainReceiver {
    std::vector<std::string> heard;
    void OnPing() { heard.push_back("ping"); }
};

namespace {

using game::BroadcastException;
using game::EventMessenger;
using game::EventMessengerArg1;
using game::EventMessengerArg2;
using game::EventMessengerTable;
using game::ListenerException;
using game::MessengerHandler;
using game::MessengerMode;
using Ping = MessengerHandler<void()>;
using Text = MessengerHandler<void(std::string)>;
using Count = MessengerHandler<int()>;

constexpr auto kQuiet = MessengerMode::DONT_REQUIRE_LISTENER;

class EventMessengerTest : public platform::testing::TestWorld {
protected:
    EventMessengerTest() { gHeard = &heard; }
    // Runs before heard is destroyed and before the base class is torn down, so a late call cannot
    // write into a dead list.
    ~EventMessengerTest() override { gHeard = nullptr; }

    // One GameObject per probe, so that a test can destroy a single receiver.
    MessageProbe& Probe(const std::string& label) {
        auto& probe = platform::GameObject::Create(label).AddComponent<MessageProbe>();
        probe.label = label;
        return probe;
    }
    // Builds a new handler on each call. Removal therefore has to work by equality of receiver and
    // method, not by the identity of a kept handler.
    static Ping PingOf(MessageProbe& probe) { return Ping::Bind(probe, &MessageProbe::OnPing); }
    static bool Has(const char* name) { return EventMessengerTable::Current().HasEntry(name); }

    // Returns the exception's text, or "no error" when nothing was thrown, which then fails the
    // comparison with the expected message.
    template <class F>
    static std::string ErrorOf(F&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

// b is registered first although a was created first, so the expected order follows registration
// and not creation.
TEST_F(EventMessengerTest, DeliversInRegistrationOrderWithTheArguments) {
    MessageProbe& a = Probe("a");
    MessageProbe& b = Probe("b");
    EventMessengerArg1<std::string>::AddListener("Say", Text::Bind(b, &MessageProbe::OnText));
    EventMessengerArg1<std::string>::AddListener("Say", Text::Bind(a, &MessageProbe::OnText));
    EventMessengerArg1<std::string>::Broadcast("Say", "hello");
    EXPECT_EQ(heard, (Heard{"b.text:hello", "a.text:hello"}));
}

TEST_F(EventMessengerTest, TwiceAddedIsCalledTwiceAndAFreshHandlerRemovesOne) {
    MessageProbe& a = Probe("a");
    EventMessenger::AddListener("Ping", PingOf(a));
    EventMessenger::AddListener("Ping", PingOf(a));
    EventMessenger::Broadcast("Ping");
    EXPECT_EQ(heard, (Heard{"a.ping", "a.ping"}));

    heard.clear();
    EventMessenger::RemoveListener("Ping", PingOf(a));  // a handler made anew
    EventMessenger::Broadcast("Ping");
    EXPECT_EQ(heard, (Heard{"a.ping"}));

    // One that was never added changes nothing.
    heard.clear();
    // Here the name is known and the handler is not, which is ignored. Removing from an unknown
    // name is an error, as the next test shows.
    EventMessenger::RemoveListener("Ping", PingOf(Probe("stranger")));
    EventMessenger::Broadcast("Ping");
    EXPECT_EQ(heard, (Heard{"a.ping"}));
}

TEST_F(EventMessengerTest, ModesAndTheLifeOfAnEntry) {
    EXPECT_NO_THROW(EventMessenger::BroadcastWithMode("Nobody", kQuiet));
    EXPECT_EQ(ErrorOf([] { EventMessenger::Broadcast("Nobody"); }), "Broadcasting message Nobody but no listener found.");

    MessageProbe& a = Probe("a");
    EventMessenger::AddListener("Ping", PingOf(a));
    // Taking out the last handler erases the entry itself. That is why the second removal
    // complains about an unknown event type and the broadcast finds no listener.
    EventMessenger::RemoveListener("Ping", PingOf(a));
    EXPECT_FALSE(Has("Ping"));
    EXPECT_EQ(ErrorOf([&] { EventMessenger::RemoveListener("Ping", PingOf(a)); }),
              "Attempting to remove listener for type Ping but Messenger doesn't know about this event type.");
    EXPECT_THROW(EventMessenger::Broadcast("Ping"), BroadcastException);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventMessengerTest, OneSignaturePerName) {
    MessageProbe& a = Probe("a");
    EventMessenger::AddListener("Ping", PingOf(a));

    // The first listener fixes the signature for the name, and the front ends share one table, so
    // another argument list is refused on adding, removing and broadcasting alike.
    const std::string added = ErrorOf([&] { EventMessengerArg1<std::string>::AddListener("Ping", Text::Bind(a, &MessageProbe::OnText)); });
    EXPECT_NE(added.find("Attempting to add listener with inconsistent signature for event type Ping"), std::string::npos) << added;
    // The return type is part of the signature: int() does not fit an entry of void().
    EXPECT_THROW(EventMessenger::AddListener("Ping", Count::Bind(a, &MessageProbe::OnCount)), ListenerException);
    EXPECT_THROW(EventMessengerArg1<std::string>::RemoveListener("Ping", Text::Bind(a, &MessageProbe::OnText)), ListenerException);

    // The first handler stays and is called; a broadcast of other arguments
    // calls nobody.
    EventMessenger::Broadcast("Ping");
    EXPECT_THROW(EventMessengerArg1<std::string>::Broadcast("Ping", "x"), BroadcastException);
    EXPECT_THROW(EventMessenger::Broadcast<int>("Ping", [](int) {}), BroadcastException);
    EXPECT_EQ(heard, (Heard{"a.ping"}));
}

TEST_F(EventMessengerTest, AnEmptyHandlerLeavesAnEmptyEntry) {
    // An empty handler creates the entry without anything to call. The broadcast finds an entry it
    // cannot use and reports a signature mismatch instead of a missing listener, while the removal
    // reports a null listener.
    EventMessenger::AddListener("Hollow", Ping{});
    EXPECT_TRUE(Has("Hollow"));
    EXPECT_EQ(ErrorOf([] { EventMessenger::Broadcast("Hollow"); }),
              "Broadcasting message Hollow but listeners have a different signature than the broadcaster.");
    EXPECT_EQ(ErrorOf([] { EventMessenger::RemoveListener("Hollow", Ping{}); }),
              "Attempting to remove listener with for event type Hollow but current listener is null.");
}

TEST_F(EventMessengerTest, AFailingHandlerIsLoggedWithOneArgumentAndStopsTheOthers) {
    MessageProbe& a = Probe("a");
    MessageProbe& b = Probe("b");
    EventMessengerArg1<std::string>::AddListener("Say", Text::Bind(a, &MessageProbe::OnFailingText));
    EventMessengerArg1<std::string>::AddListener("Say", Text::Bind(b, &MessageProbe::OnText));
    ExpectError("a cannot read hi");
    // With one argument the exception is caught and logged for the handler that threw, so b still
    // hears the text.
    EXPECT_NO_THROW(EventMessengerArg1<std::string>::Broadcast("Say", "hi"));
    EXPECT_EQ(heard, (Heard{"b.text:hi"}));

    heard.clear();
    EventMessenger::AddListener("Ping", Ping::Bind(a, &MessageProbe::OnFailingPing));
    EventMessenger::AddListener("Ping", PingOf(b));
    // Without arguments the exception leaves Broadcast, and b, registered after a, is not reached.
    EXPECT_THROW(EventMessenger::Broadcast("Ping"), std::runtime_error);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventMessengerTest, ResultsReachTheCallbackOneByOne) {
    MessageProbe& a = Probe("a");
    MessageProbe& bee = Probe("bee");
    EventMessenger::AddListener("Count", Count::Bind(a, &MessageProbe::OnCount));
    EventMessenger::AddListener("Count", Count::Bind(bee, &MessageProbe::OnCount));
    // The callback runs right after its handler and before the next one, hence the interleaved
    // a.count, 1, bee.count, 3.
    EventMessenger::Broadcast<int>("Count", [&](int n) { heard.push_back(std::to_string(n)); });
    EXPECT_EQ(heard, (Heard{"a.count", "1", "bee.count", "3"}));

    // A failing callback ends the broadcast.
    heard.clear();
    EXPECT_THROW(EventMessenger::Broadcast<int>("Count", [](int) { throw std::runtime_error("full"); }), std::runtime_error);
    EXPECT_EQ(heard, (Heard{"a.count"}));
}

TEST_F(EventMessengerTest, ChangesDuringDeliveryWaitForTheNextBroadcast) {
    MessageProbe& a = Probe("a");
    MessageProbe& b = Probe("b");
    MessageProbe& c = Probe("c");
    EventMessenger::AddListener("Ping", PingOf(a));
    EventMessenger::AddListener("Ping", PingOf(b));
    // Both changes are made from inside the delivery. The broadcast works through the handlers it
    // had at the start, so this round stays a, b, and the new list a, c takes effect with the next
    // one.
    a.during = [&] {
        EventMessenger::RemoveListener("Ping", PingOf(b));
        EventMessenger::AddListener("Ping", PingOf(c));
        a.during = nullptr;
    };
    EventMessenger::Broadcast("Ping");
    EXPECT_EQ(heard, (Heard{"a.ping", "b.ping"}));  // b removed meanwhile is still called, c not yet

    heard.clear();
    EventMessenger::Broadcast("Ping");
    EXPECT_EQ(heard, (Heard{"a.ping", "c.ping"}));
}

TEST_F(EventMessengerTest, NestedBroadcastRunsToItsEndInsideTheHandler) {
    MessageProbe& outer = Probe("outer");
    MessageProbe& inner = Probe("inner");
    EventMessenger::AddListener("Outer", PingOf(outer));
    EventMessengerArg1<std::string>::AddListener("Inner", Text::Bind(inner, &MessageProbe::OnText));
    outer.during = [] { EventMessengerArg1<std::string>::Broadcast("Inner", "nested"); };
    EventMessenger::Broadcast("Outer");
    // outer runs its during before it writes its own ping, and the nested broadcast does not
    // return until inner is done, so inner comes first.
    EXPECT_EQ(heard, (Heard{"inner.text:nested", "outer.ping"}));
}

TEST_F(EventMessengerTest, DestroyedReceiversAreNeverCalled) {
    MessageProbe& gone = Probe("gone");
    EventMessenger::AddListener("Ping", PingOf(gone));
    platform::DestroyImmediate(gone.GetGameObject());
    // The dead handler is dropped with its entry: nobody listens any more.
    EXPECT_EQ(ErrorOf([] { EventMessenger::Broadcast("Ping"); }), "Broadcasting message Ping but no listener found.");
    EXPECT_FALSE(Has("Ping"));

    // Destroyed by an earlier handler during the broadcast (its memory lives
    // to the end of the frame): skipped all the same.
    MessageProbe& killer = Probe("killer");
    MessageProbe& victim = Probe("victim");
    MessageProbe& last = Probe("last");
    EventMessenger::AddListener("Ping", PingOf(killer));
    EventMessenger::AddListener("Ping", PingOf(victim));
    EventMessenger::AddListener("Ping", PingOf(last));
    // Destroy leaves the victim in memory until the frame ends, so the messenger has to ask
    // whether the object is destroyed, not whether its memory is still there.
    killer.during = [&] { platform::Destroy(victim.GetGameObject()); };
    EventMessenger::Broadcast("Ping");
    EXPECT_EQ(heard, (Heard{"killer.ping", "last.ping"}));
    Step();

    heard.clear();
    // The callback refers to the victim, which is gone once the step has ended the frame, so
    // killer's next ping must not run it.
    killer.during = nullptr;
    EventMessenger::Broadcast("Ping");
    EXPECT_EQ(heard, (Heard{"killer.ping", "last.ping"}));
}

TEST_F(EventMessengerTest, AReleasedPlainReceiverIsNeverCalled) {
    auto kept = std::make_shared<PlainReceiver>();
    auto dropped = std::make_shared<PlainReceiver>();
    EventMessenger::AddListener("Ping", Ping::Bind(dropped, &PlainReceiver::OnPing));
    EventMessenger::AddListener("Ping", Ping::Bind(kept, &PlainReceiver::OnPing));
    // Drops the last owner. The bound handler must not keep the object alive.
    dropped.reset();
    EventMessenger::Broadcast("Ping");
    EXPECT_EQ(kept->heard, (Heard{"ping"}));
    EventMessenger::RemoveListener("Ping", Ping::Bind(kept, &PlainReceiver::OnPing));
    // Removing kept empties the entry, which shows that the handler of the released receiver no
    // longer holds it open.
    EXPECT_FALSE(Has("Ping"));
}

int gFreeCalls = 0;
void CountFreeCall() { ++gFreeCalls; }

TEST(EventMessengerEngine, EveryEngineStartsWithAnEmptyTable) {
    gFreeCalls = 0;
    {
        platform::Engine engine;
        // A free function has no receiver that could die with the first engine, so the entry can
        // vanish only together with the table.
        EventMessenger::AddListener("Ping", Ping::Function(&CountFreeCall));
        EventMessenger::Broadcast("Ping");
    }
    platform::Engine next;
    EXPECT_FALSE(EventMessengerTable::Current().HasEntry("Ping"));
    EXPECT_THROW(EventMessenger::Broadcast("Ping"), BroadcastException);
    EXPECT_EQ(gFreeCalls, 1);
}

TEST_F(EventMessengerTest, WindowEventBroadcasterSendsWithoutNeedingAListener) {
    auto& first = platform::GameObject::Create("first").AddComponent<game::WindowEventBroadcaster>();
    auto& second = platform::GameObject::Create("second").AddComponent<game::WindowEventBroadcaster>();
    EXPECT_EQ(game::WindowEventBroadcaster::Instance(), &first);
    EXPECT_NO_THROW(first.CloseBuildingWindow());

    std::vector<std::string> opened;
    // Stands for the listener's lifetime: it has to be held for as long as the handler should be
    // called.
    auto receiver = std::make_shared<int>(0);
    using Open = MessengerHandler<void(bool, std::optional<game::BuildingInventoryType>)>;
    // Used for its address, which identifies the handler's operation where a bound method would
    // otherwise do so, as lambdas cannot be compared. Static storage keeps the address valid after
    // the test returns.
    static const char operation = 0;
    EventMessengerArg2<bool, std::optional<game::BuildingInventoryType>>::AddListener(
        game::BuildingWindowEvents::OPEN_BUILDING_WND,
        Open(game::MessengerReceiver::Of(receiver), &operation, [&](bool autoBuild, std::optional<game::BuildingInventoryType> type) {
            opened.push_back(std::string(autoBuild ? "auto" : "manual") + ":" +
                             (type ? std::to_string(static_cast<int>(*type)) : "none"));
        }));
    first.OpenBuildingWindow(true, game::BuildingInventoryType::Furniture);
    first.OpenBuildingWindow(false, std::nullopt);
    EXPECT_EQ(opened, (Heard{"auto:1", "manual:none"}));

    // The second takes over only when made after the first is gone.
    platform::DestroyImmediate(first.GetGameObject());
    // Null rather than second: a broadcaster passed over at its creation is not promoted later.
    EXPECT_EQ(game::WindowEventBroadcaster::Instance(), nullptr);
    auto& third = platform::GameObject::Create("third").AddComponent<game::WindowEventBroadcaster>();
    EXPECT_EQ(game::WindowEventBroadcaster::Instance(), &third);
    EXPECT_NE(game::WindowEventBroadcaster::Instance(), &second);
}

} // namespace
} // namespace buildingtest
