/*
 * Checks how the preloader repeats loads until one succeeds, a failure rules out another try, or
 * the deadline leaves no room for the next pause. The preloader runs over a real controller with a
 * scripted provider, on a manual clock, so waits of tens of seconds cost no real time. Preload
 * returns one task for the whole list of orders, while TryGetPreloadTask gives the task registered
 * for a single unit. Tests that need the second take it before moving the clock, since the
 * registration is gone once that unit's preload ends.
 */
#include <gtest/gtest.h>

#include "services/ads/AdvertisementsHelper.h"
#include "services/ads/controller/AdsPreloader.h"
#include "tests/services/ads/controller/AdsControllerTestSupport.h"

namespace services::testing {
namespace {

class AdsPreloaderTest : public ServicesTest {
protected:
    // Moves the manual clock in small steps, letting the main thread run between them.
    void RunFor(double seconds) {
        platform::MainThreadDispatcher::Pump();
        // Steps of 0.25 s are exact in binary, so the times add up without rounding and one such
        // as 32.5 can be compared exactly.
        for (double t = 0; t < seconds - 1e-9; t += 0.25) {
            clock.Advance(0.25);
            platform::MainThreadDispatcher::Pump();
        }
    }
    // Scripts the n-th requester made (from 1) by the answer list; the last repeats.
    void Script(std::vector<Answer> answers, double loadSeconds = 0) {
        // The list is captured by value because the lambda outlives this call. created.size()
        // counts the requesters made before this one: with six answers the first takes answers[0],
        // the sixth answers[5], and a seventh answers[5] again. The list needs at least one entry,
        // because size() - 1 is unsigned and would wrap.
        provider.setup = [this, answers, loadSeconds](ScriptedRequester& r) {
            const std::size_t n = provider.created.size();
            r.load = answers[std::min(n, answers.size() - 1)];
            r.loadSeconds = loadSeconds;
            r.clock = &clock;
        };
    }
    int TryLines(int attempt) const { return CountLog("Ads[Preloader] Preload > unit: try - " + std::to_string(attempt)); }

