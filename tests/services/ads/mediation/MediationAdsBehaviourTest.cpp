/*
 * Checks the behaviour that joins ad placements to a mediation SDK, using a fake SDK whose loads
 * and shows are scripted. The fixture's Make builds a behaviour over the current SDK and the
 * settings, counts its request and finish events, and starts it unless told not to. Tests then ask
 * for placements, move the clock or pump the main thread, and compare the outcome, the events and
 * the calls the SDK received. A derived fixture has the SDK call back from a worker thread, to
 * check that handlers still run on the main one.
 */
#include <gtest/gtest.h>

#include <thread>

#include "services/ads/mediation/MediationAdsBehaviour.h"
#include "tests/services/ads/mediation/MediationTestSupport.h"

namespace services::testing {
namespace {

using platform::MediationAdKind;

class MediationAdsBehaviourTest : public MediationTest {
protected:
    explicit MediationAdsBehaviourTest(Sdk::Delivery delivery = Sdk::Delivery::MainThread)
        : sdk(std::make_shared<Sdk>(delivery)) {}

    // A behaviour over the fixture's SDK and settings, started.
    std::unique_ptr<MediationAdsBehaviour> Make(int requestTimeOut = 30, bool start = true) {
        auto made = std::make_unique<MediationAdsBehaviour>(sdk, -1, requestTimeOut);
        // Clock, platform and settings are put in place before Initialize, so the start already
        // works with them.
        made->SetClock(&clock);
        made->SetSettingsPlatform(platform::RuntimePlatform::Android);
        // The settings are built by the first Make and reused by later ones, so extraUnits must be
        // filled before it; a unit added afterwards would not show up. The behaviour gets a bare
        // pointer, and the fixture keeps the settings alive longer than a behaviour held in a test
        // body.
        if (!settings) settings = std::make_unique<MediationAdsSettings>(MakeSettings(extraUnits));
        made->InjectSettings(settings.get());
        // The fixture keeps the connection, and a later Make puts a new one in its place. The
        // counters are not reset here, so a test that calls Make again must clear those it
        // compares.
        requests = made->OnRequest().Connect([this](const AdShowTiming& timing) {
            ++started;
            timeouts.push_back(timing.timeout);
            threads.push_back(std::this_thread::get_id());
        });
        finishes = made->OnRequestFinished().Connect([this] {
            ++finished;
            threads.push_back(std::this_thread::get_id());
        });
        // A single pump is enough when the SDK answers on the main thread. Tests that need to act
        // before the start, or that wait for a worker thread, pass false and call Initialize
        // themselves.
        if (start) {
            auto initialized = made->Initialize();
            RunFor(0);
            EXPECT_TRUE(initialized.IsCompleted() && initialized.Result());
        }
        return made;
    }
    static AdPlacement Placement(std::string id, float delay = 0) {
        AdPlacement placement;
        placement.Name = std::move(id);
        placement.Delay = delay;
        return placement;
    }

