// The game services' activation and its internet probe, on a manual clock
// that the test moves a tenth of a second per frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/net/Ping.h"
#include "services/cloud/GameServicesService.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/services/cloud/CloudTestSupport.h"

namespace services::testing {
namespace {

// Each test scripts the device first (reachability, ping answers, platform support), then starts
// the service and lets Run carry the task frame by frame to its end. The service and the ping
// script read the same manual clock, so the seconds Run returns can be held against the probe's
// waits. The script and the platform state are reached through static calls and outlive a single
// service, which is why they are reset around each test and between the rows of the table.
constexpr const char* kFirst = "10.0.0.1";
constexpr const char* kSecond = "10.0.0.2";

class GameServicesServiceTest : public platform::testing::TestWorld {
protected:
    void SetUp() override {
        ResetDeviceStandIns();
        platform::PingScript::SetClock([this] { return clock.realtime; });
        service.SetClock(&clock);
        service.SetResolvers(kFirst, kSecond);
    }
    void TearDown() override {
        ResetDeviceStandIns();
        TestWorld::TearDown();
    }

    // Runs the task frame by frame; the manual seconds it took.
    template <class T>
    double Run(platform::Task<T>& task) {
        // The clock moves before the step, so a task resumed in that frame sees the new time. The
        // 200 frames allow 20 manual seconds, about twice what the longest case needs (two silent
        // resolvers, 5 s each). A task that is already complete costs no frame and returns 0.
        const double start = clock.realtime;
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) {
            clock.realtime += 0.1;
            Step();
        }
        EXPECT_TRUE(task.IsCompleted());
        return clock.realtime - start;
    }

    // Declared before the service, which is given its address: members are destroyed in reverse
    // order, so the clock outlives it.
    ManualFrameClock clock;
    GameServicesService service;
};

struct ProbeCase {
    const char* name;
    platform::NetworkReachability reachability;
    platform::PingAnswer first;
    platform::PingAnswer second;
    bool activated;
    std::vector<std::string> pinged;
    double atLeastSeconds;
    double atMostSeconds;
};

TEST_F(GameServicesServiceTest, TheProbeDecidesTheActivation) {
    using platform::NetworkReachability;
    const platform::PingAnswer answers{30, 12, false};
    const platform::PingAnswer silent{0, 0, true};
    // A failure that does arrive is not a silence: with two of these the probe must end within 0.6
    // s, while two silent resolvers cost it 5 s each.
    const platform::PingAnswer fails{50, -1, false};
    const std::vector<ProbeCase> cases = {
        {"network unreachable: no ping", NetworkReachability::NotReachable, answers, answers, false, {}, 0.0, 0.2},
        {"the first resolver answers", NetworkReachability::ReachableViaLocalAreaNetwork, answers, answers, true, {kFirst}, 0.0, 0.5},
        {"the first is silent for 5 s, the second answers", NetworkReachability::ReachableViaCarrierDataNetwork, silent,
         answers, true, {kFirst, kSecond}, 5.0, 5.6},
        {"both fail", NetworkReachability::ReachableViaLocalAreaNetwork, fails, fails, false, {kFirst, kSecond}, 0.0, 0.6},
        {"both silent", NetworkReachability::ReachableViaLocalAreaNetwork, silent, silent, false, {kFirst, kSecond}, 10.0, 10.6},
    };
    for (const auto& c : cases) {
        // The pings sent in one row must not count in the next. The clock is not set back, so Run
        // measures from where the last row ended.
        ResetDeviceStandIns();
        platform::PingScript::SetClock([this] { return clock.realtime; });
        platform::PingScript::Set(kFirst, c.first);
        platform::PingScript::Set(kSecond, c.second);
        platform::Application::SetInternetReachability(c.reachability);
        if (!c.activated) ExpectError("[GameServicesService] No internet, skip activation");
        // A new service for each row, since one that has decided its activation does not probe
        // again.
        GameServicesService probe;
        probe.SetClock(&clock);
        probe.SetResolvers(kFirst, kSecond);

        auto initialize = probe.Initialize();
        const double took = Run(initialize);
        EXPECT_TRUE(initialize.Result()) << c.name;  // true whatever the outcome
        EXPECT_EQ(probe.Activated(), std::optional<bool>(c.activated)) << c.name;
        EXPECT_EQ(probe.State(), c.activated ? ServiceState::Success : ServiceState::Failed) << c.name;
        EXPECT_EQ(GameServicesService::IsActivated(), c.activated) << c.name;
        EXPECT_EQ(platform::PingScript::Sent(), c.pinged) << c.name;
        EXPECT_GE(took, c.atLeastSeconds) << c.name;
        EXPECT_LE(took, c.atMostSeconds) << c.name;
        EXPECT_EQ(platform::GameServicesPlatform::DebugLogs(), c.activated) << c.name;
    }
}

TEST_F(GameServicesServiceTest, ASecondConnectReturnsAtOnce) {
    ExpectError("No internet, skip activation");
    platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
    auto first = service.Connect();
    Run(first);
    // With the network back, a new probe would send a ping and need frames; the empty list and the
    // task complete at once show that the first outcome stands.
    platform::Application::SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto second = service.Connect();
    EXPECT_TRUE(second.IsCompleted());  // without a frame
    EXPECT_TRUE(platform::PingScript::Sent().empty());
    EXPECT_EQ(service.Activated(), std::optional<bool>(false));
    EXPECT_FALSE(GameServicesService::IsActivated());
}

TEST_F(GameServicesServiceTest, AnUnsupportedDeviceIsNeverProbed) {
    ExpectError("[GameServicesService] The game services are not supported on this device");
    platform::GameServicesPlatform::Script().supported = false;
    auto initialize = service.Initialize();
    Run(initialize);
    EXPECT_EQ(service.State(), ServiceState::Failed);
    EXPECT_TRUE(platform::PingScript::Sent().empty());
    EXPECT_TRUE(platform::GameServicesPlatform::Calls().empty());
}

} // namespace
} // namespace services::testing
