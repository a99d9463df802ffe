// The analytics controllers over a bus and a recording back end: event
// aggregates built from balance rows, versions, levels and tracked currency
// balances.

#include <gtest/gtest.h>

#include <random>

#include "framework/events/EventManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/analytics/controllers/AnalyticsEventsModel.h"
#include "services/analytics/controllers/EventAggregationController.h"
#include "services/analytics/controllers/ProgressAnalyticsController.h"
#include "services/analytics/events/AnalyticsEventDescriptors.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace services::testing {

// Serves both as a trigger and as data. Balance rows refer to it by its stable name, "Test Score",
// not by the type's name.
struct ScoreEvent : framework::IEvent {
    HF_EVENT_BODY(ScoreEvent)
    ScoreEvent(std::int32_t score = 0, std::string note = {}) : Score(score), Note(std::move(note)) {}
    std::int32_t Score;
    std::string Note;
};
// The order matches that of the expected parameters: Score before Note.
HF_RECORD(ScoreEvent, Score, Note)
HF_TYPE(ScoreEvent, "Tests.Analytics.ScoreEvent", HF_BASES(framework::IEvent), .module = "Tests",
        .stableName = "Test Score")

struct AreaEvent : framework::IEvent {
    HF_EVENT_BODY(AreaEvent)
    explicit AreaEvent(std::string area = {}, std::int32_t score = 0) : Area(std::move(area)), Score(score) {}
    std::string Area;
    std::int32_t Score;  // shares its name with ScoreEvent's
};
HF_RECORD(AreaEvent, Area, Score)
HF_TYPE(AreaEvent, "Tests.Analytics.AreaEvent", HF_BASES(framework::IEvent), .module = "Tests", .stableName = "Test Area")

struct TickEvent : framework::IEvent {
    // Has no fields and no descriptor, so as a trigger it adds no parameters of its own: what an
    // aggregate sends on it comes from the data events.
    HF_EVENT_BODY(TickEvent)
};
HF_TYPE(TickEvent, "Tests.Analytics.TickEvent", HF_BASES(framework::IEvent), .module = "Tests", .stableName = "Test Tick")

struct TestLevelEvent : ILevelEvent {
    HF_EVENT_BODY(TestLevelEvent)
    explicit TestLevelEvent(std::int32_t level) : level_(level) {}
    // The level passed to the constructor is the one expected in the LevelUp call.
    std::int32_t GetLevel() const override { return level_; }
    std::int32_t level_;
};
HF_TYPE(TestLevelEvent, "Tests.Analytics.TestLevelEvent", HF_BASES(ILevelEvent), .module = "Tests")

// A change whose Total is the balance after it, as the game's currency records give it.
struct TestAccrual : IAccrualEvent {
    HF_EVENT_BODY(TestAccrual)
    TestAccrual(std::string name, std::int64_t before, std::int64_t size, CurrencyChangeType type)
        : name_(std::move(name)), before_(before), size_(size), type_(type) {}
    bool Ignore() const override { return false; }
    std::string Name() const override { return name_; }
    std::int64_t Change() const override { return size_; }
    CurrencyChangeType ChangeType() const override { return type_; }
    // Returned by reference, so the text has to live in a member rather than be built here.
    const std::string& Source() const override { return source_; }
    // Spent subtracts, None leaves the balance, and the other types add: 130 before with 50 spent
    // gives 80. A receiver can run this backwards to find the balance before the change.
    std::int64_t Total() const override {
        return type_ == CurrencyChangeType::Spent ? before_ - size_ : type_ == CurrencyChangeType::None ? before_ : before_ + size_;
    }
    std::string name_;
    std::int64_t before_, size_;
    CurrencyChangeType type_;
    std::string source_ = "test";
};
HF_TYPE(TestAccrual, "Tests.Analytics.TestAccrual", HF_BASES(IAccrualEvent), .module = "Tests")