    std::shared_ptr<Sdk> sdk;
    ExtraUnits extraUnits;
    std::unique_ptr<MediationAdsSettings> settings;
    platform::Connection requests, finishes;
    int started = 0;
    int finished = 0;
    std::vector<float> timeouts;
    // The threads on which the request and finish events arrived, kept for the worker-thread test
    // to compare with its own.
    std::vector<std::thread::id> threads;
};

// What each road to a result maps to, and whether the request was announced.
TEST_F(MediationAdsBehaviourTest, ResultsMapToFinishedSkippedOrFailedWithTheirReason) {
    ExpectError("Show < [X] in: Error: Broken");
    struct Case {
        const char* name;
        std::string placement;
        std::function<void(MediationAdsBehaviour&)> arrange;
        bool success;
        AdRequestResult result;
        std::string error;
        int events;  // OnRequest and OnRequestFinished each
    };
    // A skipped ad still counts as a success of the request, and the result value tells it from a
    // finished one. Finished and Skipped carry Internal as their reason too, so the reason has
    // meaning only beside Failed.
    const std::vector<Case> cases = {
        {"rewarded with a reward", "Reward1", nullptr, true, {"Reward1", AdsResult::Finished, AdsFailedReason::Internal}, "", 1},
        {"rewarded hidden without a reward", "Reward2",
         [&](MediationAdsBehaviour&) { sdk->ScriptShow("rw", {{StepKind::Displayed}, {StepKind::Hidden}}); }, true,
         {"Reward2", AdsResult::Skipped, AdsFailedReason::Internal}, "", 1},
        {"an interstitial", "Inter", nullptr, true, {"Inter", AdsResult::Finished, AdsFailedReason::Internal}, "", 1},
        {"a display failure", "Inter",
         [&](MediationAdsBehaviour&) { sdk->ScriptShow("in", {{StepKind::DisplayFailed, "Broken"}}); }, false,
         {"Inter", AdsResult::Failed, AdsFailedReason::Internal}, "Broken", 1},
        {"a banner", "Banner", nullptr, true, {"Banner", AdsResult::Finished, AdsFailedReason::Internal}, "", 1},
        {"an unknown placement", "Nowhere", nullptr, false, {}, "Placement not found with id: Nowhere", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arrange lambdas go through the fixture's sdk member when they run, so they script
        // the SDK made here and not the one that existed when the table was built. For the same
        // reason they must run after this line and before the request.
        sdk = std::make_shared<Sdk>();
        started = finished = 0;
        auto behaviour = Make();
        if (c.arrange) c.arrange(*behaviour);
        auto request = behaviour->Request(Placement(c.placement));
        RunFor(2);
        ASSERT_TRUE(request.IsCompleted());
        const AdRequestOutcome outcome = request.Result();
        EXPECT_EQ(outcome.IsSuccess, c.success);
        EXPECT_EQ(outcome.Data, c.result);
        EXPECT_EQ(outcome.Error, c.error);
        // A known placement raises both events once, even when its show fails, so a listener can
        // pair them. An unknown placement is turned down before it is announced and raises
        // neither.
        EXPECT_EQ(started, c.events);
        EXPECT_EQ(finished, c.events);
    }
}

TEST_F(MediationAdsBehaviourTest, BeforeItsStartEveryOperationSaysNotInitializedAndRaisesNothing) {
    ExpectError(MediationAdsBehaviour::kNotInitialized);
    auto behaviour = Make(30, false);
    auto request = behaviour->Request(Placement("Reward1"));
    auto cancel = behaviour->Cancel(Placement("Reward1"));
    // No pump or clock step has run since the calls, so both refusals must be complete on return.
    ASSERT_TRUE(request.IsCompleted() && cancel.IsCompleted());
    for (const AdRequestOutcome& outcome : {request.Result(), cancel.Result()}) {
        EXPECT_FALSE(outcome.IsSuccess);
        EXPECT_EQ(outcome.Error, MediationAdsBehaviour::kNotInitialized);
        EXPECT_EQ(outcome.Data, AdRequestResult());
    }
    EXPECT_FALSE(behaviour->IsLoaded(Placement("Reward1")));
    behaviour->PreloadPlacement(Placement("Reward1"));
    EXPECT_EQ(started + finished, 0);
    // Request, Cancel, IsLoaded and PreloadPlacement were all tried, yet the message is logged a
    // single time in total.
    EXPECT_EQ(CountLog(MediationAdsBehaviour::kNotInitialized), 1);
}

// The controller's own refusal is (Failed, Controller); an exception of the
// controllers is too, and the request still ends with OnRequestFinished.
TEST_F(MediationAdsBehaviourTest, RefusalsAndExceptionsOfTheControllersAreFailuresOfTheController) {
    ExpectError("Load < [X] rw: Error: Timeout");
    // The load of rw is left unanswered, so the first request keeps that unit busy and the second
    // one for it is refused.
    sdk->ScriptLoad("rw", {Sdk::Outcome::Never});
    // No controller exists for format 9, so looking one up throws. The unit has to be added before
    // Make, which builds the settings.
    extraUnits.push_back({{"Odd"}, MakeUnit("odd", static_cast<MediationAdFormat>(9))});
    auto behaviour = Make();
    auto first = behaviour->Request(Placement("Reward1"));
    auto second = behaviour->Request(Placement("Reward1"));
    auto odd = behaviour->Request(Placement("Odd"));
    RunFor(0);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result().Data, AdRequestResult("Reward1", AdsResult::Failed, AdsFailedReason::Controller));
    ASSERT_TRUE(odd.IsCompleted());
    EXPECT_EQ(odd.Result().Data, AdRequestResult("Odd", AdsResult::Failed, AdsFailedReason::Controller));
    EXPECT_NE(odd.Result().Error.find("Can't GetController adUnit with type: 9, id: odd"), std::string::npos);
    EXPECT_FALSE(first.IsCompleted());
    // Three requests were announced. The refused one and the one that threw have finished, while
    // the first is still loading.
    EXPECT_EQ(started, 3);
    EXPECT_EQ(finished, 2);
    // The first one ends at its time-out.
    RunFor(31);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result().Data.Result, AdsResult::Failed);
    EXPECT_EQ(finished, 3);
}

TEST_F(MediationAdsBehaviourTest, ARequestTimeOutOf30CutsASilentLoadAnd0LetsItWait) {
    ExpectError("Load <");
    for (int timeOut : {30, 0}) {
        SCOPED_TRACE(timeOut);
        sdk = std::make_shared<Sdk>();
        sdk->ScriptLoad("in", {Sdk::Outcome::Never});
        started = finished = 0;
        timeouts.clear();
        auto behaviour = Make(timeOut);
        auto request = behaviour->Request(Placement("Inter"));
        // 29.9 s lies just before the limit and 29.9 + 0.2 = 30.1 s just past it, which pins the
        // cut to 30 s. With a time-out of 0 the request must still be open at 30.1 s.
        RunFor(29.9);
        EXPECT_FALSE(request.IsCompleted());
        RunFor(0.2);
        EXPECT_EQ(request.IsCompleted(), timeOut == 30);
        // Listeners are told the configured value as it is, so 0 reaches them as 0 and not as some
        // large number.
        EXPECT_EQ(timeouts, std::vector<float>{static_cast<float>(timeOut)});
        if (timeOut == 0) {
            // The SDK answers at last; the ad shows and the request ends.
            sdk->CompleteLoad(MediationAdKind::Interstitial, "in");
            RunFor(1);
            ASSERT_TRUE(request.IsCompleted());
            EXPECT_EQ(request.Result().Data.Result, AdsResult::Finished);
        }
        // Both rounds end with a single finish event: at the cut for 30, and after the late answer
        // and the show for 0.
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(MediationAdsBehaviourTest, AUnitSharedByTwoEntriesReportsItsLoadedStateForTheirPlacements) {
    // Reward3 gets an entry of its own that names the same unit id, rw, as the entry of the other
    // two rewards, so one SDK load has to serve three placements.
    extraUnits.push_back({{"Reward3"}, MakeUnit("rw", MediationAdFormat::Rewarded, "rewarded_place")});
    auto behaviour = Make();
    std::vector<std::string> changes;
    auto heard = behaviour->OnLoadedChange().Connect([&](const AdPlacement& placement, bool loaded) {
        changes.push_back(placement.Id() + (loaded ? "+" : "-"));
    });
    // Placements sharing a unit share its one load.
    behaviour->PreloadPlacement(Placement("Reward3"));
    behaviour->PreloadPlacement(Placement("Reward1"));
    RunFor(0.5);
    // The unit is loaded by now, so this preload has nothing left to start: the count below stays
    // at one load, and no placement is reported a second time.
    behaviour->PreloadPlacement(Placement("Reward2"));
    RunFor(0.5);
    const auto calls = sdk->Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Load Rewarded rw"), 1);
    // Reward3 was preloaded first but is reported last, so the order of the reports does not
    // follow the order of the calls.
    EXPECT_EQ(changes, (std::vector<std::string>{"Reward1+", "Reward2+", "Reward3+"}));
    EXPECT_TRUE(behaviour->IsLoaded(Placement("Reward1")));
    EXPECT_TRUE(behaviour->IsLoaded(Placement("Reward3")));
    EXPECT_FALSE(behaviour->IsLoaded(Placement("Inter")));
}

TEST_F(MediationAdsBehaviourTest, APreloadOfKnownAndUnknownPlacementsLoadsTheKnownAndNamesTheUnknown) {
    ExpectError("[Mediation] Placement not found with id's: Nowhere, Elsewhere");
    auto behaviour = Make();
    const AdPlacement reward = Placement("Reward1"), nowhere = Placement("Nowhere"), inter = Placement("Inter"),
                      elsewhere = Placement("Elsewhere");
    // The unknown placements sit between and after the known ones, so the test also shows that
    // Nowhere does not stop Inter, which comes later in the list.
    const std::vector<const AdPlacement*> placements{&reward, &nowhere, &inter, &elsewhere};
    behaviour->PreloadPlacements(placements);
    RunFor(0.5);
    const auto calls = sdk->Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Load Rewarded rw"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Load Interstitial in"), 1);
    // The unknown names are gathered into one log line in the order of the list, rather than
    // logged one by one.
    EXPECT_EQ(CountLog("Placement not found with id's: Nowhere, Elsewhere"), 1);
}

// The player's answers reach the SDK as they are given, before it starts; with
// no answer the SDK starts under "not given".
TEST_F(MediationAdsBehaviourTest, ConsentReachesTheSdkBeforeItStartsAndCountsAsNotGivenUntilAnswered) {
    struct Case {
        std::optional<bool> answer;
        std::vector<std::string> calls;
        bool consent;
    };
    // The lists are compared whole, so they fix the order as well: consent first, then Initialize,
    // and no other SDK call before, between or after.
    const std::vector<Case> cases = {
        {std::nullopt, {"SetUserConsent UserConsent=false", "Initialize"}, false},
        {true, {"SetUserConsent UserConsent=true", "Initialize"}, true},
        {false, {"SetUserConsent UserConsent=false", "Initialize"}, false},
    };
    for (const Case& c : cases) {
        sdk = std::make_shared<Sdk>();
        // Created without a start, because the answer has to be set before Initialize for this
        // check.
        auto behaviour = Make(30, false);
        if (c.answer) behaviour->SetPermissionState(MediationAdsBehaviour::kUserConsentKey, *c.answer);
        auto initialized = behaviour->Initialize();
        RunFor(0);
        EXPECT_EQ(sdk->Calls(), c.calls);
        EXPECT_EQ(sdk->HasConsent(MediationAdsBehaviour::kUserConsentKey), c.consent);
    }
    // A later answer goes to the SDK at once.
    auto behaviour = Make();
    // Make started the SDK with no answer given, so consent stood at false and can have turned
    // true only through this call.
    behaviour->SetPermissionState(MediationAdsBehaviour::kUserConsentKey, true);
    EXPECT_TRUE(sdk->HasConsent(MediationAdsBehaviour::kUserConsentKey));
}

TEST_F(MediationAdsBehaviourTest, EveryFormatLabelMapsToARevenueRecordAndAnUnknownOneIsDropped) {
    ExpectError("[Mediation] Missmatch ad format NATIVE");
    struct Case {
        const char* label;
        std::optional<AdFormat> format;
    };
    // BANNER and MREC share one format, so the five known labels give four formats. NATIVE has no
    // counterpart and yields no record.
    for (const Case& c : std::vector<Case>{{"INTER", AdFormat::Interstitial}, {"REWARDED", AdFormat::Reward},
                                           {"BANNER", AdFormat::Banner}, {"MREC", AdFormat::Banner},
                                           {"APPOPEN", AdFormat::AppOpen}, {"NATIVE", std::nullopt}}) {
        SCOPED_TRACE(c.label);
        const auto record = MediationAdsBehaviour::RevenueRecord(platform::MediationAdInfo{"unit", "Net", c.label, 0.5});
        // Once this holds, an empty record is the expected one, so the skip below cannot hide a
        // record that should have been there.
        ASSERT_EQ(record.has_value(), c.format.has_value());
        if (!record) continue;
        EXPECT_EQ(record->Format, *c.format);
        EXPECT_EQ(record->AdPlatform, MediationAdsBehaviour::kAdPlatform);
        EXPECT_EQ(record->NetworkName, "Net");
        EXPECT_EQ(record->AdUnitId, "unit");
        EXPECT_EQ(record->Revenue, 0.5);
        EXPECT_EQ(record->Currency, "USD");
    }
}

TEST_F(MediationAdsBehaviourTest, DisposeRemovesTheBehavioursHandlersAndDestructionEveryOneOnTheSdk) {
    // Sums the handlers on the SDK's start event and on the callbacks of five ad kinds, so a
    // single connection left behind keeps the total above zero.
    const auto sdkHandlers = [&] {
        std::size_t count = sdk->OnSdkInitialized().Count();
        for (MediationAdKind kind : {MediationAdKind::Interstitial, MediationAdKind::Rewarded, MediationAdKind::AppOpen,
                                     MediationAdKind::Banner, MediationAdKind::MediumRectangle}) {
            auto& c = sdk->Callbacks(kind);
            count += c.Loaded.Count() + c.LoadFailed.Count() + c.Displayed.Count() + c.DisplayFailed.Count() +
                     c.Clicked.Count() + c.Hidden.Count() + c.RewardReceived.Count() + c.RevenuePaid.Count();
        }
        return count;
    };
    auto behaviour = Make();
    std::vector<AdRevenueData> revenue;
    auto paid = behaviour->OnRevenue().Connect([&](const AdRevenueData& data) { revenue.push_back(data); });
    // Shows that a handler was connected, so that the zero after Dispose means it was removed.
    EXPECT_EQ(sdk->Callbacks(MediationAdKind::Banner).RevenuePaid.Count(), 1u);
    behaviour->Dispose();
    for (MediationAdKind kind : {MediationAdKind::Interstitial, MediationAdKind::Rewarded, MediationAdKind::Banner,
                                 MediationAdKind::MediumRectangle, MediationAdKind::AppOpen})
        EXPECT_EQ(sdk->Callbacks(kind).RevenuePaid.Count(), 0u);
    // Raises a paid event after Dispose and then pumps, so that a record posted to the main thread
    // would be caught as well as one delivered directly.
    sdk->Callbacks(MediationAdKind::Rewarded).RevenuePaid.Invoke("rw", platform::MediationAdInfo{"rw", "Net", "REWARDED", 1});
    RunFor(0);
    EXPECT_TRUE(revenue.empty());
    EXPECT_GT(sdkHandlers(), 0u);  // the controllers' adapters still listen
    // The fixture still owns the SDK, so the handler counts can be read after the behaviour is
    // gone.
    behaviour.reset();
    EXPECT_EQ(sdkHandlers(), 0u);
}

// The SDK calls back on its own worker thread.
class MediationAdsBehaviourWorkerTest : public MediationAdsBehaviourTest {
protected:
    MediationAdsBehaviourWorkerTest() : MediationAdsBehaviourTest(Sdk::Delivery::WorkerThread) {}
};

TEST_F(MediationAdsBehaviourWorkerTest, EveryHandlerReachingGameCodeRunsOnTheMainThreadAndRequestsStayPaired) {
    ExpectError("Load <");
    sdk->ScriptLoad("in", {Sdk::Outcome::Never});
    extraUnits.push_back({{"Odd"}, MakeUnit("odd", static_cast<MediationAdFormat>(9))});
    // Make's own start pumps just once, which may come before the worker has answered, so the test
    // initializes by itself and polls until the task ends. The 5 s time-out is the one that the
    // silent Inter load runs into.
    auto behaviour = Make(5, false);
    auto initialized = behaviour->Initialize();
    ASSERT_TRUE(RunUntil([&] { return initialized.IsCompleted(); }));
    ASSERT_TRUE(initialized.Result());
    std::vector<std::thread::id> heard;
    std::vector<AdRevenueData> revenue;
    auto paid = behaviour->OnRevenue().Connect([&](const AdRevenueData& data) {
        revenue.push_back(data);
        heard.push_back(std::this_thread::get_id());
    });
    auto loaded = behaviour->OnLoadedChange().Connect([&](const AdPlacement&, bool) { heard.push_back(std::this_thread::get_id()); });

    // A rewarded ad, a banner, a time-out and an exception.
    std::vector<platform::Task<AdRequestOutcome>> asked;
    for (const char* id : {"Reward1", "Banner", "Inter", "Odd"}) asked.push_back(behaviour->Request(Placement(id)));
    // The requests end by different roads: the shown ads depend on the worker, Inter on its
    // time-out, and Odd on an exception. Polling until the last is done avoids relying on the
    // order in which they end.
    ASSERT_TRUE(RunUntil([&] {
        return std::all_of(asked.begin(), asked.end(), [](const auto& r) { return r.IsCompleted(); });
    }));
    // A request can be complete while later callbacks, such as revenue, are still on their way.
    // The worker is drained first and the main thread pumped after it; the other way round, a
    // handler posted in between would be missed by the checks.
    sdk->WaitIdle();
    RunFor(0);
    EXPECT_EQ(asked[0].Result().Data.Result, AdsResult::Finished);
    EXPECT_EQ(asked[1].Result().Data.Result, AdsResult::Finished);
    EXPECT_EQ(asked[2].Result().Data.Result, AdsResult::Failed);
    EXPECT_EQ(asked[3].Result().Data, AdRequestResult("Odd", AdsResult::Failed, AdsFailedReason::Controller));
    // The time-out and the exception count too: four requests announced and four finished.
    EXPECT_EQ(started, 4);
    EXPECT_EQ(finished, 4);
    ASSERT_EQ(revenue.size(), 2u);  // the rewarded ad's and the banner's
    EXPECT_EQ(revenue[0].Format, AdFormat::Reward);
    EXPECT_EQ(revenue[1].Format, AdFormat::Banner);
    // Checked before the request and finish events are added, so that the loop below is known to
    // cover revenue or loaded-state handlers as well.
    EXPECT_FALSE(heard.empty());
    heard.insert(heard.end(), threads.begin(), threads.end());
    for (const std::thread::id& id : heard) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
}  // namespace services::testing