    ManualAdsClock clock;
    ScriptedProvider provider;
    // The controller works on the provider, and the preloader on the controller and the clock, so
    // each is declared after what it needs and destroyed before it.
    AdsController<std::string, int> controller{provider, false};
    AdsPreloader<std::string, int> preloader{controller, clock};
};

TEST_F(AdsPreloaderTest, AttemptsThatAllTimeOutStopWhenTheNextPauseWouldPassTheDeadline) {
    Script({Answer::Hold});
    auto preload = preloader.Preload(std::vector{AdPreloadRequest<std::string>("unit", 10, 30)});
    EXPECT_TRUE(preloader.IsPreloading("unit"));
    auto registered = *preloader.TryGetPreloadTask("unit");
    double endedAt = -1;
    // The callback notes the clock at the moment the task ends; reading it after RunFor would give
    // 40.
    registered.SharedState()->OnCompleted([&] { endedAt = clock.RealtimeSinceStartup(); });
    RunFor(40);
    ASSERT_TRUE(preload.IsCompleted());
    preload.Result();
    // The pauses are 1 s and 1.5 s. After the second attempt 21 + 1.5 = 22.5 is still inside the
    // 30 s, so a third starts and may run past the deadline to 32.5. The next pause of 2.25 s
    // would begin beyond it, so the preload gives up.
    EXPECT_DOUBLE_EQ(endedAt, 32.5);  // attempts 0-10, 11-21 and 22.5-32.5
    AdPreloadResult<std::string> result = registered.Result();
    ASSERT_EQ(result.adLoadResponses->size(), 3u);
    for (const auto& response : *result.adLoadResponses) {
        EXPECT_EQ(response.Error, "Timeout");
        // True marks a failure that may be tried again, which is why a timed-out attempt is
        // followed by another.
        EXPECT_TRUE(response.Data);
    }
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(TryLines(1) + TryLines(2) + TryLines(3), 3);
    EXPECT_EQ(TryLines(4), 0);
    EXPECT_EQ(CountLog("Ads[Preloader] Preload < [X] unit (timeout)"), 3);
    EXPECT_EQ(CountLog("Ads[Preloader] Preload < [X] unit: (out of retry):"), 1);
    EXPECT_EQ(CountLog("Ads[Preloader] Failed Preload: unit try count: 3\n01: Timeout\n02: Timeout\n03: Timeout"), 1);
    EXPECT_FALSE(preloader.IsPreloading("unit"));
    EXPECT_EQ(provider.created.size(), 3u);
    ExpectError("Ads[Preloader]");
}

TEST_F(AdsPreloaderTest, WithoutADeadlineOrAttemptLimitItRetriesUntilLoadedOrHopeless) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        double loadSeconds;
        float maxRequestTime, maxTime;
        double runFor;
        std::size_t attempts;
        bool succeeded;
        const char* stopLine;
    };
    // A maxTime of 0 sets no deadline, and a maxRequestTime of 0 sets no limit on one attempt.
    // Pauses that grow by half from 1 s add up to 1 + 1.5 + 2.25 + 3.375 + 5.0625 = 13.1875 s over
    // the five failures, well inside the 60 s run.
    const Case cases[] = {
        {"no deadline: five failures, then loaded", {Answer::Fail, Answer::Fail, Answer::Fail, Answer::Fail, Answer::Fail,
                                                     Answer::Succeed}, 0, 10, 0, 60, 6, true, "Preload < [V] unit"},
        {"no attempt limit: a load of 50 s is not cut", {Answer::Succeed}, 50, 0, 0, 60, 1, true, "Preload < [V] unit"},
        {"the first attempt loads", {Answer::Succeed}, 0, 10, 30, 5, 1, true, "Preload < [V] unit"},
        {"can't retry", {Answer::FailForGood}, 0, 10, 30, 5, 1, false, "Preload < [X] unit: (can't retry)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        for (auto& requester : provider.created) requester->EndHeld();
        // Emptying the list restarts the index that Script reads, so the new case begins at its
        // own first answer.
        provider.created.clear();
        Script(c.answers, c.loadSeconds);
        auto preload = preloader.Preload(std::vector{AdPreloadRequest<std::string>("unit", c.maxRequestTime, c.maxTime)});
        // Even a load that takes no time leaves the registration in place until the main thread is
        // pumped, so it can be read here but no longer after RunFor.
        auto registered = *preloader.TryGetPreloadTask("unit");
        RunFor(c.runFor);
        ASSERT_TRUE(preload.IsCompleted());
        auto result = registered.Result();
        EXPECT_EQ(result.adLoadResponses->size(), c.attempts);
        EXPECT_EQ(result.Succeeded(), c.succeeded);
        EXPECT_EQ(CountLog(std::string("Ads[Preloader] ") + c.stopLine), 1);
        EXPECT_EQ(CountLog("Ads[Preloader] Failed Preload"), c.succeeded ? 0 : 1);
        if (!c.succeeded) {
            EXPECT_EQ(CountLog("Ads[Preloader] Failed Preload: unit try count: 1\n01: bad unit"), 1);
        }
        EXPECT_EQ(controller.IsLoaded("unit"), c.succeeded);
        if (c.succeeded) (void)controller.Cancel("unit");  // back to idle for the next case
    }
    ExpectError("Ads[Preloader]");
}

TEST_F(AdsPreloaderTest, TheSameUnitTwiceInOneOrderFailsThePreloadAndTheFirstGoesOn) {
    Script({Answer::Hold});
    auto preload = preloader.Preload(std::vector{AdPreloadRequest<std::string>("unit", 10, 30),
                                                 AdPreloadRequest<std::string>("unit", 10, 30),
                                                 AdPreloadRequest<std::string>("other", 10, 30)});
    // The duplicate key fails the whole call before the clock moves, so the caller gets the error
    // while the first order is still running.
    ASSERT_TRUE(preload.IsCompleted());
    EXPECT_NE(FaultOf(preload).find("An item with the same key has already been added. Key: unit"), std::string::npos);
    EXPECT_TRUE(preloader.IsPreloading("unit"));
    EXPECT_FALSE(preloader.IsPreloading("other"));  // the orders after it are not started
    RunFor(1);
    // The failed call does not cut off the order already under way: its held load can still
    // succeed, which ends the registration and leaves the unit loaded.
    provider.created.front()->heldLoad->TrySetResult(Result::Success.With(true));
    EXPECT_FALSE(preloader.IsPreloading("unit"));
    EXPECT_TRUE(controller.IsLoaded("unit"));
    ExpectError("Already loading");  // the second order's own attempt met the first one's load
}

TEST_F(AdsPreloaderTest, APreloadThatEndsWithAnErrorDropsItsRegistration) {
    Script({Answer::Hold});
    auto running = controller.Load("unit", {});  // the controller holds a requester for the unit
    auto preload = preloader.Preload(std::vector{AdPreloadRequest<std::string>("unit", 10, 30)});
    auto registered = *preloader.TryGetPreloadTask("unit");
    RunFor(1);
    ASSERT_TRUE(preload.IsCompleted());
    // A failed load is collected as a response, but the controller's refusal to start one comes as
    // an error, so the preload faults instead of pausing and trying again.
    EXPECT_EQ(FaultOf(registered), "Already loading");
    EXPECT_EQ(FaultOf(preload), "Already loading");  // the preload ends with it too
    EXPECT_FALSE(preloader.IsPreloading("unit"));
}

TEST_F(AdsPreloaderTest, CreatePreloadRequestsKeepsFirstAppearancesOfTheUnitsThatBelong) {
    const std::vector<std::string> units = {"b", "a", "skip", "b", "c", "a"};
    // Repeats have to go because Preload fails when a unit is ordered twice. First appearances
    // keep their order, so b stays ahead of a.
    auto orders = AdvertisementsHelper::CreatePreloadRequests<std::string>(
        units, [](const std::string& unit) { return unit != "skip"; },
        [](const std::string& unit) { return AdPreloadRequest<std::string>(unit, 10, 30); });
    std::vector<std::string> requests;
    for (const auto& order : orders) requests.push_back(order.request);
    EXPECT_EQ(requests, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(AdsPreloaderTest, PausesGrowByHalf) {
    AdRetryDelay delay(1.0f, 1.5f);
    std::vector<float> pauses;
    for (int i = 0; i < 4; ++i) {
        // The delay is read before it grows, so the first entry is the starting value. These four
        // values are exact in float, which lets the vectors be compared for equality.
        pauses.push_back(delay.CurrentDelay());
        delay.Increase();
    }
    EXPECT_EQ(pauses, (std::vector<float>{1.0f, 1.5f, 2.25f, 3.375f}));
}

} // namespace
} // namespace services::testing
