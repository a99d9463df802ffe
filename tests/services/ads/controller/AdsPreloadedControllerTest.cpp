/*
 * Checks the stack that joins a controller with preloading: how a request waits, shares a preload,
 * is refused, cancelled or timed out. The fixture wires a manual clock and a scripted provider
 * into the stack, and the tests drive it by moving the clock, pumping the main thread or
 * completing a held load by hand. In the expected outcomes Data comes from the requester, while
 * Data1 is true where the stack itself turned a request or cancel away and false where a load,
 * show or preload decided the outcome.
 */
#include <gtest/gtest.h>

#include "services/ads/AdvertisementsHelper.h"
#include "tests/services/ads/controller/AdsControllerTestSupport.h"

namespace services::testing {
namespace {

class AdsPreloadedControllerTest : public ServicesTest {
protected:
    AdsPreloadedControllerTest() {
        heard = stack->OnRequest().Connect([this](const AdShowTiming& timing) { told.push_back(timing.timeToShow); });
        // The lambda reads loadSeconds and load when a requester is created, so a test may change
        // them between requests and the next requester follows.
        provider.setup = [this](ScriptedRequester& r) {
            r.clock = &clock;
            r.loadSeconds = loadSeconds;
            r.load = load;
        };
    }
    void RunFor(double seconds) {
        platform::MainThreadDispatcher::Pump();
        // Ten additions of 0.1 give slightly less than 1.0, so without the small tolerance a run
        // of one second would take an eleventh step. With 0 seconds the loop is skipped and the
        // call just pumps once.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            clock.Advance(0.1);
            platform::MainThreadDispatcher::Pump();
        }
    }
    using Outcome = AdsPreloadedController<std::string, int>::RequestResult;

    ManualAdsClock clock;
    ScriptedProvider provider;
    // The stack works on the provider and the clock, so it is declared after them: it is built
    // once they exist and destroyed before they are.
    std::unique_ptr<AdsPreloadedController<std::string, int>> stack =
        AdvertisementsHelper::CreateController<std::string, int>(provider, false, clock);
    std::vector<float> told;
    platform::Connection heard;
    double loadSeconds = 0;
    Answer load = Answer::Succeed;
};

// The wait before the show is the delay less the time the load took.
TEST_F(AdsPreloadedControllerTest, TheDelayCountsFromTheRequestLoadIncluded) {
    struct Case {
        const char* name;
        bool loadedBefore;
        double loadSeconds;
        float delay;
        double shownAfter;  // seconds from the request
        float told;
    };
    const Case cases[] = {
        {"a loaded ad waits the whole delay", true, 0, 3, 3, 3},
        {"a load of 1.2 s leaves 1.8 s", false, 1.2, 3, 3, 1.8f},
        {"a load longer than the delay leaves no wait", false, 4, 3, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        loadSeconds = c.loadSeconds;
        if (c.loadedBefore) {
            auto loaded = stack->GetController().Load("unit", {});
            RunFor(c.loadSeconds + 0.1);
            ASSERT_TRUE(loaded.Result().IsSuccess);
        }
        const double start = clock.RealtimeSinceStartup();
        auto request = stack->Request("unit", c.delay, false, {});
        double shownAt = -1;
        // The 10 s bound ends the loop if the request does not complete, so the assertion below
        // fails instead of the test hanging.
        while (!request.IsCompleted() && clock.RealtimeSinceStartup() - start < 10) {
            RunFor(0.1);
        }
        ASSERT_TRUE(request.IsCompleted());
        shownAt = clock.RealtimeSinceStartup() - start;
        Outcome result = request.Result();
        EXPECT_TRUE(result.IsSuccess);
        // The scripted Reward returns 2 and Show returns 1, so the request's data is that of the
        // reward.
        EXPECT_EQ(result.Data, 2);
        EXPECT_FALSE(result.Data1);
        // The clock moves in steps of 0.1 s, so the end may be seen one step late; 0.11 allows for
        // that step and for rounding.
        EXPECT_NEAR(shownAt, c.shownAfter, 0.11);
        ASSERT_EQ(told.size(), 1u);
        // A 1.2 s load leaves 3 - 1.2 = 1.8. The 4 s load gives 3 - 4 = -1, which is not raised to
        // zero, and the show follows the load without a wait.
        EXPECT_NEAR(told[0], c.told, 1e-4);
    }
}

TEST_F(AdsPreloadedControllerTest, ARequestDuringARegisteredPreloadWaitsForItAndSharesItsOutcome) {
    load = Answer::Hold;
    auto preload = stack->Preload(std::vector{AdPreloadRequest<std::string>("unit", 10, 30)});
    RunFor(0.1);  // the first attempt holds a requester
    auto request = stack->Request("unit", 0, false, {});
    EXPECT_EQ(CountLog("Ads[PreloadedController] Wait > unit"), 1);
    EXPECT_FALSE(request.IsCompleted());
    // Data false marks the failure as not worth another try, so the preload ends on this response.
    // With true it would pause and load again, and the request would go on waiting.
    provider.created.front()->heldLoad->TrySetResult(ValueResult<bool>(false, false, "no fill"));
    RunFor(0.1);
    ASSERT_TRUE(request.IsCompleted());
    Outcome result = request.Result();
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.Error, "no fill");  // the preload's last response
    EXPECT_FALSE(result.Data1);
    EXPECT_EQ(provider.created.size(), 1u);  // no load of its own
    ExpectError("[X]");
    ExpectError("Failed Preload");
}

TEST_F(AdsPreloadedControllerTest, ALoadAfterShowRefusesRequestsWhileItRuns) {
    // `created` is still empty while the first requester is set up, so the first load succeeds and
    // the one started after the show is held open.
    provider.setup = [this](ScriptedRequester& r) { r.load = provider.created.empty() ? Answer::Succeed : Answer::Hold; };
    Outcome first = stack->Request("unit", 0, true, {}).Result();
    EXPECT_TRUE(first.IsSuccess);
    EXPECT_EQ(CountLog("Ads[PreloadedController] LoadAfterShow > unit"), 1);
    ASSERT_EQ(provider.created.size(), 2u);  // the show's requester, then the next load's
    EXPECT_EQ(stack->AfterShowLoads(), 1u);
    Outcome refused = stack->Request("unit", 0, false, {}).Result();
    EXPECT_FALSE(refused.IsSuccess);
    EXPECT_EQ(refused.Error, "Already loaded");
    EXPECT_TRUE(refused.Data1);
    // Completing the held load settles the after-show load within this call: no clock step or pump
    // comes before the checks.
    provider.created.back()->heldLoad->TrySetResult(services::Result::Success.With(true));
    EXPECT_EQ(stack->AfterShowLoads(), 0u);
    EXPECT_TRUE(stack->IsLoaded("unit"));
}

TEST_F(AdsPreloadedControllerTest, ACancelWithoutARequesterIsRefusedWithoutReachingTheController) {
    // Nothing was loaded or requested before, so the stack answers by itself; neither a requester
    // call nor a "Cancel >" log line may appear.
    Outcome result = stack->Cancel("unit").Result();
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.Error, "Not loading");
    EXPECT_TRUE(result.Data1);
    EXPECT_TRUE(provider.calls.empty());
    EXPECT_EQ(CountLog("Cancel >"), 0);
}

