/*
 * Checks an event that keeps a list of delegates and calls them in the order they were added.
 * Listeners write their calls to one journal in the fixture, so a test can compare both who ran
 * and in what order. The tests cover changes made while a call is under way, listeners and events
 * that die during it, the three ways to treat a throwing listener, and changes from several
 * threads. The fixture's capturing log sink lets the policy test count what was logged.
 */
#include "platform/runtime/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/Errors.h"

namespace {

using platform::Event;
using platform::EventErrorPolicy;

// Records each call into a shared journal, so the order across listeners shows.
class Listener : public platform::Object {
public:
    // The journal is held by reference, so it must outlive the listener.
    Listener(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    void On(int value) { journal_.push_back(name_ + ":" + std::to_string(value)); }
    void Other(int value) { journal_.push_back(name_ + " other:" + std::to_string(value)); }
    // Writes its entry before throwing, so the journal shows that the call was made even when the
    // event swallows the exception.
    void Fail(int) {
        journal_.push_back(name_ + " fails");
        throw platform::InvalidOperationError(name_ + " failed");
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

using D = platform::Delegate<void(int)>;

class EventTest : public ::testing::Test {
protected:
    // Declared before the listeners that refer to it, since members are built in this order and
    // destroyed in reverse.
    std::vector<std::string> journal;
    Listener a{"a", journal};
    Listener b{"b", journal};
    Listener c{"c", journal};
    platform::MemoryLogSink sink;
    // Built from sink, so it has to come after it and go away first.
    platform::ScopedLogSink scopedSink{sink, true};
};

TEST_F(EventTest, CallsInAddOrderAndRemovesByTargetAndMethod) {
    Event<int> changed;
    changed.Add(D(&a, &Listener::On));
    changed.Add(D(&b, &Listener::On));
    changed.Add(D(&a, &Listener::Other));
    changed.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "a other:1"}));

    EXPECT_TRUE(changed.Remove(D(&a, &Listener::On)));
    EXPECT_FALSE(changed.Remove(D(&c, &Listener::On)));  // never added
    EXPECT_FALSE(changed.Contains(D(&a, &Listener::On)));
    // Removal matches target and method together, so a's other subscription is still there.
    EXPECT_TRUE(changed.Contains(D(&a, &Listener::Other)));
    journal.clear();
    changed.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:2", "a other:2"}));
}

TEST_F(EventTest, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
    Event<int> changed;
    changed.Add(D(&a, &Listener::On));
    changed.Add(D(&b, &Listener::On));
    changed.Add(D(&a, &Listener::On));
    // The first entry for a stays, so the next call runs a before b. Had the earlier one been
    // removed, the journal would read b:1, a:1.
    EXPECT_TRUE(changed.Remove(D(&a, &Listener::On)));  // the later one
    changed.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));
    // RemoveTarget returns how many entries it dropped, here b's only one, which leaves a's
    // remaining entry.
    EXPECT_EQ(changed.RemoveTarget(&b), 1u);
    EXPECT_EQ(changed.Count(), 1u);
}

TEST_F(EventTest, DeadTargetsArePrunedAndSkipped) {
    Event<int> changed;
    auto doomed = std::make_unique<Listener>("doomed", journal);
    changed.Add(D(doomed.get(), &Listener::On));
    changed.Add(D(&a, &Listener::On));
    EXPECT_EQ(changed.Count(), 2u);
    doomed.reset();
    // The dead listener is left out of the count at once, without an Invoke having run in between.
    EXPECT_EQ(changed.Count(), 1u);
    changed.Invoke(7);
    EXPECT_EQ(journal, std::vector<std::string>{"a:7"});
}

