// The scripted echo request: done after its address's delay on the given
// clock, with its measured time, or never.

#include "platform/net/Ping.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PingTest, EachAddressAnswersAsScripted) {
    double now = 10.0;
    PingScript::Reset();
    PingScript::SetClock([&] { return now; });
    PingScript::Set("10.0.0.1", PingAnswer{40, 12, false});
    PingScript::Set("10.0.0.2", PingAnswer{0, -1, false});
    PingScript::Set("10.0.0.3", PingAnswer{0, 0, true});

    Ping slow("10.0.0.1");
    Ping failing("10.0.0.2");
    Ping silent("10.0.0.3");
    Ping unscripted("10.0.0.4");
    EXPECT_FALSE(slow.isDone());
    EXPECT_EQ(slow.time(), -1);
    EXPECT_TRUE(failing.isDone());
    EXPECT_LT(failing.time(), 0);
    EXPECT_TRUE(unscripted.isDone());
    EXPECT_EQ(unscripted.time(), 0);
    now += 0.04;
    EXPECT_TRUE(slow.isDone());
    EXPECT_EQ(slow.time(), 12);
    now += 1000.0;
    EXPECT_FALSE(silent.isDone());
    EXPECT_EQ(PingScript::Sent(), (std::vector<std::string>{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"}));
    PingScript::Reset();
}

} // namespace
} // namespace platform
