// Leaderboard scores through the service's in-memory behaviour (a second's
// answer, on a clock the test moves), and the game-services behaviour, which
// can send nothing here.

#include <gtest/gtest.h>

#include <chrono>

#include "platform/runtime/Errors.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "services/device/AuthenticationBehaviourBase.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/device/LeaderboardBehaviours.h"
#include "services/device/LeaderboardService.h"
#include "tests/services/device/GateTestSupport.h"

namespace services::testing {
namespace {

// Runs leaderboard calls on a dispatcher clock that moves only when a test says so, which lets a
// one-second answer be checked to the millisecond. Started builds the service and finishes its
// Initialize; tests then call Request or Submit and let time go by with Pass. The last test gives
// a separate game-services behaviour the authentication manager directly, to see what it answers
// and when it asks for a sign-in.
platform::MainThreadDispatcher::Clock::time_point dispatchNow{};
platform::MainThreadDispatcher::Clock::time_point DispatchNow() { return dispatchNow; }

constexpr const char* kLeaderboardEntry = R"({"ServiceTypeName": "Services.Device.LeaderboardService, Services"})";

class LeaderboardServiceTest : public GateTest {
protected:
    LeaderboardServiceTest() { platform::MainThreadDispatcher::SetClock(&DispatchNow); }
    // Takes the dispatcher off dispatchNow again, so the test's clock does not stay in place after
    // the fixture.
    ~LeaderboardServiceTest() override { platform::MainThreadDispatcher::SetClock(nullptr); }

    // The time moves before the frame, so an answer due at exactly the new time can arrive in it.
    void Pass(int milliseconds) {
        dispatchNow += std::chrono::milliseconds(milliseconds);
        Frame();
    }
    LeaderboardService& Started() {
        Start(kLeaderboardEntry);
        auto& service = Get<LeaderboardService>();
        auto init = service.Initialize();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function must
        // return a reference. Result is read only once the task is complete.
        EXPECT_TRUE(init.IsCompleted() && init.Result());
        return service;
    }
};

TEST_F(LeaderboardServiceTest, AnUnknownBoardAnswersZeroAfterASecondThenOneAtOnce) {
    auto& service = Started();
    EXPECT_EQ(service.State(), ServiceState::Success);
    EXPECT_NE(dynamic_cast<DummyLeaderBoardBehaviour*>(service.Behaviour()), nullptr);
    EXPECT_EQ(CountLog("DummyLeaderBoardBehaviour Created"), 1);

    auto first = service.Request("kills");
    // 999 milliseconds leave the request open, and one more makes the full second.
    Pass(999);
    EXPECT_FALSE(first.IsCompleted());
    Pass(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result().IsSuccess);
    EXPECT_EQ(first.Result().Data, 0);

    // No time passes after this request: the first one has made the board known, so the answer is
    // there at once.
    auto second = service.Request("kills");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result().Data, 1);
}

TEST_F(LeaderboardServiceTest, ASubmittedScoreIsReadBackAtOnceAndRefreshChangesNothing) {
    auto& service = Started();
    auto submit = service.Submit("days", 500, "tag");
    EXPECT_FALSE(submit.IsCompleted());
    Pass(1000);
    ASSERT_TRUE(submit.IsCompleted());
    EXPECT_TRUE(submit.Result().IsSuccess);
    // Called between the write and the read, to show that it neither drops nor resets the stored
    // 500.
    service.Refresh();
    auto read = service.Request("days");
    ASSERT_TRUE(read.IsCompleted());
    EXPECT_EQ(read.Result().Data, 500);
}

TEST_F(LeaderboardServiceTest, ALateAnswerAfterTheServiceIsGoneStoresNothing) {
    auto& service = Started();
    auto pending = service.Submit("days", 7, "");
    // Destroys the service with the submit still open. The reference above must not be used from
    // here on; the task is the test's own.
    manager_.reset();
    Pass(1000);
    // The task still ends, so whoever waits for it is not left hanging.
    EXPECT_TRUE(pending.IsCompleted());
}

TEST_F(LeaderboardServiceTest, TheGameServicesBehaviourNeverReportsAScoreAsSent) {
    struct Case {
        const char* name;
        bool authorized;
        bool signInAsked;
    };
    const Case cases[] = {{"signed out", false, true}, {"signed in", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PlayerPrefs::DeleteAll();
        Start(AuthenticationEntry("AltStore"));
        auto& manager = Get<AuthenticationManagerService>();
        manager.Behaviour()->SetIsAuthorized(c.authorized);
        int signIns = 0;
        // Added after SetIsAuthorized, so it counts only what the calls below bring about. It
        // counts true and false alike, so one sign-in may count twice, and the check at the end
        // asks only for more than zero.
        auto connecting = manager.Behaviour()->OnConnectingChanged().Connect([&](bool) { ++signIns; });
        GameServicesLeaderboardBehaviour behaviour(nullptr, &manager);
        auto submit = behaviour.Submit("days", 500, "");
        ASSERT_TRUE(submit.IsCompleted());
        EXPECT_FALSE(submit.Result().IsSuccess);
        EXPECT_EQ(submit.Result().Error, "Missing plugin");
        // Submit puts its failure in the result, while Request throws. The check spans both the
        // call and the reading of Result, so it accepts the error from either.
        EXPECT_THROW(behaviour.Request("days").Result(), platform::NotImplementedError);
        behaviour.Refresh();
        EXPECT_EQ(signIns > 0, c.signInAsked);
    }
}

}  // namespace
}  // namespace services::testing