TEST_F(AdsPreloadedControllerTest, ACancelDuringTheRequestsLoadRefusesThatRequestOnly) {
    load = Answer::Hold;
    auto request = stack->Request("unit", 0, false, {});
    Outcome cancelled = stack->Cancel("unit").Result();
    EXPECT_TRUE(cancelled.IsSuccess);
    // The scripted Cancel does not touch the held load, so the load can still succeed after the
    // cancel and leave an ad in the controller.
    provider.created.front()->heldLoad->TrySetResult(services::Result::Success.With(true));
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result().Error, "Was canceled");
    EXPECT_TRUE(request.Result().Data1);
    // The mark is used up: the loaded ad shows on the next request.
    Outcome next = stack->Request("unit", 0, false, {}).Result();
    // `load` is still Hold, so a new requester would leave this request open; its success shows
    // that the ad already loaded was used.
    EXPECT_TRUE(next.IsSuccess);
    EXPECT_EQ(next.Data, 2);
}

TEST_F(AdsPreloadedControllerTest, ALoadCutByItsTokenIsATimeout) {
    load = Answer::Hold;
    platform::CancellationTokenSource timeout;
    auto request = stack->Request("unit", 0, false, timeout.Token());
    // The held load registered with this token, so cancelling the source ends the load as
    // cancelled, and the request reports that as "Timeout".
    timeout.Cancel();
    RunFor(0.1);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result().Error, "Timeout");
    // False here but true after a call to the stack's Cancel, so the flag tells a load cut by its
    // token from a request that was called off.
    EXPECT_FALSE(request.Result().Data1);
    EXPECT_FALSE(stack->GetController().IsLoading("unit"));
    ExpectError("Load < [X] unit");
}

} // namespace
} // namespace services::testing