namespace {

// Joins a real bus, model, controller and service, with a recording back end at the end that
// writes each call as a line into `calls`. A test builds rows, publishes events on the bus and
// compares those lines.
class AnalyticsControllersTest : public AnalyticsTest {
protected:
    AnalyticsControllersTest() {
        types.Register<ScoreEvent>();
        types.Register<AreaEvent>();
        types.Register<TickEvent>();
        // Comes after the registrations, because the names that rows may use are read from the
        // types registered so far.
        names.LoadFromDomain(types);
        // Descriptors supply an event's parameters. TickEvent gets none, having no fields to send.
        AnalyticsEventDescriptors::Shared().Add<ScoreEvent>();
        AnalyticsEventDescriptors::Shared().Add<AreaEvent>();
        auto recording = std::make_unique<RecordingBehaviour>("b", &calls);
        service.SetBehaviour(std::move(recording));
    }

    // A model and a controller over the rows, wired to the bus and the service.
    void Build(std::vector<EventAggregateConfig> rows) {
        // The model needs the names before it is initialised, since that is how the ids in the
        // rows are resolved. Errors about bad rows are therefore logged during Build, before any
        // event is published.
        model = std::make_unique<AnalyticsEventsModel>();
        model->SetNames(&names);
        model->InjectBalance(std::move(rows));
        model->Initialize();
        controller = std::make_unique<EventAggregationController>();
        controller->SetEventManager(&bus);
        controller->InjectModel(model.get());
        controller->Inject(&service);
        // Comes last, once the bus, the model and the service are set. Nothing else has to be
        // called: events published right after Build already reach the controller.
        controller->Inject();
    }

