#include <gtest/gtest.h>

#include <random>

#include "services/ads/AdvertisementsHelper.h"
#include "tests/services/ads/controller/AdsControllerTestSupport.h"

namespace services::testing {
namespace {

class AdUnitNeverStuckPropertyTest : public ServicesTest {};

// Over seeded scripts of what requesters do (load, fail, fail for good, never
// answer; show and reward succeed, fail or throw) and of requests, cancels and
// preloads, all with time-outs, once the clock has passed every time-out a
// fresh request reaches a requester again and shows.
TEST_F(AdUnitNeverStuckPropertyTest, AFreshRequestReachesTheRequesterOnceEveryTimeOutHasPassed) {
    const char* units[] = {"u1", "u2"};
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
        ManualAdsClock clock;
        ScriptedProvider provider;
        provider.canShowMultiple = pick(4) == 0;
        provider.canCancelAfterShow = false;  // as the mediation provider
        bool scripted = true;
        provider.setup = [&](ScriptedRequester& r) {
            r.clock = &clock;
            if (!scripted) return;
            const Answer loads[] = {Answer::Succeed, Answer::Fail, Answer::FailForGood, Answer::Never};
            const Answer shows[] = {Answer::Succeed, Answer::Fail, Answer::Throw};
            r.load = loads[pick(4)];
            r.loadSeconds = pick(3);
            r.show = shows[pick(3)];
            r.reward = shows[pick(3)];
            r.honoursToken = false;
        };
        auto stack = AdvertisementsHelper::CreateController<std::string, int>(provider, true, clock);
        std::vector<std::unique_ptr<detail::ClockCancellation>> timeouts;
        auto timeout = [&](double seconds) {
            timeouts.push_back(std::make_unique<detail::ClockCancellation>(clock, seconds));
            return timeouts.back()->Token();
        };
        std::vector<platform::Task<AdsPreloadedController<std::string, int>::RequestResult>> requests;
        std::vector<platform::Task<void>> preloads;
        auto run = [&](double seconds) {
            platform::MainThreadDispatcher::Pump();
            for (double t = 0; t < seconds; t += 0.5) {
                clock.Advance(0.5);
                platform::MainThreadDispatcher::Pump();
            }
        };
        for (int step = 0; step < 40; ++step) {
            const std::string unit = units[pick(2)];
            switch (pick(5)) {
            case 0:
            case 1: requests.push_back(stack->Request(unit, static_cast<float>(pick(3)), pick(2) == 0, timeout(6))); break;
            case 2: requests.push_back(stack->Cancel(unit)); break;
            case 3:
                if (pick(2) == 0)
                    preloads.push_back(stack->Preload(std::vector{AdPreloadRequest<std::string>(unit, 4, 12)}));
                else
                    preloads.push_back(stack->Preload(AdPreloadRequest<std::string>(unit, 4, 12)));
                break;
            default: run(pick(4)); break;
            }
        }
        run(60);  // past every time-out, pause and deadline
        for (const auto& task : requests) {
            ASSERT_TRUE(task.IsCompleted());
            if (task.IsFaulted()) (void)task.Exception();
        }
        for (const auto& task : preloads) {
            ASSERT_TRUE(task.IsCompleted());
            if (task.IsFaulted()) (void)task.Exception();
        }

        scripted = false;  // from here requesters load and show
        for (const char* unit : units) {
            SCOPED_TRACE(unit);
            // Each cancel during the load of an ad that then loaded left a mark that
            // refuses one show, as it is meant to; the requests after those go on.
            std::size_t before = provider.calls.size();
            auto fresh = stack->Request(unit, 0, false, timeout(6));
            run(1);
            ASSERT_TRUE(fresh.IsCompleted());
            // Each refusal uses up one mark, so this ends.
            for (int marks = 0; marks < 40 && !fresh.IsFaulted() && fresh.Result().Error == "Was canceled"; ++marks) {
                before = provider.calls.size();
                fresh = stack->Request(unit, 0, false, timeout(6));
                run(1);
                ASSERT_TRUE(fresh.IsCompleted());
            }
            // It reached a requester (a scripted one may still fail its show) and no
            // state of the controller turned it away.
            EXPECT_GT(provider.calls.size(), before);
            if (fresh.IsFaulted())
                EXPECT_EQ(FaultOf(fresh), "requester broke");
            else
                EXPECT_FALSE(fresh.Result().Data1) << fresh.Result().Error;
        }
        timeouts.clear();
        stack.reset();
    }
    log.Clear();  // the scripts' failures are logged; only stuck units matter here
}

} // namespace
} // namespace services::testing