TEST_F(EventTest, ChangesDuringACallApplyFromTheNextCall) {
    Event<int> changed;
    // Connected before b, so it runs first and changes the list while the call is still in
    // progress.
    auto addAndRemove = changed.Connect([&](int) {
        changed.Add(D(&c, &Listener::On));
        changed.Remove(D(&b, &Listener::On));
    });
    changed.Add(D(&b, &Listener::On));
    changed.Invoke(1);
    EXPECT_EQ(journal, std::vector<std::string>{"b:1"});  // removed, yet in this call's snapshot
    journal.clear();
    // Keeps the lambda from adding c once more during the second call, which now reaches only c.
    addAndRemove.Disconnect();
    changed.Invoke(2);
    EXPECT_EQ(journal, std::vector<std::string>{"c:2"});
}

TEST_F(EventTest, ListenerDestroyedDuringACallIsNotCalled) {
    Event<int> changed;
    auto doomed = std::make_unique<Listener>("doomed", journal);
    // Connected first, so it destroys the other listener before that one's turn. Being on the list
    // when the call starts is not enough: the target must still be alive when it is reached.
    auto killer = changed.Connect([&](int) { doomed.reset(); });
    changed.Add(D(doomed.get(), &Listener::On));
    changed.Invoke(1);
    EXPECT_TRUE(journal.empty());
}

// A listener may destroy the event it is called from (its owner going away);
// the call then ends without touching the freed event, whatever the policy and
// whether or not it has dead listeners to prune or a failure to report.
TEST_F(EventTest, AListenerMayDestroyTheEventItIsCalledFrom) {
    for (const EventErrorPolicy policy :
         {EventErrorPolicy::Propagate, EventErrorPolicy::LogAndStop, EventErrorPolicy::LogAndContinue}) {
        for (const bool throws : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(policy)) + (throws ? " throwing" : ""));
            journal.clear();
            // Built anew in every round, since the lambda below destroys it.
            auto changed = std::make_unique<Event<int>>(policy);
            auto doomed = std::make_unique<Listener>("doomed", journal);
            changed->Add(D(doomed.get(), &Listener::On));
            doomed.reset();  // a dead listener, so the call wants to prune afterwards
            // The body goes on after the reset and reads throws through its captures, so the
            // running call must keep the lambda itself alive even when the event that held it is
            // gone.
            auto owner = changed->Connect([&](int) {
                changed.reset();
                if (throws) throw platform::InvalidOperationError("owner gone");
            });
            // Release must leave the lambda subscribed, because the checks below depend on it
            // being called.
            owner.Release();
            // Serves for the one call only. It dangles once Invoke returns, so the checks
            // afterwards look at changed instead.
            Event<int>* event = changed.get();
            if (throws && policy == EventErrorPolicy::Propagate)
                EXPECT_THROW(event->Invoke(1), platform::InvalidOperationError);
            else
                event->Invoke(1);
            EXPECT_EQ(changed, nullptr);
            EXPECT_TRUE(journal.empty());
        }
    }
}

