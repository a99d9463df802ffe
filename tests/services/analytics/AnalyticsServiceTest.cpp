// The analytics service: the log-only behaviour before injection, the
// composite it builds from the settings entry, event objects and event
// records, its start with and without back ends, and its end when the start
// fails outside the back ends or the service goes while a back end starts.

#include <gtest/gtest.h>

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/AppPlatformService.h"
#include "services/analytics/CompositeAnalyticsBehaviour.h"
#include "services/core/ServicesManager.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace services::testing {
namespace {

// An event object as game code writes one: its parameters are its fields.
struct CraftFinished : IAnalyticsEvent {
    // Item is a plain string, so both object cases send it.
    std::string Item;
    // Leaving this unset drops the parameter altogether: the axe event sends Item, Count and
    // Boosted, the saw event only Item and Boosted.
    std::optional<std::int32_t> Count;
    bool Boosted = false;
    // The space does not survive to the SDKs: the cases below expect this event as CraftFinished.
    std::string Name() const override { return "Craft Finished"; }
};
// The field order here matches the order of the parameters in the expected calls, Item then Count
// then Boosted, so moving a name here calls for a look at those strings.
HF_RECORD(CraftFinished, Item, Count, Boosted)

struct NothingSet : IAnalyticsEvent {
    // Both fields are optional, so an untouched object must still arrive as an event, with an
    // empty parameter list.
    std::optional<std::string> Reason;
    std::optional<std::int32_t> Code;
    std::string Name() const override { return "Nothing Set"; }
};
HF_RECORD(NothingSet, Reason, Code)

// A back end whose start waits until the test lets it go.
class HeldBehaviour : public RecordingBehaviour {
public:
    // The test keeps its own copy of the gate and completes that one; it works because the copies
    // share one task.
    HeldBehaviour(std::vector<std::string>* calls, platform::TaskCompletionSource<void> gate)
        : RecordingBehaviour("held", calls), gate_(std::move(gate)) {}
    // Records nothing, unlike the base's version, so in a test that uses this class an entry in
    // the shared list can only come from another back end.
    platform::Task<void> Initialize(ServicesManager*) override { return gate_.GetTask(); }

private:
    platform::TaskCompletionSource<void> gate_;
};

// Tests call MakeServices first and StartAll after it, since StartAll runs on the manager that
// MakeServices leaves behind.
class AnalyticsServiceTest : public AnalyticsTest {
protected:
    // A collection with the app-platform service and the analytics service;
    // the analytics entry holds the attribution settings when asked.
    void MakeServices(bool withAttribution) {
        collection = std::make_unique<ServiceSettingsCollection>(&types);
        ServiceSettings platformEntry;
        platformEntry.ServiceTypeName = "Services.Analytics.AppPlatformService, Services";
        // Handing over a ready-made service ties the app-platform side to the scripted SDK whose
        // calls the tests read.
        platformEntry.SetReferenceService(std::make_unique<AppPlatformService>(appPlatform));
        collection->Add(std::move(platformEntry));
        ServiceSettings analyticsEntry;
        analyticsEntry.ServiceTypeName = "Services.Analytics.AnalyticsService, Services";
        // These settings decide whether the attribution back end takes part: with them the
        // composite has three back ends, without them two.
        if (withAttribution) {
            auto settings = std::make_unique<AttributionAnalyticsSettings>();
            settings->DevKey = "key";
            settings->AppId = "app";
            analyticsEntry.ConcreteSettings.push_back(std::move(settings));
        }
        collection->Add(std::move(analyticsEntry));
        manager = std::make_unique<ServicesManager>(collection.get(), &frames);
        manager->BuildServices();
        service = manager->Get<AnalyticsService>();
    }
    // Runs frames until the start is over, then empties both SDK lists so that a test sees only
    // the calls it makes itself. A failed ASSERT leaves just this helper, not the test that called
    // it, so the test checks the service's state again.
    void StartAll() {
        auto started = manager->InitializeServices();
        ASSERT_TRUE(FramesUntil([&] { return started.IsCompleted(); }));
        appPlatform->ClearCalls();
        attribution->ClearCalls();
    }
    std::vector<std::string> BackEnds() const {
        std::vector<std::string> names;
        // The cast is to a reference, so a behaviour that is not a composite throws std::bad_cast
        // here instead of giving a wrong list.
        for (auto* b : dynamic_cast<CompositeAnalyticsBehaviour&>(*service->Behaviour()).Behaviours())
            names.emplace_back(b->BehaviourName());
        return names;
    }

