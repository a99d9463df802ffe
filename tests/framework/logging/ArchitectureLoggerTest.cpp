/*
 * Sends messages through an ArchitectureLogger and reads them back from a sink attached to the
 * process-wide platform log. One case compares the level and text of each kind of call; the other
 * changes the switch and the lowest level and checks that the next call follows. These settings
 * would outlive a test, so the fixture's destructor resets them.
 */
#include "framework/logging/ArchitectureLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"

namespace {

using framework::ArchitectureLogger;
using framework::LogType;
using platform::LogLevel;

// The platform log is process-wide; every case puts it back as it found it.
class ArchitectureLoggerTest : public ::testing::Test {
protected:
    // Done in the destructor so that it also happens when an assertion ends the case early.
    ~ArchitectureLoggerTest() override {
        platform::Log::SetEnabled(true);
        platform::Log::SetMinimumLevel(LogLevel::Info);
    }
    platform::MemoryLogSink sink;
    platform::ScopedLogSink scoped{sink};  // an ordinary sink: silenced when the log is off
    ArchitectureLogger logger;
};

TEST_F(ArchitectureLoggerTest, EachOperationWritesOneEntryAtItsLevel) {
    struct Case {
        const char* name;
        std::function<void(const ArchitectureLogger&)> call;
        LogLevel level;
        std::string message;
    };
    // A tag goes in brackets before the text: "Shop" and "opened" give "[Shop] opened".
    const std::vector<Case> cases = {
        {"info", [](auto& l) { l.Log("plain"); }, LogLevel::Info, "plain"},
        {"info with tag", [](auto& l) { l.Log("Shop", "opened"); }, LogLevel::Info, "[Shop] opened"},
        {"typed", [](auto& l) { l.Log(LogType::Warning, "low"); }, LogLevel::Warning, "low"},
        {"typed with tag", [](auto& l) { l.Log(LogType::Error, "Save", "failed"); }, LogLevel::Error, "[Save] failed"},
        {"assert is an error", [](auto& l) { l.Log(LogType::Assert, "broken"); }, LogLevel::Error, "broken"},
        {"warning", [](auto& l) { l.LogWarning("Ads", "slow"); }, LogLevel::Warning, "[Ads] slow"},
        {"error", [](auto& l) { l.LogError("Ads", "gone"); }, LogLevel::Error, "[Ads] gone"},
        {"exception", [](auto& l) { l.LogException(std::runtime_error("boom")); }, LogLevel::Exception, "boom"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that a single entry means a single write by this call.
        sink.Clear();
        c.call(logger);
        auto entries = sink.Entries();
        // Must be an ASSERT, because entries[0] is read next. A failure also skips the remaining
        // cases.
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].level, c.level) << c.name;
        EXPECT_EQ(entries[0].message, c.message) << c.name;
    }
}

TEST_F(ArchitectureLoggerTest, FollowsThePlatformLogAsItIsAtEachCall) {
    // The logger's switch is the platform's own, and it works both ways: the state set on the
    // platform below is read back through the logger.
    logger.SetLogEnabled(false);
    EXPECT_FALSE(platform::Log::Enabled());
    logger.Log("dropped");
    logger.LogError("Tag", "dropped");
    logger.LogException(std::runtime_error("dropped"));
    EXPECT_TRUE(sink.Entries().empty());

    platform::Log::SetEnabled(true);
    EXPECT_TRUE(logger.LogEnabled());
    // A sink added after the logger was made receives its next call.
    platform::MemoryLogSink later;
    platform::ScopedLogSink scopedLater{later};
    logger.Log("seen");
    EXPECT_TRUE(later.Contains("seen", LogLevel::Info));

    // The filter is inclusive: Info is dropped, Warning itself still passes.
    logger.SetFilterLogType(LogType::Warning);
    logger.Log("below the filter");
    logger.LogWarning("Tag", "at the filter");
    EXPECT_FALSE(later.Contains("below the filter"));
    EXPECT_TRUE(later.Contains("at the filter", LogLevel::Warning));
}

} // namespace
