// The command line's start time: a fixed UTC start for headless runs, refused
// with a message when it names no UTC time or the run has a window.

#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Parses a command line after the program's name; what it printed is kept.
struct Parsed {
    std::optional<int> exit;
    std::string printed;
};
Parsed Parse(const std::vector<std::string>& args, hollowfield::AppOptions& options) {
    std::vector<const char*> argv{"hollowfield"};
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    Parsed parsed{hollowfield::ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options), {}};
    parsed.printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    return parsed;
}

struct StartTimeCase {
    std::vector<std::string> args;
    bool accepted;
    std::int64_t ticks;  // of the start, when accepted
};

class AppOptionsStartTime : public ::testing::TestWithParam<StartTimeCase> {};

TEST_P(AppOptionsStartTime, IsReadAsUtcOnlyForHeadlessRuns) {
    hollowfield::AppOptions options;
    const auto [exit, printed] = Parse(GetParam().args, options);
    if (GetParam().accepted) {
        ASSERT_FALSE(exit.has_value()) << printed;
        ASSERT_TRUE(options.startTime.has_value());
        EXPECT_EQ(options.startTime->Ticks(), GetParam().ticks);
        EXPECT_EQ(options.startTime->Kind(), platform::DateTimeKind::Utc);
    } else {
        ASSERT_TRUE(exit.has_value());
        EXPECT_NE(*exit, 0);
        EXPECT_FALSE(options.startTime.has_value());
        EXPECT_NE(printed.find("--start-time"), std::string::npos) << printed;
    }
}

const std::int64_t kMarchFirstNoon = platform::DateTime(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc).Ticks();

INSTANTIATE_TEST_SUITE_P(Cases, AppOptionsStartTime,
                         ::testing::Values(StartTimeCase{{"--headless", "--start-time", "2026-03-01T12:00:00Z"}, true,
                                                         kMarchFirstNoon},
                                           StartTimeCase{{"--headless", "--start-time", "2026-03-01T12:00:00.5Z"},
                                                         true, kMarchFirstNoon + 5'000'000},
                                           // No zone: a local time would differ between machines.
                                           StartTimeCase{{"--headless", "--start-time", "2026-03-01T12:00:00"}, false, 0},
                                           StartTimeCase{{"--headless", "--start-time", "2026-03-01T12:00:00+02:00"},
                                                         false, 0},
                                           StartTimeCase{{"--headless", "--start-time", "noon"}, false, 0},
                                           // A window runs on the wall clock.
                                           StartTimeCase{{"--start-time", "2026-03-01T12:00:00Z"}, false, 0}));

TEST(AppOptions, WithoutAStartTimeTheRunKeepsTheWallClock) {
    const char* argv[] = {"hollowfield", "--headless"};
    hollowfield::AppOptions options;
    ASSERT_FALSE(hollowfield::ParseAppOptions(2, argv, options).has_value());
    EXPECT_FALSE(options.startTime.has_value());
}

}  // namespace

namespace {

struct PresentCase {
    std::vector<std::string> args;
    bool accepted;
};

class AppOptionsPresent : public ::testing::TestWithParam<PresentCase> {};

// A present path the window does not know is refused on the command line,
// naming the option, rather than when the window opens.
TEST_P(AppOptionsPresent, NamesAKnownPathForAWindow) {
    hollowfield::AppOptions options;
    const auto [exit, printed] = Parse(GetParam().args, options);
    if (GetParam().accepted) {
        ASSERT_FALSE(exit.has_value()) << printed;
        EXPECT_EQ(options.present, GetParam().args.at(1));
    } else {
        ASSERT_TRUE(exit.has_value());
        EXPECT_NE(*exit, 0);
        EXPECT_NE(printed.find("--present"), std::string::npos) << printed;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AppOptionsPresent,
                         ::testing::Values(PresentCase{{"--present", "surface"}, true},
                                           PresentCase{{"--present", "surface-accelerated"}, true},
                                           PresentCase{{"--present", "renderer"}, true},
                                           PresentCase{{"--present", "renderer:opengl"}, true},
                                           PresentCase{{"--present", "renderer:"}, false},
                                           PresentCase{{"--present", "opengl"}, false},
                                           // Nothing is shown without a window.
                                           PresentCase{{"--present", "surface", "--headless"}, false}));

}  // namespace
