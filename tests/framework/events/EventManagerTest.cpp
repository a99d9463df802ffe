/*
 * Drives an EventManager through subscribing, publishing, clearing and merging, and checks who is
 * called, in which order and how often. The events form a small hierarchy, so that one published
 * object can match several subscribed types. A Listener asserts nothing itself: it appends a line
 * to the journal it shares with the fixture, and the case compares the whole journal after Publish
 * has returned. The bus and three listeners are made anew for each case; a listener that must die
 * early is held by a unique_ptr inside the case.
 */
#include "framework/events/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace bustest {

using framework::EventManager;
using framework::IEvent;

// A marker interface, a base event and an event that has both.
struct IMarked : virtual IEvent {};
// The virtual base keeps a single IEvent part in an event that reaches it over two paths, as Hit
// does through BaseHit and IMarked. Without it the conversion of a Hit to IEvent would be
// ambiguous.
struct BaseHit : virtual IEvent {
    HF_EVENT_BODY(BaseHit)
    int value = 0;
};
struct Hit : BaseHit, IMarked {
    HF_EVENT_BODY(Hit)
    Hit() = default;
    // The field belongs to BaseHit, so it cannot stand in an initialiser list here and is assigned
    // in the body. Declaring this constructor suppresses the implicit default one, hence the
    // defaulted one above, which Publish<Hit>() needs.
    explicit Hit(int v) { value = v; }
};
// Shares nothing but IEvent with the hits, so handlers under BaseHit or IMarked do not get it. The
// non-zero default lets the journal show that a default-made event arrived.
struct Ping : IEvent {
    HF_EVENT_BODY(Ping)
    int value = 7;
};
// An interface with data, placed at different offsets in two complete types.
struct IScored : virtual IEvent {
    int score = 0;
};
// Is not IMarked, unlike Assist, so a handler under that interface must stay silent when a Goal is
// published.
struct Goal : BaseHit, IScored {
    HF_EVENT_BODY(Goal)
};
struct Assist : IScored, IMarked {
    HF_EVENT_BODY(Assist)
    long padding[3] = {};
};
// The last part of a registered name is what OnAny prints, so a Hit appears as "Any Hit". The full
// name of Listener turns up in the text of the duplicate error.
HF_TYPE(IMarked, "Tests.Events.IMarked", HF_BASES(IEvent))
HF_TYPE(IScored, "Tests.Events.IScored", HF_BASES(IEvent))
HF_TYPE(Goal, "Tests.Events.Goal", HF_BASES(BaseHit, IScored))
HF_TYPE(Assist, "Tests.Events.Assist", HF_BASES(IScored, IMarked))
HF_TYPE(BaseHit, "Tests.Events.BaseHit", HF_BASES(IEvent))
HF_TYPE(Hit, "Tests.Events.Hit", HF_BASES(BaseHit, IMarked))
HF_TYPE(Ping, "Tests.Events.Ping", HF_BASES(IEvent))