TEST_F(EventTest, ConnectionEndsTheLambdaSubscription) {
    Event<int> changed;
    int calls = 0;
    {
        auto connection = changed.Connect([&](int v) { calls += v; });
        changed.Invoke(1);
        EXPECT_TRUE(connection.Connected());
        // Moving hands the subscription over without dropping it: the next call still adds 1, and
        // the moved-from connection reads as not connected.
        platform::Connection moved = std::move(connection);
        changed.Invoke(1);
        EXPECT_FALSE(connection.Connected());
        EXPECT_TRUE(moved.Connected());
    }
    // The end of the block destroyed moved and with it the subscription, so calls stays at 1 + 1 =
    // 2.
    changed.Invoke(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(changed.Count(), 0u);

    // Declared outside the block so that it survives its event. Disconnecting then must be a quiet
    // no-op.
    platform::Connection outlives;
    {
        Event<int> shortLived;
        outlives = shortLived.Connect([&](int) { ++calls; });
    }
    EXPECT_NO_THROW(outlives.Disconnect());
}

TEST_F(EventTest, ErrorPolicies) {
    // The called field is the expected journal after one Invoke, and logged is the number of error
    // entries. Both b and c throw: the first two policies stop at b, while LogAndContinue logs two
    // errors and still reaches a's Other.
    struct Case {
        EventErrorPolicy policy;
        bool rethrows;
        std::vector<std::string> called;
        int logged;
    };
    const Case cases[] = {
        {EventErrorPolicy::Propagate, true, {"a:1", "b fails"}, 0},
        {EventErrorPolicy::LogAndStop, false, {"a:1", "b fails"}, 1},
        {EventErrorPolicy::LogAndContinue, false, {"a:1", "b fails", "c fails", "a other:1"}, 2},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(static_cast<int>(t.policy));
        journal.clear();
        sink.Clear();
        Event<int> changed(t.policy);
        changed.Add(D(&a, &Listener::On));
        changed.Add(D(&b, &Listener::Fail));
        changed.Add(D(&c, &Listener::Fail));
        changed.Add(D(&a, &Listener::Other));
        if (t.rethrows) {
            try {
                changed.Invoke(1);
                // Reached only if Invoke returned without passing the exception on.
                ADD_FAILURE() << "expected the listener's exception";
            } catch (const platform::InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), "b failed");
            }
        } else {
            EXPECT_NO_THROW(changed.Invoke(1));
        }
        EXPECT_EQ(journal, t.called);
        const auto logged = sink.Errors();
        // An ASSERT, because logged[0] is read next and would be out of range if the list were
        // empty.
        ASSERT_EQ(static_cast<int>(logged.size()), t.logged);
        if (t.logged > 0) {
            EXPECT_EQ(logged[0].message, "b failed");
            EXPECT_EQ(logged[0].level, platform::LogLevel::Exception);
            // The entry carries the throwing listener as its context, so the log leads to b and
            // not merely to the event.
            EXPECT_EQ(logged[0].contextInstanceId, b.GetInstanceID());
        }
    }
}

class Recorder : public platform::Object {
public:
    void Ping() { ++pings; }
    void Named(const std::string& name, int count) { names += name + std::to_string(count); }
    int pings = 0;
    std::string names;
};

TEST_F(EventTest, ArgumentListsOfOtherShapes) {
    Recorder recorder;
    Event<> ping;
    ping.Add(platform::Delegate<void()>(&recorder, &Recorder::Ping));
    ping.Invoke();
    ping();
    EXPECT_EQ(recorder.pings, 2);

    Event<const std::string&, int> named(EventErrorPolicy::LogAndContinue);
    named.Add(platform::Delegate<void(const std::string&, int)>(&recorder, &Recorder::Named));
    std::string seen;
    auto connection =
        named.Connect([&](const std::string& name, int count) { seen = name + "/" + std::to_string(count); });
    // The literal becomes a string that lasts only until the call ends, so the listeners copy its
    // text and keep no reference to it.
    named.Invoke("gold", 3);
    EXPECT_EQ(recorder.names, "gold3");
    EXPECT_EQ(seen, "gold/3");
}

TEST_F(EventTest, UnsetListenersAreRefused) {
    Event<int> changed;
    EXPECT_THROW(changed.Add(D()), platform::ArgumentError);
    // An empty callable is refused just like an unset delegate. The cast to void discards the
    // returned connection, which never comes to exist here.
    EXPECT_THROW((void)changed.Connect({}), platform::ArgumentError);
}

TEST_F(EventTest, AddAndRemoveFromManyThreads) {
    Event<int> changed;
    std::vector<std::unique_ptr<Listener>> listeners;
    // Sized once at the start, because each listener keeps a reference to its own element and
    // growing the vector would move the elements.
    std::vector<std::vector<std::string>> journals(8);
    for (int i = 0; i < 8; ++i) listeners.push_back(std::make_unique<Listener>("t" + std::to_string(i), journals[i]));
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            for (int n = 0; n < 200; ++n) {
                changed.Add(D(listeners[i].get(), &Listener::On));
                // Even rounds add one entry and remove one, odd rounds only add, so 200 rounds
                // leave 100 entries per thread. Each thread uses its own listener and thus never
                // removes another thread's entry.
                if (n % 2 == 0) changed.Remove(D(listeners[i].get(), &Listener::On));
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(changed.Count(), 8u * 100u);
}

}  // namespace