    // Declared before the manager, which holds a plain pointer to it, so that the manager is
    // destroyed first.
    std::unique_ptr<ServiceSettingsCollection> collection;
    std::unique_ptr<ServicesManager> manager;
    // Borrowed from the manager, and set anew by each MakeServices.
    AnalyticsService* service = nullptr;
};

TEST_F(AnalyticsServiceTest, BeforeInjectAnEventOnlyWritesTheLogOnlyLine) {
    // Never given settings or started, so it still has the behaviour it was constructed with.
    AnalyticsService own;
    // Cleared after the construction, so the lines found below come from the two calls that
    // follow.
    log.Clear();
    own.Behaviour()->PushEvent("Start");
    own.SetUserProperty("CurrentVersion", "1.4");
    EXPECT_TRUE(log.Contains("<color=#00FFFF>[Analytics]</color> : Start"));
    EXPECT_TRUE(log.Contains("User.CurrentVersion = 1.4"));
    // The scripted SDKs are in place during this test, so empty lists show that the log-only
    // behaviour does not reach them.
    EXPECT_TRUE(attribution->Calls().empty());
    EXPECT_TRUE(appPlatform->Calls().empty());
}

TEST_F(AnalyticsServiceTest, TheCompositeHoldsTheBackEndsThatTakePartInTheirOrder) {
    struct Case {
        bool withAttribution;
        std::vector<std::string> backEnds;
    };
    for (const Case& c : {Case{true, {"AttributionAnalyticsBehaviour", "AppPlatformAnalyticsBehaviour", "EngineAnalyticsBehaviour"}},
                          Case{false, {"AppPlatformAnalyticsBehaviour", "EngineAnalyticsBehaviour"}}}) {
        SCOPED_TRACE(c.withAttribution ? "with attribution" : "without");
        // Without this, lines of the first case would still be in the log during the second.
        log.Clear();
        MakeServices(c.withAttribution);
        EXPECT_EQ(BackEnds(), c.backEnds);
        std::string line = "[AnalyticsService] Behaviours: ";
        // The separator goes before each name but the first, which gives
        // "AppPlatformAnalyticsBehaviour, EngineAnalyticsBehaviour" for the case without
        // attribution.
        for (std::size_t i = 0; i < c.backEnds.size(); ++i) line += (i ? ", " : "") + c.backEnds[i];
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(AnalyticsServiceTest, EventsRecordsAndObjectsReachEveryBackEndOnceStarted) {
    MakeServices(true);
    StartAll();
    // Stops the test if StartAll gave up, as the cases below mean nothing on a service that has
    // not started.
    ASSERT_EQ(service->State(), ServiceState::Success);
    struct Case {
        const char* name;
        std::function<void(AnalyticsService&)> push;
        std::string attributionSent;
        std::string platformSent;
    };
    // One event is expected in two spellings: the attribution call shows bare values, as in
    // Tab=gold, and the app-platform call shows them in quotes, even the number 2 and the bool
    // False.
    const std::vector<Case> cases = {
        {"empty array", [](AnalyticsService& s) { s.PushEvent("Empty Event", std::span<const AnalyticsParam>()); },
         "SendEvent EmptyEvent{}", "LogEvent EmptyEvent{}"},
        {"record", [](AnalyticsService& s) {
             s.PushEvent(AnalyticsEventData("Shop Open", {AnalyticsParam("Tab", "gold")}));
         }, "SendEvent ShopOpen{Tab=gold}", "LogEvent ShopOpen{Tab=\"gold\"}"},
        {"object", [](AnalyticsService& s) {
             CraftFinished event;
             event.Item = "axe";
             event.Count = 2;
             s.PushEvent(event);
         }, "SendEvent CraftFinished{Item=axe,Count=2,Boosted=False}",
         "LogEvent CraftFinished{Item=\"axe\",Count=\"2\",Boosted=\"False\"}"},
        {"object without its optional field", [](AnalyticsService& s) {
             CraftFinished event;
             event.Item = "saw";
             s.PushEvent(event);
         }, "SendEvent CraftFinished{Item=saw,Boosted=False}", "LogEvent CraftFinished{Item=\"saw\",Boosted=\"False\"}"},
        {"object with nothing set", [](AnalyticsService& s) { s.PushEvent(NothingSet{}); }, "SendEvent NothingSet{}",
         "LogEvent NothingSet{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are emptied for each case, so comparing the whole list proves that one push
        // makes exactly one call on each SDK.
        attribution->ClearCalls();
        appPlatform->ClearCalls();
        c.push(*service);
        EXPECT_EQ(attribution->Calls(), std::vector<std::string>{c.attributionSent});
        EXPECT_EQ(appPlatform->Calls(), std::vector<std::string>{c.platformSent});
    }
    // The bool form reaches the SDKs differently: as additional data with a lower-case true on one
    // side, as a user property with True on the other. The last case's events are still in the
    // lists, hence back().
    service->SetUserProperty("Payer", true);
    EXPECT_EQ(attribution->Calls().back(), "SetAdditionalData {Payer=true}");
    EXPECT_EQ(appPlatform->Calls().back(), "SetUserProperty Payer=True");
}

TEST_F(AnalyticsServiceTest, WithNoBackEndItStillSucceedsAndALateHandlerWaitsForTheNextStart) {
    AnalyticsService own;
    // A composite set by hand replaces the one built from settings, and an empty one leaves
    // nothing to wait for.
    own.SetBehaviour(std::make_unique<CompositeAnalyticsBehaviour>(std::vector<std::unique_ptr<AnalyticsBehaviourBase>>{}));
    int early = 0, late = 0;
    auto first = own.ConnectOnInitialized([&] { ++early; });
    auto started = own.Initialize();
    // No frame has run since Initialize, so the start must finish within the call itself.
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(started.Result());
    EXPECT_EQ(own.State(), ServiceState::Success);
    EXPECT_EQ(early, 1);
    auto second = own.ConnectOnInitialized([&] { ++late; });
    // An event sent after the start does not raise the late handler either.
    own.PushEvent("e", std::span<const AnalyticsParam>());
    EXPECT_EQ(late, 0);
    // A second start runs fully and raises every connected handler again, which takes early from 1
    // to 2 and late from 0 to 1.
    own.Initialize().Result();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
}

TEST_F(AnalyticsServiceTest, AnErrorOutsideTheBackEndsEndsTheServiceFailedWithoutTheHandlers) {
    ExpectError("[AnalyticsService] Initialization failed: The analytics service has no behaviour");
    AnalyticsService own;
    // With no behaviour at all the start fails in the service itself, before a back end could be
    // involved.
    own.SetBehaviour(nullptr);
    int raised = 0;
    auto handler = own.ConnectOnInitialized([&] { ++raised; });
    auto started = own.Initialize();
    ASSERT_TRUE(started.IsCompleted());
    // The failure comes back as a false result, not as an exception out of Result.
    EXPECT_FALSE(started.Result());
    EXPECT_EQ(own.State(), ServiceState::Failed);
    EXPECT_EQ(raised, 0);
}

TEST_F(AnalyticsServiceTest, TheServiceOrItsCompositeMayGoWhileABackEndStarts) {
    for (const bool serviceGoes : {true, false}) {
        SCOPED_TRACE(serviceGoes ? "service goes" : "composite replaced");
        std::vector<std::string> calls;
        platform::TaskCompletionSource<void> gate;
        std::vector<std::unique_ptr<AnalyticsBehaviourBase>> list;
        // The held back end is first in the list, so the one named "after" cannot start until the
        // gate opens.
        list.push_back(std::make_unique<HeldBehaviour>(&calls, gate));
        list.push_back(std::make_unique<RecordingBehaviour>("after", &calls));
        auto own = std::make_unique<AnalyticsService>();
        own->SetBehaviour(std::make_unique<CompositeAnalyticsBehaviour>(std::move(list)));
        auto started = own->Initialize();
        EXPECT_FALSE(started.IsCompleted());
        // Both branches destroy the composite whose start is still waiting; only the first takes
        // the service with it.
        if (serviceGoes)
            own.reset();
        else
            own->SetBehaviour(std::make_unique<CompositeAnalyticsBehaviour>(std::vector<std::unique_ptr<AnalyticsBehaviourBase>>{}));
        gate.TrySetResult();
        // A few frames let the waiting start resume and finish.
        for (int i = 0; i < 3; ++i) Frame();
        ASSERT_TRUE(started.IsCompleted());
        // A start whose service is gone ends false. If only the composite was replaced, the
        // service still succeeds.
        EXPECT_EQ(started.Result(), !serviceGoes);
        EXPECT_TRUE(calls.empty()) << "the later back end is never started by a gone composite";
    }
}

}  // namespace
}  // namespace services::testing