// Writes "<name>:<what>" for every event it gets; hooks let a case act inside a handler.
class Listener : public platform::Object {
    HF_TYPE_BODY(Listener)
public:
    // The journal is kept by reference, so it must outlive the listener. Several listeners can
    // thus write into one list in the order in which they are called.
    Listener(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

    void OnHit(const Hit& e) { Write("Hit" + std::to_string(e.value)); }
    void OnBase(const BaseHit& e) { Write("Base" + std::to_string(e.value)); }
    void OnMarked(const IMarked&) { Write("Marked"); }
    void OnScored(const IScored& e) { Write("Scored" + std::to_string(e.score)); }
    void OnPing(const Ping& e) { Write("Ping" + std::to_string(e.value)); }
    // Takes the root type and can therefore be subscribed under any event type. The name printed
    // is that of the published object's own type: subscribed under BaseHit, it still writes "Any
    // Hit" for a Hit.
    void OnAny(const IEvent& e) { Write(std::string("Any ") + std::string(e.EventType().shortName)); }
    // Writes its line before it throws, so that the journal proves the handler was reached. The
    // listener's name in the message lets a case find this failure in the log.
    void FailHit(const Hit&) {
        Write("fails");
        throw platform::InvalidOperationError(name_ + " failed");
    }
    void FailPing(const Ping&) {
        Write("ping fails");
        throw platform::InvalidOperationError(name_ + " ping failed");
    }
    void ActOnHit(const Hit&) {
        Write("acts");
        // Invoking an empty std::function would throw, so a listener without an action just
        // records the call.
        if (action) action();
    }

    std::function<void()> action;

private:
    void Write(const std::string& what) { journal_.push_back(name_ + ":" + what); }
    std::string name_;
    std::vector<std::string>& journal_;
};
HF_TYPE(Listener, "Tests.Events.Listener", HF_BASES(platform::Object))

void FreeHit(const Hit&) {}
// Free functions have no target object; they serve the case in which the bus must refuse such
// handlers.
void FreeAny(const IEvent&) {}

using Journal = std::vector<std::string>;

class EventManagerTest : public ::testing::Test {
protected:
    // The order of these members matters, as they are destroyed in reverse: the listeners go
    // before the journal they refer to, and the capture is undone before its sink. The bus may
    // outlive its listeners because it holds them weakly.
    Journal journal;
    EventManager bus;
    Listener a{"a", journal};
    Listener b{"b", journal};
    Listener c{"c", journal};
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture{log, true};
};

// Each step subscribes one listener under one type; the publish shows the order.
enum class Under { Hit, Base, Marked, Ping };
struct OrderCase {
    const char* name;
    // Applied from left to right. The letter picks listener a, b or c, and a letter may return
    // under another type.
    std::vector<std::pair<char, Under>> subscriptions;
    bool publishHit;  // else a BaseHit is published
    Journal expected;
};

class DeliveryOrder : public EventManagerTest, public ::testing::WithParamInterface<OrderCase> {};

// How close a type is to the event's own type plays no part in the order. With c under BaseHit
// first, then a under IMarked and b under Hit, a Hit goes to c, a and b, although b asked for the
// exact type.
TEST_P(DeliveryOrder, GroupsByFirstSubscribedTypeThenBySubscription) {
    const OrderCase& test = GetParam();
    auto who = [&](char name) -> Listener& { return name == 'a' ? a : name == 'b' ? b : c; };
    for (auto [name, under] : test.subscriptions) {
        Listener& l = who(name);
        switch (under) {
        case Under::Hit: bus.Subscribe<Hit>(&l, &Listener::OnHit); break;
        case Under::Base: bus.Subscribe<BaseHit>(&l, &Listener::OnBase); break;
        case Under::Marked: bus.Subscribe<IMarked>(&l, &Listener::OnMarked); break;
        case Under::Ping: bus.Subscribe<Ping>(&l, &Listener::OnPing); break;
        }
    }
    if (test.publishHit)
        bus.Publish(Hit(3));
    else {
        // A plain BaseHit is neither a Hit nor an IMarked, so of the four subscriptions in
        // OnlyAssignableTypes just the one of b matches.
        BaseHit base;
        base.value = 3;
        bus.Publish(base);
    }
    EXPECT_EQ(journal, test.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EventManager, DeliveryOrder,
    ::testing::Values(
        OrderCase{"InterfaceFirst",
                  {{'a', Under::Marked}, {'b', Under::Hit}, {'c', Under::Base}},
                  true,
                  {"a:Marked", "b:Hit3", "c:Base3"}},
        OrderCase{"BaseFirst",
                  {{'c', Under::Base}, {'a', Under::Marked}, {'b', Under::Hit}},
                  true,
                  {"c:Base3", "a:Marked", "b:Hit3"}},
        // A later subscription joins its type's group, not the end of the delivery.
        OrderCase{"GroupedByType",
                  {{'b', Under::Hit}, {'a', Under::Marked}, {'c', Under::Hit}},
                  true,
                  {"b:Hit3", "c:Hit3", "a:Marked"}},
        OrderCase{"OnlyAssignableTypes",
                  {{'a', Under::Hit}, {'b', Under::Base}, {'c', Under::Marked}, {'a', Under::Ping}},
                  false,
                  {"b:Base3"}},
        OrderCase{"TwoObjectsOfOneClass",
                  {{'a', Under::Hit}, {'b', Under::Hit}},
                  true,
                  {"a:Hit3", "b:Hit3"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// One Hit is assignable to all three subscribed types, and equal handlers under different types
// are not merged. The groups are BaseHit with a and b, Hit with a, and IMarked with b, which gives
// four calls in that order.
TEST_F(EventManagerTest, SameHandlerUnderTwoTypesRunsTwice) {
    bus.Subscribe<BaseHit>(&a, &Listener::OnBase);
    bus.Subscribe<Hit>(&a, &Listener::OnBase);
    bus.Subscribe(platform::TypeOf<BaseHit>(), EventManager::AnyHandler(&b, &Listener::OnAny));
    bus.Subscribe(platform::TypeOf<IMarked>(), EventManager::AnyHandler(&b, &Listener::OnAny));
    bus.Publish(Hit(1));
    EXPECT_EQ(journal, (Journal{"a:Base1", "b:Any Hit", "a:Base1", "b:Any Hit"}));
}

// Passing type, object and method separately stores the handler without looking for an equal one,
// so avoiding repeats is up to the caller. Here a is stored twice, and is both called and counted
// twice.
TEST_F(EventManagerTest, DirectFormSkipsTheDuplicateCheck) {
    bus.Subscribe(platform::TypeOf<Ping>(), &a, &Listener::OnAny);
    bus.Subscribe(platform::TypeOf<Ping>(), &a, &Listener::OnAny);
    bus.Publish(Ping{});
    EXPECT_EQ(journal, (Journal{"a:Any Ping", "a:Any Ping"}));
    EXPECT_EQ(bus.SubscriberCount<Ping>(), 2);
}

TEST_F(EventManagerTest, DuplicateSubscriptionFailsAndKeepsTheFirst) {
    bus.Subscribe<Hit>(&a, &Listener::OnHit);
    try {
        bus.Subscribe<Hit>(&a, &Listener::OnHit);
        FAIL() << "a duplicate was accepted";
    } catch (const platform::InvalidOperationError& error) {
        // The typed form names the class of the target in its message, while the form taking a
        // type object and an AnyHandler, tried next, has a fixed text.
        EXPECT_STREQ(error.what(), "Target is already subscribed to this event: Tests.Events.Listener");
    }
    bus.Subscribe(platform::TypeOf<Ping>(), EventManager::AnyHandler(&a, &Listener::OnAny));
    try {
        bus.Subscribe(platform::TypeOf<Ping>(), EventManager::AnyHandler(&a, &Listener::OnAny));
        FAIL() << "an untyped duplicate was accepted";
    } catch (const platform::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Already subscribed to this event");
    }
    // The same method on another object, or another method on the same object, is no duplicate.
    EXPECT_NO_THROW(bus.Subscribe<Hit>(&b, &Listener::OnHit));
    EXPECT_NO_THROW(bus.Subscribe<Hit>(&a, &Listener::FailHit));
    // Cleared before publishing, since FailHit would otherwise add a line of its own to the
    // journal.
    bus.Unsubscribe<Hit>(&a, &Listener::FailHit);

    bus.Publish(Hit(1));
    bus.Publish(Ping{});
    EXPECT_EQ(journal, (Journal{"a:Hit1", "b:Hit1", "a:Any Ping"}));
}

TEST_F(EventManagerTest, HandlersWithoutTargetAreRefusedEverywhere) {
    // Held as a std::string so that the check in the catch block compares contents; with two char
    // pointers EXPECT_EQ would compare addresses.
    const std::string message = EventManager::kStaticHandlerMessage;
    auto freeHit = EventManager::Handler<Hit>::FromFunction(&FreeHit);
    auto freeAny = EventManager::AnyHandler::FromFunction(&FreeAny);
    // All four ways in must give the same error with the same text. The direct form has no handler
    // object to pass, so a null Listener pointer plays the missing target.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"typed subscribe", [&] { bus.Subscribe<Hit>(freeHit); }},
        {"untyped subscribe", [&] { bus.Subscribe(platform::TypeOf<Hit>(), freeAny); }},
        {"direct subscribe", [&] { bus.Subscribe(platform::TypeOf<Hit>(), static_cast<Listener*>(nullptr), &Listener::OnAny); }},
        {"unsubscribe", [&] { bus.Unsubscribe<Hit>(freeHit); }},
    };
    for (const auto& [name, call] : cases) {
        try {
            call();
            ADD_FAILURE() << name << " accepted a handler without a target";
        } catch (const platform::NotImplementedError& error) {
            EXPECT_EQ(error.what(), message) << name;
        }
    }
    EXPECT_TRUE(bus.RegisteredTypes().empty()) << "a refused handler must leave the bus unchanged";
}

// Lookup ignores inheritance, although delivery follows it. Once the Hit registration is cleared,
// the same method under BaseHit remains, so Hit(2) still reaches a, but once instead of twice.
TEST_F(EventManagerTest, UnsubscribeAndIsSubscribedLookUnderExactlyThatType) {
    bus.Subscribe<BaseHit>(&a, &Listener::OnBase);
    bus.Subscribe<Hit>(&a, &Listener::OnBase);
    EXPECT_FALSE(bus.IsSubscribed<IMarked>(EventManager::AnyHandler(&a, &Listener::OnAny)));
    bus.Unsubscribe<Hit>(&a, &Listener::OnBase);
    EXPECT_FALSE(bus.IsSubscribed<Hit>(&a, &Listener::OnBase));
    EXPECT_TRUE(bus.IsSubscribed<BaseHit>(&a, &Listener::OnBase));

    // Never subscribed, or under a type nobody subscribed to: no effect, no error.
    bus.Unsubscribe<Hit>(&c, &Listener::OnHit);
    bus.Unsubscribe<Ping>(&a, &Listener::OnPing);
    // This registration is already gone, so the line covers a repeated removal.
    bus.Unsubscribe<Hit>(&a, &Listener::OnBase);

    bus.Publish(Hit(2));
    EXPECT_EQ(journal, (Journal{"a:Base2"}));
}

// A count belongs to one subscribed type: c under BaseHit would receive a Hit but does not count
// for Hit. A type whose last handler was cleared reports 0, just like one never used.
TEST_F(EventManagerTest, SubscriberCountsLiveRegistrationsUnderExactlyThatType) {
    EXPECT_EQ(bus.SubscriberCount<Hit>(), 0);
    bus.Subscribe<Hit>(&a, &Listener::OnHit);
    bus.Subscribe<Hit>(&b, &Listener::OnHit);
    bus.Subscribe<BaseHit>(&c, &Listener::OnBase);
    EXPECT_EQ(bus.SubscriberCount<Hit>(), 2);
    EXPECT_EQ(bus.SubscriberCount<BaseHit>(), 1);
    EXPECT_EQ(bus.SubscriberCount<IMarked>(), 0);
    bus.Unsubscribe<Hit>(&a, &Listener::OnHit);
    bus.Unsubscribe<Hit>(&b, &Listener::OnHit);
    EXPECT_EQ(bus.SubscriberCount<Hit>(), 0);
}

// SubscriberCount counts the listeners still alive, StoredCount the entries kept. Destroying
// doomed leaves 2 entries with 1 alive; counting does not remove the dead entry, but Publish does,
// which brings the stored number down to 1.
TEST_F(EventManagerTest, DeadSubscriberIsSkippedUncountedAndPruned) {
    auto doomed = std::make_unique<Listener>("doomed", journal);
    bus.Subscribe<Hit>(doomed.get(), &Listener::OnHit);
    bus.Subscribe<Hit>(&a, &Listener::OnHit);
    doomed.reset();
    EXPECT_EQ(bus.SubscriberCount<Hit>(), 1);
    EXPECT_EQ(bus.StoredCount(platform::TypeOf<Hit>()), 2u);
    bus.Publish(Hit(1));
    EXPECT_EQ(journal, (Journal{"a:Hit1"}));
    EXPECT_EQ(bus.StoredCount(platform::TypeOf<Hit>()), 1u);
    // A new object at whatever address is a new subscriber, not the dead one.
    Listener fresh("fresh", journal);
    EXPECT_NO_THROW(bus.Subscribe<Hit>(&fresh, &Listener::OnHit));
}

// Publish catches what a handler throws, logs it at Exception level and gives up the rest of that
// event, in the same group and in later ones. The publisher sees no exception.
TEST_F(EventManagerTest, FailingHandlerEndsOnlyThatDelivery) {
    bus.Subscribe<IMarked>(&c, &Listener::OnMarked);  // an earlier type: served before the failure
    bus.Subscribe<Hit>(&a, &Listener::FailHit);
    bus.Subscribe<Hit>(&b, &Listener::OnHit);
    bus.Subscribe<BaseHit>(&b, &Listener::OnBase);  // a later type: never reached
    EXPECT_NO_THROW(bus.Publish(Hit(1)));
    EXPECT_EQ(journal, (Journal{"c:Marked", "a:fails"}));
    EXPECT_TRUE(log.Contains("a failed", platform::LogLevel::Exception));
    // The next event is delivered as usual up to the failing handler again.
    journal.clear();
    // With the failing handler gone the event runs through all three groups: IMarked, Hit, then
    // BaseHit.
    bus.Unsubscribe<Hit>(&a, &Listener::FailHit);
    bus.Publish(Hit(2));
    EXPECT_EQ(journal, (Journal{"c:Marked", "b:Hit2", "b:Base2"}));
}

// Each Publish call deals with its own failure. The exception from c ends the Ping before b gets
// it, the inner Publish returns normally into the handler of a, and the outer one goes on to b
// with the Hit.
TEST_F(EventManagerTest, FailureInsideAnInnerPublishStopsOnlyTheInnerOne) {
    a.action = [&] { bus.Publish(Ping{}); };
    bus.Subscribe<Hit>(&a, &Listener::ActOnHit);
    bus.Subscribe<Hit>(&b, &Listener::OnHit);
    bus.Subscribe<Ping>(&c, &Listener::FailPing);
    bus.Subscribe<Ping>(&b, &Listener::OnPing);
    bus.Publish(Hit(5));
    EXPECT_EQ(journal, (Journal{"a:acts", "c:ping fails", "b:Hit5"}));
    EXPECT_TRUE(log.Contains("c ping failed", platform::LogLevel::Exception));
}

// What a handler does to the bus while an event is being delivered.
struct ReentryCase {
    const char* name;
    // Gets just b and c, because a is the listener whose handler runs the action.
    std::function<void(EventManager&, Listener& b, Listener& c)> action;
    Journal firstPublish;
    Journal secondPublish;
};

class ChangesDuringDelivery : public EventManagerTest, public ::testing::WithParamInterface<ReentryCase> {};

// Listener a is subscribed first, so its handler changes the bus while b is still waiting for the
// same event. The first journal shows how the running delivery treats the change, the second how
// the next event does.
TEST_P(ChangesDuringDelivery, SnapshotDecidesWhoIsServed) {
    const ReentryCase& test = GetParam();
    bool done = false;
    a.action = [&] {
        // The change is made once. Without this check the second publish would subscribe c again
        // in the first case, and the duplicate error would end that delivery before b was served.
        if (done) return;
        done = true;
        test.action(bus, b, c);
    };
    bus.Subscribe<Hit>(&a, &Listener::ActOnHit);
    bus.Subscribe<Hit>(&b, &Listener::OnHit);
    bus.Publish(Hit(1));
    EXPECT_EQ(journal, test.firstPublish);
    journal.clear();
    bus.Publish(Hit(2));
    EXPECT_EQ(journal, test.secondPublish);
}

INSTANTIATE_TEST_SUITE_P(
    EventManager, ChangesDuringDelivery,
    ::testing::Values(
        ReentryCase{"SubscribedDuringDeliveryWaitsForTheNextEvent",
                    [](EventManager& bus, Listener&, Listener& c) { bus.Subscribe<Hit>(&c, &Listener::OnHit); },
                    {"a:acts", "b:Hit1"},
                    {"a:acts", "b:Hit2", "c:Hit2"}},
        ReentryCase{"NewTypeDuringDeliveryWaitsForTheNextEvent",
                    [](EventManager& bus, Listener&, Listener& c) { bus.Subscribe<BaseHit>(&c, &Listener::OnBase); },
                    {"a:acts", "b:Hit1"},
                    {"a:acts", "b:Hit2", "c:Base2"}},
        ReentryCase{"ClearedDuringDeliveryIsStillServed",
                    [](EventManager& bus, Listener& b, Listener&) { bus.Unsubscribe<Hit>(&b, &Listener::OnHit); },
                    {"a:acts", "b:Hit1"},
                    {"a:acts"}},
        ReentryCase{"ClearedAndSubscribedAgainIsServedOnceNow",
                    [](EventManager& bus, Listener& b, Listener&) {
                        // The running delivery serves b from the entry it took at its start and
                        // does not see the new one, so b is called once, not twice.
                        bus.Unsubscribe<Hit>(&b, &Listener::OnHit);
                        bus.Subscribe<Hit>(&b, &Listener::OnHit);
                    },
                    {"a:acts", "b:Hit1"},
                    {"a:acts", "b:Hit2"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A listener destroyed by an earlier handler is not served, unlike one merely unsubscribed, so
// whether it lives must be checked at its turn and not at the start. The same publish drops its
// entry: 3 are stored before, 2 after.
TEST_F(EventManagerTest, DestroyedDuringDeliveryIsNotCalled) {
    auto doomed = std::make_unique<Listener>("doomed", journal);
    a.action = [&] { doomed.reset(); };
    bus.Subscribe<Hit>(&a, &Listener::ActOnHit);
    bus.Subscribe<Hit>(doomed.get(), &Listener::OnHit);
    bus.Subscribe<Hit>(&b, &Listener::OnHit);
    bus.Publish(Hit(1));
    EXPECT_EQ(journal, (Journal{"a:acts", "b:Hit1"}));
    EXPECT_EQ(bus.StoredCount(platform::TypeOf<Hit>()), 2u);
}

// IEvent is a virtual base, so the way from it to IScored depends on the complete object. Goal and
// Assist alternate because an offset taken from one and applied to the other would read a wrong
// score.
TEST_F(EventManagerTest, AnInterfaceHandlerSeesEachCompleteTypeThroughItsOwnLayout) {
    bus.Subscribe<IScored>(&a, &Listener::OnScored);
    bus.Subscribe<IMarked>(&b, &Listener::OnMarked);
    Goal goal;
    goal.score = 1;
    Assist assist;
    assist.score = 2;
    bus.Publish(goal);
    bus.Publish(assist);
    bus.Publish(goal);
    bus.Publish(assist);
    EXPECT_EQ(journal, (Journal{"a:Scored1", "a:Scored2", "b:Marked", "a:Scored1", "a:Scored2", "b:Marked"}));
}

// A method named at compile time is the same registration as one named at run
// time: it takes its place in the order, is a duplicate of it, is found and
// cleared by it, and is held as weakly. Handlers taking a base, an interface
// (reached by the checked cast) and IEvent are called through it as well.
TEST_F(EventManagerTest, AMethodNamedAtCompileTimeIsTheSameRegistration) {
    auto doomed = std::make_unique<Listener>("doomed", journal);
    bus.Subscribe<Hit>(&a, &Listener::OnHit);
    bus.Subscribe<Hit, &Listener::OnHit>(&b);
    bus.Subscribe<Hit, &Listener::OnHit>(doomed.get());
    // These are three different methods of one object, so none is a duplicate of another.
    bus.Subscribe<Hit, &Listener::OnBase>(&c);
    bus.Subscribe<Hit, &Listener::OnMarked>(&c);
    bus.Subscribe<Hit, &Listener::OnAny>(&c);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // in the template list.
    EXPECT_THROW((bus.Subscribe<Hit, &Listener::OnHit>(&a)), platform::InvalidOperationError);
    EXPECT_THROW(bus.Subscribe<Hit>(&b, &Listener::OnHit), platform::InvalidOperationError);
    // A null target is refused as by the form above (the delegate refuses it).
    Listener* none = nullptr;
    EXPECT_THROW(bus.Subscribe<Hit>(none, &Listener::OnHit), platform::ArgumentError);
    EXPECT_THROW((bus.Subscribe<Hit, &Listener::OnHit>(none)), platform::ArgumentError);
    EXPECT_TRUE(bus.IsSubscribed<Hit>(&b, &Listener::OnHit));
    doomed.reset();
    // Six registrations were accepted and doomed is gone: a and b count once each, c three times.
    EXPECT_EQ(bus.SubscriberCount<Hit>(), 5);

    bus.Publish(Hit(1));
    bus.Unsubscribe<Hit>(&b, &Listener::OnHit);
    bus.Publish(Hit(2));
    EXPECT_EQ(journal, (Journal{"a:Hit1", "b:Hit1", "c:Base1", "c:Marked", "c:Any Hit", "a:Hit2", "c:Base2",
                                "c:Marked", "c:Any Hit"}));
    EXPECT_FALSE(bus.IsSubscribed<Hit>(&b, &Listener::OnHit));
}

TEST_F(EventManagerTest, TypedPublishHandsOverADefaultEvent) {
    bus.Subscribe<Ping>(&a, &Listener::OnPing);
    // Without an argument the event is default-constructed, so the handler sees the initial 7.
    bus.Publish<Ping>();
    bus.Publish<Hit>();  // nobody listens: no effect
    EXPECT_EQ(journal, (Journal{"a:Ping7"}));
}

// Both buses know Hit, so the entry of b is appended behind that of a in the list of shared. Only
// bus knows Ping, and shared takes over that very list.
TEST_F(EventManagerTest, MergeIntoAppendsToSharedListsAndSharesNewOnes) {
    EventManager shared;
    shared.Subscribe<Hit>(&a, &Listener::OnHit);
    bus.Subscribe<Hit>(&b, &Listener::OnHit);
    bus.Subscribe<Ping>(&b, &Listener::OnPing);
    bus.MergeInto(shared);

    shared.Publish(Hit(1));
    shared.Publish(Ping{});
    EXPECT_EQ(journal, (Journal{"a:Hit1", "b:Hit1", "b:Ping7"}));

    // The adopted Ping list is one list for both buses.
    journal.clear();
    bus.Subscribe<Ping>(&c, &Listener::OnPing);
    shared.Publish(Ping{});
    EXPECT_EQ(journal, (Journal{"b:Ping7", "c:Ping7"}));
    EXPECT_EQ(shared.SubscriberCount<Ping>(), 2);
    // The order is that of first appearance in shared: Hit from its own subscription, then Ping
    // from the merge.
    EXPECT_EQ(shared.RegisteredTypes(),
              (std::vector<const platform::TypeInfo*>{&platform::TypeOf<Hit>(), &platform::TypeOf<Ping>()}));
}

} // namespace bustest
