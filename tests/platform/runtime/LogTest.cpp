/*
 * Checks the log's message event, which passes an entry to its listeners once the sinks have it.
 * The fixture captures entries in a sink of its own, and each test keeps its connections in
 * locals, so the listeners are dropped when the test ends.
 */
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Event.h"

namespace {

using namespace platform;

class LogTest : public ::testing::Test {
protected:
    // The enabled flag is static and outlives a test, so it is restored here in case one stops
    // early with the log switched off.
    void TearDown() override { Log::SetEnabled(true); }
    MemoryLogSink sink;
    ScopedLogSink scopedSink{sink, true};
};

TEST_F(LogTest, OnMessageSeesEveryEntryAfterTheSinks) {
    std::vector<std::string> seen;
    auto connection = Log::OnMessage().Connect([&](const LogEntry& entry) {
        // Looking the message up from inside the listener proves the order: the sink must already
        // hold the entry at this moment.
        seen.push_back(std::string(ToString(entry.level)) + " " + entry.message +
                       (sink.Contains(entry.message) ? " (in sink)" : ""));
    });
    Log::Info("[Test] info");
    Log::Warning("[Test] warning");
    Log::Exception(InvalidOperationError("[Test] broken"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Log [Test] info (in sink)", "Warning [Test] warning (in sink)",
                                              "Exception [Test] broken (in sink)"}));
}

TEST_F(LogTest, ListenersThatLogDoNotRaiseItAgain) {
    int calls = 0;
    auto echo = Log::OnMessage().Connect([&](const LogEntry& entry) {
        ++calls;
        // If this entry raised the event too, the listener would call itself without end.
        Log::Info("echo of " + entry.message);
    });
    Log::Info("[Test] once");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sink.Contains("echo of [Test] once"));  // the echo still reached the sinks
}

TEST_F(LogTest, ThrowingListenerIsLoggedAndTheOthersRun) {
    bool second = false;
    // Connected first, so its exception comes before the second listener's turn.
    auto failing = Log::OnMessage().Connect([](const LogEntry&) { throw FormatError("listener failed"); });
    auto other = Log::OnMessage().Connect([&](const LogEntry&) { second = true; });
    Log::Info("[Test] hello");
    EXPECT_TRUE(second);
    EXPECT_TRUE(sink.Contains("listener failed", LogLevel::Exception));
}

TEST_F(LogTest, DisabledLogRaisesNothing) {
    int calls = 0;
    auto counter = Log::OnMessage().Connect([&](const LogEntry&) { ++calls; });
    Log::SetEnabled(false);
    Log::Error("[Test] hidden");
    Log::SetEnabled(true);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sink.Contains("[Test] hidden"));  // the capturing test sink still sees it
}

}  // namespace