    platform::Engine engine;
    OutsideClassNameLibrary names;
    framework::EventManager bus;
    AnalyticsService service;
    std::vector<std::string> calls;
    std::unique_ptr<AnalyticsEventsModel> model;
    // Declared last so that it is destroyed first, while the bus, the model and the service it
    // points to still exist.
    std::unique_ptr<EventAggregationController> controller;
};

TEST_F(AnalyticsControllersTest, AggregatesSendTheirTriggersAndTheLatestDataInTableOrder) {
    struct Case {
        const char* name;
        std::vector<EventAggregateConfig> rows;
        std::function<void(framework::EventManager&)> publish;
        std::vector<std::string> expected;
    };
    // Ids in a row are separated by commas, and an id listed twice as a trigger sends twice. An
    // aggregate whose data event has not yet come is still sent, without parameters.
    const std::vector<Case> cases = {
        {"data never fed", {{"tick", "Test Tick", "Test Score"}}, [](auto& b) { b.Publish(TickEvent()); },
         {"b.PushEvent tick[]"}},
        {"trigger listed twice", {{"tick", "Test Tick,Test Tick", ""}}, [](auto& b) { b.Publish(TickEvent()); },
         {"b.PushEvent tick[]", "b.PushEvent tick[]"}},
        {"two aggregates on one event", {{"first", "Test Tick", ""}, {"second", "Test Tick", ""}},
         [](auto& b) { b.Publish(TickEvent()); }, {"b.PushEvent first[]", "b.PushEvent second[]"}},
        {"blank text dropped, 0 kept", {{"tick", "Test Tick", "Test Score"}},
         [](auto& b) {
             // Blank text is left out of the sent parameters, but a zero is a real value and
             // stays.
             b.Publish(ScoreEvent(0, "   "));
             b.Publish(TickEvent());
         },
         {"b.PushEvent tick[Score=0]"}},
        {"a trigger is recorded before it is sent", {{"score", "Test Score", ""}},
         [](auto& b) {
             // The row lists no data ids, yet each send carries the fields of the event that
             // triggered it: 4 and "a", then 7 and "b", never those of the previous one.
             b.Publish(ScoreEvent(4, "a"));
             b.Publish(ScoreEvent(7, "b"));
         },
         {"b.PushEvent score[Score=4,Note=a]", "b.PushEvent score[Score=7,Note=b]"}},
        {"the latest data event counts", {{"tick", "Test Tick", "Test Area"}},
         [](auto& b) {
             // Only the last AreaEvent before the trigger counts; nothing is summed or queued.
             b.Publish(AreaEvent("north", 1));
             b.Publish(AreaEvent("south", 2));
             b.Publish(TickEvent());
         },
         {"b.PushEvent tick[Area=south,Score=2]"}},
        {"a later row of the same name replaces the earlier", {{"tick", "Test Tick", ""}, {"tick", "Test Score", ""}},
         [](auto& b) {
             // The second row took over the name "tick" and its trigger, so the TickEvent sends
             // nothing and the ScoreEvent sends once.
             b.Publish(TickEvent());
             b.Publish(ScoreEvent(1, "x"));
         },
         {"b.PushEvent tick[Score=1,Note=x]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Build(c.rows);
        c.publish(bus);
        EXPECT_EQ(calls, c.expected);
        // The next Build replaces the model before the controller, so the old controller's
        // registrations end here while its model is still alive.
        controller->Unsubscribe();
    }
}

TEST_F(AnalyticsControllersTest, AnUnknownIdSkipsItsRowWithAnErrorAndTheLaterRowsStillBuild) {
    ExpectError("Services.Analytics.EventAggregateConfig row 0, TriggerIds: no event is named \"Test Nothing\"");
    // Ids are not trimmed after the split at the comma: "Test Area, Test Score" yields " Test
    // Score" with its space, which matches no event.
    ExpectError("row 1, DataIds: no event is named \" Test Score\"");
    ExpectError("row 2, Name: the event name is empty");
    // A name made only of spaces counts as empty. Rows are numbered from zero, so this is the
    // third.
    Build({{"broken", "Test Tick,Test Nothing", ""},
           {"spaced", "Test Tick", "Test Area, Test Score"},
           {" ", "Test Tick", ""},
           {"kept", "Test Tick", ""}});
    // One bad id drops the whole row, even though "Test Tick" in the same row is known, so the
    // TickEvent below triggers just the last aggregate.
    ASSERT_EQ(model->Aggregates().size(), 1u);
    bus.Publish(TickEvent());
    EXPECT_EQ(calls, (std::vector<std::string>{"b.PushEvent kept[]"}));
}

TEST_F(AnalyticsControllersTest, ADuplicatedParameterIsReportedOnceAndSentTwice) {
    ExpectError("Duplicated param Score");
    Build({{"both", "Test Tick", "Test Score,Test Area"}});
    // Counted before anything is published: the clash is found while the model is built, not on
    // each send.
    EXPECT_EQ(CountLog("Duplicated param Score in Test Area and Test Score"), 1);
    bus.Publish(ScoreEvent(3, "n"));
    bus.Publish(AreaEvent("a", 5));
    bus.Publish(TickEvent());
    // Parameters follow the order of the data ids, ScoreEvent's before AreaEvent's, and neither
    // Score replaces the other.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.PushEvent both[Score=3,Note=n,Area=a,Score=5]"}));
}

TEST_F(AnalyticsControllersTest, AControllerGoneEndsItsRegistrations) {
    Build({{"tick", "Test Tick", "Test Score"}});
    // The bus outlives the controller here, so a registration left behind would call into a
    // destroyed object on the next publish.
    controller.reset();
    bus.Publish(ScoreEvent(1, "x"));
    bus.Publish(TickEvent());
    EXPECT_TRUE(calls.empty());
}

// Tests the progress controller with a service of its own; the inherited service, model and
// aggregation controller stay unused. Both services' back ends write into the same `calls`.
class ProgressTest : public AnalyticsControllersTest {
protected:
    // A service whose state the test sets.
    class StatefulAnalytics : public AnalyticsService {
    public:
        using Service::SetState;
    };

    ProgressTest() {
        analytics.SetBehaviour(std::make_unique<RecordingBehaviour>("b", &calls));
        progress.SetEventManager(&bus);
    }
    // Kept out of the constructor because the versions test works on its own service and
    // controller.
    void Start() {
        progress.Inject(&analytics);
        progress.Subscribe();
    }

    StatefulAnalytics analytics;
    ProgressAnalyticsController progress;
};

TEST_F(ProgressTest, VersionsAreSentOnTheFirstSuccessOnlyWhenTheVersionChanged) {
    struct Case {
        const char* name;
        std::string stored;  // "CurrentVersion" before the run; "-" for none
        std::vector<std::string> expected;
    };
    const std::string running = platform::Application::version();
    const std::vector<Case> cases = {
        {"first run", "-", {"b.SetUserProperty PreviousVersion=", "b.SetUserProperty CurrentVersion=" + running}},
        {"same version", running, {}},
        {"update", "0.0.9", {"b.SetUserProperty PreviousVersion=0.0.9", "b.SetUserProperty CurrentVersion=" + running}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences persist between cases, and each run stores the version, so without this the
        // second case would see the first one's value.
        platform::PlayerPrefs::DeleteAll();
        // An empty string is not used for "none" since PreviousVersion is sent empty on a first
        // run, and the two would be hard to tell apart in the table.
        if (c.stored != "-") platform::PlayerPrefs::SetString("CurrentVersion", c.stored);
        calls.clear();
        // A fresh service and controller stand for a new run of the application, as the versions
        // are sent at most once in each.
        StatefulAnalytics run;
        run.SetBehaviour(std::make_unique<RecordingBehaviour>("b", &calls));
        ProgressAnalyticsController versions;
        // Injected before any state change so that the controller sees the first success. It needs
        // no bus for this: the service's state alone drives it.
        versions.Inject(&run);
        run.SetState(ServiceState::Initialization);
        EXPECT_TRUE(calls.empty());
        run.SetState(ServiceState::Success);
        run.SetState(ServiceState::Success);  // once per run
        EXPECT_EQ(calls, c.expected);
        // Holds in all three cases: the running version is stored after a success, ready to be
        // compared on the next run.
        EXPECT_EQ(platform::PlayerPrefs::GetString("CurrentVersion"), running);
    }
}

TEST_F(ProgressTest, LevelsCarryTheTrackedBalancesAndTheFirstAccrualStartsFromTheBalanceBeforeIt) {
    Start();
    bus.Publish(TestAccrual("gold", 100, 30, CurrencyChangeType::Earned));  // 100 -> 130
    bus.Publish(TestAccrual("gold", 130, 50, CurrencyChangeType::Spent));
    bus.Publish(TestAccrual("gems", 7, 0, CurrencyChangeType::None));
    bus.Publish(TestLevelEvent(4));
    // Gold's first accrual reports a total of 130 after earning 30, so tracking starts at 100 and
    // returns to 130, then 50 spent leaves 80. Gems are tracked at 7 although their change was
    // zero.
    EXPECT_EQ(progress.TrackedBalances(), (CurrencyBalances{{"gold", 80}, {"gems", 7}}));
    // A spend is reported as a virtual purchase with the accrual's source, "test", in place of a
    // currency accrual, and a None change sends nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.CurrencyAccrual gold 30 Earned", "b.VirtualPurchase test 50 gold",
                                               "b.LevelUp 4"}));
}

TEST_F(ProgressTest, RandomAccrualsKeepEachBalanceAtItsStartPlusEarnedAndBoughtMinusSpent) {
    Start();
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    const std::vector<std::string> currencies = {"gold", "gems", "wood"};
    std::map<std::string, std::int64_t> actual, first;
    for (int i = 0; i < 500; ++i) {
        const std::string& name = currencies[random() % currencies.size()];
        // The starting balance, 0 to 999, is drawn once, when a currency first appears.
        if (!actual.contains(name)) actual[name] = first[name] = static_cast<std::int64_t>(random() % 1000);
        // The generator's result is unsigned, so it becomes an int before 1 is taken away;
        // otherwise 0 - 1 would wrap round. The values run from -1 to 2.
        const auto type = static_cast<CurrencyChangeType>(static_cast<int>(random() % 4) - 1);
        const std::int64_t size = random() % 50;
        // Published before `actual` is updated, because the event takes the balance before the
        // change and works out the total itself.
        bus.Publish(TestAccrual(name, actual[name], size, type));
        if (type == CurrencyChangeType::Earned || type == CurrencyChangeType::Bought) actual[name] += size;
        // Nothing stops at zero: 10 with 49 spent gives -39, and the controller has to agree.
        if (type == CurrencyChangeType::Spent) actual[name] -= size;
    }
    for (const auto& [name, balance] : progress.TrackedBalances()) EXPECT_EQ(balance, actual[name]) << name;
    // Catches a currency that was published but never tracked, which the loop above would not
    // visit.
    EXPECT_EQ(progress.TrackedBalances().size(), actual.size());
}

}  // namespace
}  // namespace services::testing
