/*
 * Drives the advertisement manager through its public calls and checks both what the caller gets
 * back and what reaches the behaviour underneath. The tests cover the interval guard, unknown ids,
 * initialisation and the static instance, loaded-state listeners, the choice of a behaviour during
 * Inject, and settings checks. Table tests build a new manager for each row and reset it at the
 * end, so no stored time or behaviour carries over. Where order matters, the strings in the
 * behaviour's `own` list show it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "services/ads/AdvertisementsCompositeBehaviour.h"
#include "services/ads/DummyAdvertiseBehaviour.h"
#include "services/ads/mediation/MediationAdsBehaviour.h"
#include "tests/services/ads/AdsTestSupport.h"

namespace services::testing {
namespace {

class AdvertisementManagerTest : public AdsTest {};

// The interval guard, 30 s after an ad of "Revive" that ended at 100.
TEST_F(AdvertisementManagerTest, TheIntervalGuardRefusesOnlyWithinTheIntervalAfterAShownAd) {
    struct Case {
        const char* name;
        const char* placement;
        bool showFirst;  // an ad is shown (and ends at 100) before the request
        double at;
        bool reachesBehaviour;
    };
    // The first ad ends at 100 and the interval is 30. At 129.9 just 29.9 seconds have passed and
    // the request is refused; at 130.0 exactly 30 have passed and it goes through, so the end of
    // the interval is already allowed.
    const Case cases[] = {
        {"just before the interval ends", "Revive", true, 129.9, false},
        {"exactly when it ends", "Revive", true, 130.0, true},
        {"no ad shown yet", "Revive", false, 101.0, true},
        {"a shown ad but no interval entry", "Chest", true, 101.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Revive is the one key with an interval; Chest is a known placement without one.
        Configure({{"Revive"}, {"Chest"}}, {{{"Revive"}, 30.0f}});
        // Rewinds the clock that the previous row moved on. Assigning keeps its address, which is
        // what the manager is given.
        clock = ManualAdsClock(100);
        auto& behaviour = MakeScripted();
        // Answering at once lets the test read Result() directly, and the ad ends at the same
        // clock time at which it was requested.
        behaviour.answerAtOnce = Outcome(c.placement, AdsResult::Finished);
        if (c.showFirst) {
            ASSERT_TRUE(manager->Request(c.placement).Result().IsSuccess);
        }
        clock.Set(c.at);
        // `own` already holds Inject and perhaps the first request, so the test looks for growth
        // instead of an empty list.
        const std::size_t before = behaviour.own.size();
        int requests = 0;
        // Connected after the first ad, so that ad's start event is not counted.
        auto heard = manager->ConnectOnRequest([&](const AdShowTiming&) { ++requests; });

        AdRequestOutcome result = manager->Request(c.placement).Result();
        // A refused request stops in the manager: the behaviour records nothing and the listener
        // hears no start.
        EXPECT_EQ(behaviour.own.size() > before, c.reachesBehaviour);
        EXPECT_EQ(requests, c.reachesBehaviour ? 1 : 0);
        EXPECT_TRUE(result.IsSuccess);  // the refusal too carries the success flag
        EXPECT_EQ(result.Data, c.reachesBehaviour
                                   ? AdRequestResult(c.placement, AdsResult::Finished, AdsFailedReason::Internal)
                                   : AdRequestResult(c.placement, AdsResult::Failed, AdsFailedReason::TooOften));
        // Must go before the next row's Configure replaces the collection and services manager it
        // was injected from.
        manager.reset();
    }
}

// What a request's outcome does to the next one (interval 30) and to the
// placement's loading (LoadAfterStart set).
TEST_F(AdvertisementManagerTest, OnlyAShownAdStoresItsTimeAndLoadsThePlacementAgain) {
    struct Case {
        const char* name;
        AdRequestOutcome answer;
        bool timeStored;
    };
    // The third row has a true success flag but a Failed result and stores no time, so the result
    // decides and not the flag. Skipped counts as shown, just like Finished.
    const Case cases[] = {
        {"finished", Outcome("Revive", AdsResult::Finished), true},
        {"skipped", Outcome("Revive", AdsResult::Skipped), true},
        {"failed with the success flag", Outcome("Revive", AdsResult::Failed), false},
        {"a failure", Outcome("Revive", AdsResult::Failed, false, AdsFailedReason::Controller, "no fill"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Preload is false and LoadAfterStart true, so a PreloadPlacement call can come only from
        // the ad having been shown.
        Configure({{"Revive", false, true}}, {{{"Revive"}, 30.0f}});
        auto& behaviour = MakeScripted();
        behaviour.answerAtOnce = c.answer;
        EXPECT_EQ(manager->Request("Revive").Result().Data, c.answer.Data);
        // The reload has to be the last call, that is, after the request itself.
        const bool preloaded = !behaviour.own.empty() && behaviour.own.back() == "PreloadPlacement Revive";
        EXPECT_EQ(preloaded, c.timeStored);

        // Moves from 100 to 110, inside the 30 seconds. A stored time makes the next request
        // TooOften; with none stored it reaches the behaviour again.
        clock.Advance(10);
        AdRequestOutcome next = manager->Request("Revive").Result();
        EXPECT_EQ(next.Data.FailedReason == AdsFailedReason::TooOften, c.timeStored);
        manager.reset();
    }
}

TEST_F(AdvertisementManagerTest, AFaultOfTheBehaviourFailsTheRequestAndStoresNoTime) {
    Configure({{"Revive", false, true}}, {{{"Revive"}, 30.0f}});
    auto& behaviour = MakeScripted();
    behaviour.throwOnRequest = true;
    // The check spans both calls, so it holds whether the error leaves Request directly or is kept
    // in the task and rethrown by Result.
    EXPECT_THROW(manager->Request("Revive").Result(), platform::InvalidOperationError);
    behaviour.throwOnRequest = false;
    behaviour.answerAtOnce = Outcome("Revive", AdsResult::Finished);
    // The clock has not moved, so a time stored by the broken request would turn this answer into
    // TooOften.
    EXPECT_EQ(manager->Request("Revive").Result().Data.Result, AdsResult::Finished);
}

TEST_F(AdvertisementManagerTest, UnknownIdsNeverReachTheBehaviour) {
    Configure({{"Revive"}});
    auto& behaviour = MakeScripted();
    // The behaviour claims that everything is loaded, so the false for "Gone" below has to come
    // from the manager.
    behaviour.isLoaded = [](const AdPlacement&) { return true; };
    ASSERT_TRUE(Initialize());
    // Drops the entries from set-up, so that an empty list later means no recorded call got
    // through.
    behaviour.own.clear();

    AdRequestOutcome request = manager->Request("revive").Result();  // ids are case-sensitive
    EXPECT_FALSE(request.IsSuccess);
    EXPECT_EQ(request.Error, "Placement not found with id: revive");
    EXPECT_EQ(request.Data, AdRequestResult("revive", AdsResult::Failed, AdsFailedReason::Internal));

    AdRequestOutcome cancel = manager->Cancel("Gone").Result();
    EXPECT_FALSE(cancel.IsSuccess);
    EXPECT_EQ(cancel.Error, "Placement not found with id: Gone");
    // Unlike a refused request, which echoes the unknown id, a refused cancel carries a default
    // result.
    EXPECT_EQ(cancel.Data, AdRequestResult());

    EXPECT_FALSE(manager->IsLoaded("Gone"));
    EXPECT_TRUE(manager->IsLoaded("Revive"));
    manager->PreloadPlacement("Gone");
    // Covers the request, cancel and preload of unknown ids together. IsLoaded is not recorded, so
    // its answers are checked directly.
    EXPECT_TRUE(behaviour.own.empty());
    manager->PreloadPlacement("Revive");
    EXPECT_EQ(behaviour.own, (std::vector<std::string>{"PreloadPlacement Revive"}));
}

TEST_F(AdvertisementManagerTest, InitialisingPreloadsTheFlaggedPlacementsOneByOneAndSetsTheInstance) {
    Configure({{"A", true}, {"B"}, {"C", true}});
    auto& behaviour = MakeScripted();
    // The manager is already built and injected here, so neither step sets the instance;
    // successful initialisation does.
    EXPECT_EQ(AdvertisementManager::instance(), nullptr);
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(manager->State(), ServiceState::Success);
    EXPECT_EQ(AdvertisementManager::instance(), manager.get());
    // Preloading follows Initialize, in list order and through the single-placement call rather
    // than PreloadPlacements. B is not flagged and is left out.
    EXPECT_EQ(behaviour.own, (std::vector<std::string>{"Inject", "Initialize", "PreloadPlacement A", "PreloadPlacement C"}));
    manager.reset();
    // Destroying the manager clears the static pointer, so it does not dangle between managers.
    EXPECT_EQ(AdvertisementManager::instance(), nullptr);

    Configure({{"A", true}});
    // The manager owns the behaviour but the reference still reaches it, so its answer can be
    // changed after Inject and before Initialize.
    MakeScripted().initializeAnswer = false;
    EXPECT_FALSE(Initialize());
    EXPECT_EQ(manager->State(), ServiceState::Failed);
    EXPECT_EQ(AdvertisementManager::instance(), nullptr);
}

TEST_F(AdvertisementManagerTest, ALateLoadedChangeListenerIsToldEveryPlacementAtOnce) {
    Configure({{"A"}, {"B"}, {"C"}});
    auto& behaviour = MakeScripted();
    ASSERT_TRUE(Initialize());
    // Nobody is connected yet; the manager has to remember the change for listeners that come
    // later.
    behaviour.onLoadedChange.Invoke(Placement("B"), true);
    AdPlacement stray;  // a placement the list does not hold joins the states
    stray.Name = "Stray";
    behaviour.onLoadedChange.Invoke(stray, true);

    std::vector<std::string> heard;
    auto connection = manager->ConnectOnLoadedChange(
        [&](const AdPlacement& placement, bool isLoaded) { heard.push_back(placement.Id() + (isLoaded ? "+" : "-")); });
    // These calls were made during ConnectOnLoadedChange. Placements with no report so far are
    // told as not loaded, in list order, and the stray one comes last.
    EXPECT_EQ(heard, (std::vector<std::string>{"A-", "B+", "C-", "Stray+"}));
    EXPECT_EQ(CountLog("Ads[AdvertisementManager] LoadedChange sub B True"), 1);

    behaviour.onLoadedChange.Invoke(Placement("A"), true);  // later changes come through the behaviour
    EXPECT_EQ(heard.back(), "A+");
    connection.Disconnect();
    behaviour.onLoadedChange.Invoke(Placement("A"), false);
    // Had the disconnected listener still been called, the last entry would now be "A-".
    EXPECT_EQ(heard.back(), "A+");
}

TEST_F(AdvertisementManagerTest, BehaviourResolution) {
    // Makes a candidate whose factory builds a scripted behaviour under the same name, so
    // BehaviourType() shows which candidate was built.
    auto candidate = [](const char* name, const char* id) {
        return AdsBehaviourType{name, id, [name] { return std::make_unique<ScriptedAdsBehaviour>(name); }};
    };
    struct Case {
        const char* name;
        std::vector<AdsBehaviourType> candidates;
        const char* chosen;
        bool multipleLine;
    };
    // A candidate with an empty id beats one with an id even when it comes later; otherwise the
    // first is taken, and the dummy stands in when there are none. The second row also has two
    // candidates but logs no multiple-types line, because the empty id settles it.
    const std::vector<Case> cases = {
        {"one candidate with an id", {candidate("Mediation", "mediation")}, "Mediation", false},
        {"the first without an id wins", {candidate("First", "one"), candidate("Plain", "")}, "Plain", false},
        {"two with ids: the first", {candidate("First", "one"), candidate("Second", "two")}, "First", true},
        {"none: the dummy", {}, "Services.Advertisements.DummyAdvertiseBehaviour", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Configure({{"A"}});
        manager = std::make_unique<AdvertisementManager>();
        // The candidates must be in place before Inject, where the choice is made, so this test
        // does not go through MakeManager.
        manager->SetBehaviourTypes(AdsBehaviourTypes{c.candidates});
        manager->Inject(*servicesManager);
        ASSERT_NE(manager->Behaviour(), nullptr);
        EXPECT_EQ(manager->BehaviourType(), c.chosen);
        EXPECT_EQ(CountLog("Ads[AdvertisementManager] Need assign _behaviour. Try resolve."), 1);
        EXPECT_EQ(CountLog("Ads[AdvertisementManager] Can't resolve type, using DummyAdvertiseBehaviour"),
                  c.candidates.empty() ? 1 : 0);
        EXPECT_EQ(CountLog("Ads[AdvertisementManager] Resolved multiple types. Resolve first : First, all : First,Second"),
                  c.multipleLine ? 1 : 0);
        EXPECT_EQ(CountLog(std::string("Ads[AdvertisementManager] Resolved type for _behaviour : ") + c.chosen), 1);
        manager.reset();
    }
    ExpectError("Need assign _behaviour");
    ExpectError("Can't resolve type");
}

// With the library's own candidates, an entry that names no behaviour gets the
// mediation behaviour (the only one that serves unconfigured), not the dummy.
TEST_F(AdvertisementManagerTest, AnEntryNamingNoBehaviourResolvesTheMediationBehaviour) {
    platform::Engine engine;  // the mediation behaviour reads the running platform
    Configure({{"A"}});
    manager = std::make_unique<AdvertisementManager>();
    manager->Inject(*servicesManager);
    ASSERT_NE(manager->Behaviour(), nullptr);
    EXPECT_EQ(manager->BehaviourType(), MediationAdsBehaviour::kTypeName);
    EXPECT_EQ(CountLog("Ads[AdvertisementManager] Can't resolve type, using DummyAdvertiseBehaviour"), 0);
    EXPECT_EQ(CountLog(std::string("Ads[AdvertisementManager] Resolved type for _behaviour : ") +
                       std::string(MediationAdsBehaviour::kTypeName)),
              1);
    // Destroys the mediation behaviour while the local engine still exists; the fixture would
    // otherwise release it after the engine is gone.
    manager.reset();
    ExpectError("Need assign _behaviour");
    ExpectError("Settings not found with app platform");  // this entry has no mediation units
}

TEST_F(AdvertisementManagerTest, TheSettingsEntrysBehaviourIsBuiltAndNothingIsResolved) {
    Configure({{"A"}});
    auto configured = std::make_unique<AdvertisementBehaviourSettings>();
    configured->Behaviour.TypeName = std::string(AdvertisementsCompositeBehaviour::kTypeName);
    configured->Behaviour.DefaultIndex = CompositeBehaviourIndex::Behaviour1;
    configured->Behaviour.Behaviour1 = std::make_unique<AdvertisementBehaviourSettings::Description>();
    configured->Behaviour.Behaviour1->TypeName = std::string(DummyAdvertiseBehaviour::kTypeName);
    // Added to the entry the collection already holds, and before MakeManager, because Inject
    // reads the entry.
    collection->ServiceSettingsList()[0].ConcreteSettings.push_back(std::move(configured));
    // With no behaviour passed in, Inject has to build the one the entry describes.
    MakeManager(nullptr);
    EXPECT_EQ(manager->BehaviourType(), AdvertisementsCompositeBehaviour::kTypeName);
    auto* composite = dynamic_cast<AdvertisementsCompositeBehaviour*>(manager->Behaviour());
    ASSERT_NE(composite, nullptr);
    EXPECT_NE(dynamic_cast<DummyAdvertiseBehaviour*>(composite->Behaviour1()), nullptr);
    EXPECT_EQ(composite->Behaviour2(), nullptr);
    // The message that starts a resolution contains this text, so zero matches means the
    // candidates were not consulted.
    EXPECT_EQ(CountLog("Try resolve"), 0);
    EXPECT_TRUE(Initialize());
}

TEST_F(AdvertisementManagerTest, IsEnoughSettings) {
    Configure({{"A"}});
    auto& behaviour = MakeScripted();
    std::vector<SettingsError> errors;
    EXPECT_TRUE(manager->IsEnoughSettings(collection->ServiceSettingsList()[0], &errors));
    EXPECT_TRUE(errors.empty());

    behaviour.enoughSettings = false;
    behaviour.settingsErrors = {"Missing key"};
    // The same vector is passed to each call. It holds one error here and again one, a different
    // one, after the next call, so the manager empties it first instead of appending.
    EXPECT_FALSE(manager->IsEnoughSettings(collection->ServiceSettingsList()[0], &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Message, "Missing key");

    ServiceSettings bare;  // no AdsSettings
    // The behaviour accepts again, so the refusal below comes from the missing placements alone.
    behaviour.enoughSettings = true;
    behaviour.settingsErrors.clear();
    EXPECT_FALSE(manager->IsEnoughSettings(bare, &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Message, "Settings: Placements not found");

    // A manager that has no behaviour refuses even an entry that passed above.
    AdvertisementManager unset;
    EXPECT_FALSE(unset.IsEnoughSettings(collection->ServiceSettingsList()[0], &errors));
}

TEST_F(AdvertisementManagerTest, AnEntryWithoutPlacementsStopsInjectAndFailsInitialisation) {
    // Built by hand because Configure always adds an AdsSettings.
    collection = std::make_unique<ServiceSettingsCollection>(&types);
    ServiceSettings entry;
    entry.ServiceTypeName = "Services.Advertisements.AdvertisementManager, Services";
    collection->Add(std::move(entry));
    servicesManager = std::make_unique<ServicesManager>(collection.get(), &frames);
    MakeManager(nullptr);
    // Inject stops before choosing a behaviour, so not even the fallback dummy is created.
    EXPECT_EQ(manager->Behaviour(), nullptr);
    EXPECT_FALSE(Initialize());
    EXPECT_EQ(manager->State(), ServiceState::Failed);
    // A request without a behaviour completes with a failure instead of throwing.
    EXPECT_FALSE(manager->Request("A").Result().IsSuccess);
    ExpectError("Settings: Placements not found");
    ExpectError("No behaviour");
}

TEST_F(AdvertisementManagerTest, TargetsConsentsAndTheDebuggerGoOnlyWhereSupported) {
    Configure({{"A"}});
    auto& behaviour = MakeScripted();
    manager->SetTarget(CompositeBehaviourIndex::Behaviour2);  // not a composite: nothing
    manager->ShowAdvertisementDebugger();                     // no debugger: nothing
    manager->SetPermissionState("consent", true);
    // Consent is passed on after Inject alone; this test never initialises the manager.
    EXPECT_EQ(behaviour.own.back(), "SetPermissionState consent yes");
}

TEST_F(AdvertisementManagerTest, RequestAdvertiseCallsBackWithTheResult) {
    Configure({{"A"}});
    auto& behaviour = MakeScripted();
    std::optional<AdRequestOutcome> told;
    manager->RequestAdvertise("A", [&](const AdRequestOutcome& result) { told = result; });
    // answerAtOnce is not set, so the request stays open and the callback has to wait.
    EXPECT_FALSE(told);
    behaviour.Finish();
    // The callback runs within Finish, as completing the task continues straight into it; no frame
    // has to pass.
    ASSERT_TRUE(told);
    EXPECT_EQ(told->Data.Result, AdsResult::Finished);
    manager->RequestAdvertise("A");  // no callback
    // Completing a request that was given no callback must pass quietly, without calling an empty
    // function.
    behaviour.Finish();
}

} // namespace
} // namespace services::testing
