/*
 * Checks how a composite advertisement behaviour chooses one of two behaviours, hands requests to
 * it and passes its events on, and how the dummy behaviour plays out a timed request. In the
 * composite tests, calls going down are listed in `calls` and events coming up in `heard`, so the
 * order on both sides can be compared. The composite owns the two scripted behaviours, while the
 * tests keep plain pointers to set their answers and raise their events. A test calls Build and
 * then Initialize before it relies on a target. The dummy's tests run on a clock moved by hand, so
 * no real time passes.
 */
#include <gtest/gtest.h>

#include "services/ads/AdvertisementsCompositeBehaviour.h"
#include "services/ads/DummyAdvertiseBehaviour.h"
#include "tests/services/ads/AdsTestSupport.h"

namespace services::testing {
namespace {

// Only Name is set; the recorders print Id(), which for these placements gives the same text.
AdPlacement MakePlacement(const char* id) {
    AdPlacement placement;
    placement.Name = id;
    return placement;
}

// A composite over two scripted behaviours and a recorder of its events.
class CompositeTest : public ServicesTest {
protected:
    // Can be called again within a test: the new composite replaces the old one together with its
    // behaviours, and `first` and `second` move to the new pair. `calls` and `heard` are not
    // emptied here, so a test that compares them after a second Build clears them itself.
    void Build(CompositeBehaviourIndex defaultIndex, bool ready1 = true, bool ready2 = true) {
        auto b1 = std::make_unique<ScriptedAdsBehaviour>("B1", &calls);
        auto b2 = std::make_unique<ScriptedAdsBehaviour>("B2", &calls);
        // Taken before the moves below, which leave b1 and b2 empty.
        first = b1.get();
        second = b2.get();
        // Decides what the behaviour answers to Initialize, and with it whether the composite may
        // choose it.
        first->initializeAnswer = ready1;
        second->initializeAnswer = ready2;
        composite = std::make_unique<AdvertisementsCompositeBehaviour>(defaultIndex, std::move(b1), std::move(b2));
        connections.push_back(composite->OnRequest().Connect([this](const AdShowTiming&) { heard.push_back("request"); }));
        connections.push_back(composite->OnRequestFinished().Connect([this] { heard.push_back("finished"); }));
        connections.push_back(composite->OnFailed().Connect(
            [this](const AdRequestResult& r) { heard.push_back("failed " + r.PlacementId); }));
        // The sign after the id tells the two directions apart: "loaded a+" for loaded, "loaded
        // a-" for no longer loaded.
        connections.push_back(composite->OnLoadedChange().Connect(
            [this](const AdPlacement& p, bool loaded) { heard.push_back("loaded " + p.Id() + (loaded ? "+" : "-")); }));
        connections.push_back(composite->OnRevenue().Connect(
            [this](const AdRevenueData& d) { heard.push_back("revenue " + d.NetworkName); }));
    }
    // The scripted behaviours answer at once, so the task must be complete on return and its
    // result can be read without stepping frames. True means that a target was chosen.
    bool Initialize() {
        auto task = composite->Initialize();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // Every event once from the given behaviour, in a fixed order.
    void RaiseAll(ScriptedAdsBehaviour& from) {
        // Raised on the behaviour itself, without a request, so only the forwarding is tested. The
        // start and finish of a request are not among these three; tests cause or raise them
        // separately.
        from.onFailed.Invoke(AdRequestResult("a", AdsResult::Failed, AdsFailedReason::Controller));
        from.onLoadedChange.Invoke(a, true);
        from.onRevenue.Invoke(AdRevenueData("net", 0.5, "USD"));
    }

    AdPlacement a = MakePlacement("a");
    AdPlacement b = MakePlacement("b");
    std::vector<std::string> calls;
    std::vector<std::string> heard;
    std::vector<platform::Connection> connections;
    ScriptedAdsBehaviour* first = nullptr;
    ScriptedAdsBehaviour* second = nullptr;
    // Declared last and so destroyed first: the behaviours it owns hold a pointer to `calls`,
    // which must still exist when they go.
    std::unique_ptr<AdvertisementsCompositeBehaviour> composite;
};

TEST_F(CompositeTest, InitialiseChoosesOnlyAmongTheDefaultIndexsReadyBehaviours) {
    struct Case {
        const char* name;
        CompositeBehaviourIndex index;
        bool ready1, ready2;
        int target;  // 0: none
    };
    // The index is a set of bits, and a behaviour outside it is not chosen even when it is the
    // only one ready, as in the second row. With both bits set the first ready one wins, so 2 is
    // reached only when 1 fails.
    const Case cases[] = {
        {"default 1, both ready", CompositeBehaviourIndex::Behaviour1, true, true, 1},
        {"default 1 failing, 2 ready: no fallback", CompositeBehaviourIndex::Behaviour1, false, true, 0},
        {"both bits: 1 wins", CompositeBehaviourIndex::Behaviour1 | CompositeBehaviourIndex::Behaviour2, true, true, 1},
        {"both bits, 1 failing", CompositeBehaviourIndex::Behaviour1 | CompositeBehaviourIndex::Behaviour2, false, true, 2},
        {"none", CompositeBehaviourIndex::None, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Build(c.index, c.ready1, c.ready2);
        EXPECT_EQ(Initialize(), c.target != 0);
        // Both are initialised, in this order, whatever the index says, even for None; the index
        // only limits the choice afterwards.
        EXPECT_EQ(calls, (std::vector<std::string>{"B1.Initialize", "B2.Initialize"}));
        // Worked out after Build, since each round has new behaviours at new addresses.
        IAdvertisementBehaviour* expected = c.target == 1 ? first : c.target == 2 ? second : nullptr;
        EXPECT_EQ(composite->Target(), expected);
    }
}

TEST_F(CompositeTest, WithoutATargetRequestsAndCancelsFailAndNothingIsLoaded) {
    Build(CompositeBehaviourIndex::Behaviour1, false, true);
    ASSERT_FALSE(Initialize());
    // Both calls complete at once with the same error and a default result, so a caller is not
    // left waiting when there is no target.
    for (auto result : {composite->Request(a).Result(), composite->Cancel(a).Result()}) {
        EXPECT_FALSE(result.IsSuccess);
        EXPECT_EQ(result.Error, "[AdvertisementsCompositeBehaviour] Behaviour not found");
        EXPECT_EQ(result.Data, AdRequestResult());
    }
    // The second behaviour would say yes, so the false below shows that without a target its
    // answer does not count.
    second->isLoaded = [](const AdPlacement&) { return true; };
    EXPECT_FALSE(composite->IsLoaded(a));
}

TEST_F(CompositeTest, ACancelOfAPlacementNeverRequestedIsRefused) {
    Build(CompositeBehaviourIndex::Behaviour1);
    ASSERT_TRUE(Initialize());
    // Stays open until it is cancelled or the behaviour is told to finish, so there is one pending
    // request while b is refused.
    auto open = composite->Request(a);
    AdRequestOutcome result = composite->Cancel(b).Result();
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.Error, "[AdvertisementsCompositeBehaviour] Request don't exists");
    EXPECT_EQ(result.Data, AdRequestResult());

    AdRequestOutcome cancelled = composite->Cancel(a).Result();  // the open one: the target's answer
    EXPECT_TRUE(cancelled.IsSuccess);
    // Cancelling removes the entry and also completes the task of the original request, so whoever
    // awaits it is released.
    EXPECT_EQ(composite->PendingCount(), 0u);
    EXPECT_TRUE(open.IsCompleted());
}

TEST_F(CompositeTest, SetTargetCancelsTheOldTargetsOpenRequestsAndMovesEveryEvent) {
    Build(CompositeBehaviourIndex::Behaviour1);
    ASSERT_TRUE(Initialize());
    auto r1 = composite->Request(a);
    auto r2 = composite->Request(b);
    EXPECT_EQ(composite->PendingCount(), 2u);
    RaiseAll(*first);
    // The first two entries come from the requests themselves, the other three from RaiseAll.
    EXPECT_EQ(heard, (std::vector<std::string>{"request", "request", "failed a", "loaded a+", "revenue net"}));
    heard.clear();
    calls.clear();

    composite->SetTarget(CompositeBehaviourIndex::Behaviour2);
    // The old target gets one cancel for each open request, in the order they were made, and all
    // of it is done by the time SetTarget returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"B1.Cancel a", "B1.Cancel b"}));
    EXPECT_EQ(composite->PendingCount(), 0u);
    EXPECT_EQ(composite->Target(), second);
    // The two requests heard starting end with one finish each, told by the switch.
    EXPECT_EQ(heard, (std::vector<std::string>{"finished", "finished"}));
    heard.clear();

    RaiseAll(*first);  // the old target is no longer heard
    // RaiseAll leaves the finish event out, so it is raised here by hand to show that this
    // connection has moved as well.
    first->onRequestFinished.Invoke();
    EXPECT_TRUE(heard.empty());
    RaiseAll(*second);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed a", "loaded a+", "revenue net"}));

    calls.clear();
    auto r3 = composite->Request(a);
    // New requests go to the new target only; the first behaviour is not called.
    EXPECT_EQ(calls, (std::vector<std::string>{"B2.Request a"}));
    second->Finish();
    EXPECT_EQ(r3.Result().Data.Result, AdsResult::Finished);
}

TEST_F(CompositeTest, SetTargetFallsBackToAnyReadyBehaviourAndKeepsTheOldOneWhenNoneIsReady) {
    struct Case {
        const char* name;
        bool ready1, ready2;
        CompositeBehaviourIndex initial, next;
        int target;
    };
    // Unlike Initialize, a switch may take a behaviour outside the asked index: in the second row
    // 2 is asked for, is not ready, and 1 is used.
    const Case cases[] = {
        {"None with both ready: behaviour 1", true, true, CompositeBehaviourIndex::Behaviour2,
         CompositeBehaviourIndex::None, 1},
        {"2 asked but not ready: behaviour 1", true, false, CompositeBehaviourIndex::Behaviour1,
         CompositeBehaviourIndex::Behaviour2, 1},
        {"neither ready: no target stays none", false, false, CompositeBehaviourIndex::Behaviour1,
         CompositeBehaviourIndex::Behaviour2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.initial, c.ready1, c.ready2);
        // The result is ignored because the last row is meant to find no target.
        Initialize();
        composite->SetTarget(c.next);
        // The index keeps what was asked for even when another behaviour became the target, so the
        // two can differ: in the second row it says 2 while the target is the first.
        EXPECT_EQ(composite->CurrentIndex(), c.next);
        IAdvertisementBehaviour* expected = c.target == 1 ? first : c.target == 2 ? second : nullptr;
        EXPECT_EQ(composite->Target(), expected);
    }
}

TEST_F(CompositeTest, ASwitchThatFindsNothingReadyKeepsTheTargetsForwarding) {
    Build(CompositeBehaviourIndex::Behaviour1, true, false);
    ASSERT_TRUE(Initialize());
    // Left open so that the switch has something to cancel even though the target ends up the
    // same.
    auto open = composite->Request(a);
    heard.clear();
    composite->SetTarget(CompositeBehaviourIndex::Behaviour2);  // 2 is not ready: 1 stays
    EXPECT_EQ(composite->Target(), first);
    // Its open request was cancelled; its finish is heard through the kept forwarding.
    EXPECT_EQ(heard, (std::vector<std::string>{"finished"}));
    EXPECT_TRUE(open.IsCompleted());
    heard.clear();
    RaiseAll(*first);
    // Each event is heard exactly once: a lost connection would leave the list short, and one made
    // twice would double the entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"failed a", "loaded a+", "revenue net"}));
}

TEST_F(CompositeTest, PassesSettingsConsentsAndPreloadsOn) {
    Build(CompositeBehaviourIndex::Behaviour1);
    // The first refuses, which already settles the overall answer; the second error shows that the
    // other behaviour is still asked, so all missing settings are reported together.
    first->enoughSettings = false;
    first->settingsErrors = {"one"};
    second->settingsErrors = {"two"};
    std::vector<SettingsError> errors;
    ServiceSettings entry;
    EXPECT_FALSE(composite->IsEnoughSettings(entry, errors));
    ASSERT_EQ(errors.size(), 2u);  // both asked
    ASSERT_TRUE(Initialize());
    calls.clear();
    // Consents and preloads go to both behaviours, not just to the target, here the first, so the
    // other one has them too if a later switch chooses it.
    composite->SetPermissionState("consent", false);
    composite->PreloadPlacement(a);
    EXPECT_EQ(calls, (std::vector<std::string>{"B1.SetPermissionState consent no", "B2.SetPermissionState consent no",
                                               "B1.PreloadPlacement a", "B2.PreloadPlacement a"}));
    EXPECT_EQ(composite->Link(), "NotImplemented");
}

// Has no state of its own, but through its base a logged error that was not announced fails the
// test.
class DummyTest : public ServicesTest {};

TEST_F(DummyTest, ARequestTellsTwoSecondsWaitsThemAndFinishes) {
    ManualAdsClock clock(10);
    DummyAdvertiseBehaviour dummy;
    dummy.SetClock(&clock);
    std::vector<std::string> heard;
    // std::to_string writes six decimals, hence "2.000000" for two seconds.
    auto c1 = dummy.OnRequest().Connect([&](const AdShowTiming& t) { heard.push_back("request " + std::to_string(t.timeToShow)); });
    auto c2 = dummy.OnRequestFinished().Connect([&] { heard.push_back("finished"); });
    AdPlacement placement = MakePlacement("Chest");

    auto task = dummy.Request(placement);
    // Heard before the clock has moved: the start is told within the Request call itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"request 2.000000"}));
    // 1.99 s must leave the request open; the further 0.01 s completes the 2 s and ends it.
    clock.Advance(1.99);
    EXPECT_FALSE(task.IsCompleted());
    clock.Advance(0.01);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(heard, (std::vector<std::string>{"request 2.000000", "finished"}));
    AdRequestOutcome result = task.Result();
    EXPECT_TRUE(result.IsSuccess);
    // A finished request still carries the reason Internal, so success has to be read from the
    // result and not from the reason.
    EXPECT_EQ(result.Data, AdRequestResult("Chest", AdsResult::Finished, AdsFailedReason::Internal));

    // No request is open any more, yet the cancel succeeds with the same finished result; the
    // composite refuses such a cancel.
    AdRequestOutcome cancel = dummy.Cancel(placement).Result();
    EXPECT_TRUE(cancel.IsSuccess);
    EXPECT_EQ(cancel.Data, AdRequestResult("Chest", AdsResult::Finished, AdsFailedReason::Internal));
    // Not loaded even though the request for this placement has just succeeded, so here IsLoaded
    // does not tell whether a request will work.
    EXPECT_FALSE(dummy.IsLoaded(placement));
}

TEST_F(DummyTest, ARequestOutlivingItsBehaviourStillEnds) {
    // Declared before the behaviour and kept to the end, because the open request still waits on
    // this clock after the behaviour is gone.
    ManualAdsClock clock;
    auto dummy = std::make_unique<DummyAdvertiseBehaviour>();
    dummy->SetClock(&clock);
    AdPlacement placement = MakePlacement("Chest");
    auto task = dummy->Request(placement);
    // Destroyed in the middle of the wait. The rest of the request must get by without the object
    // and still complete the task, or its caller would wait forever.
    dummy.reset();
    clock.Advance(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().Data.Result, AdsResult::Finished);
}

} // namespace
} // namespace services::testing
