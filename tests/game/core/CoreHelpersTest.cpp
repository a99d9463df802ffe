/*
 * Calls small core helpers with fixed inputs and compares what they return with literal values.
 * The shared fixture adds a test world, whose log needs an expected error announced before the
 * call that raises it. Tables of cases run in loops with a trace, so a failure names the input
 * that caused it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/core/GameClock.h"
#include "game/core/SceneNames.h"
#include "game/core/ActionFlag.h"
#include "game/core/MathUtils.h"
#include "game/core/UtcTimeUtils.h"
#include "game/core/state/VersionComparer.h"
#include "tests/platform/engine/TestWorld.h"

namespace gametest {
namespace {

class CoreHelpersTest : public platform::testing::TestWorld {};

TEST_F(CoreHelpersTest, VersionComparison) {
    struct Case {
        const char* version;
        const char* other;
        std::optional<bool> olderOrSame;
    };
    // Parts compare as numbers, so 1.10 is newer than 1.9. A missing part ranks below a zero, so
    // 1.2 is older than 1.2.0 but not the reverse. A leading zero still counts: 1.02 is not older
    // than or the same as 1.2. A part that is no number gives no answer at all.
    const Case cases[] = {
        {"1.2", "1.2", true},     {"1.2", "1.2.0", true},  {"1.2.0", "1.2", false},
        {"1.10", "1.9", false},   {"1.9", "1.10", true},   {"0.1.421", "0.1.424", true},
        {"1.02", "1.2", false},   {"1.x", "1.2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " vs " + c.other);
        if (!c.olderOrSame) ExpectError("Cannot compare versions");
        EXPECT_EQ(game::VersionComparer::IsOlderOrSame(c.version, c.other), c.olderOrSame);
    }
}

TEST_F(CoreHelpersTest, ClockIsZeroWithoutATimeService) {
    game::GameClock clock;
    EXPECT_EQ(clock.Now(), 0);
    EXPECT_EQ(clock.NowTicks(), 0);
}

TEST_F(CoreHelpersTest, SceneNamesCompareExactly) {
    EXPECT_TRUE(game::SceneNames::IsHomeLocation("HomeLocation"));
    EXPECT_FALSE(game::SceneNames::IsHomeLocation("homelocation"));
    EXPECT_TRUE(game::SceneNames::IsLocations("Locations"));
    EXPECT_TRUE(game::SceneNames::IsIntermediateScene("IntermediateScene"));
    EXPECT_FALSE(game::SceneNames::IsMainMenu("MainMenu "));
}

} // namespace
} // namespace gametest

namespace gametest {
namespace {

TEST_F(CoreHelpersTest, UnixMillisecondsRoundTripWholeMilliseconds) {
    // The -1 would expose rounding towards zero on the way through ticks, and the largest value is
    // the last millisecond of the year 9999.
    for (std::int64_t ms : {0LL, 1LL, -1LL, 1'767'052'800'123LL, 253'402'300'799'999LL}) {
        SCOPED_TRACE(ms);
        EXPECT_EQ(game::UtcTimeUtils::ToUnixMilliseconds(game::UtcTimeUtils::FromUnixMilliseconds(ms)), ms);
    }
    const platform::DateTime late(2026, 12, 30, 23, 59, 59, platform::DateTimeKind::Utc);
    EXPECT_EQ(game::UtcTimeUtils::DateOnlyUtc(late), platform::DateTime(2026, 12, 30, 0, 0, 0, platform::DateTimeKind::Utc));
}

TEST_F(CoreHelpersTest, ActionFlagRunsItsHandlerOnce) {
    game::ActionFlag flag;
    // With no handler set there is nothing to cancel, so the result is false. The first cancel
    // after that uses the handler up.
    EXPECT_FALSE(flag.Cancel());
    int runs = 0;
    flag.SetCancelHandler([&] { ++runs; });
    EXPECT_TRUE(flag.Cancel());
    EXPECT_FALSE(flag.Cancel());
    EXPECT_EQ(runs, 1);
}

TEST_F(CoreHelpersTest, ClampLetsNaNThrough) {
    EXPECT_EQ(game::MathUtils::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(game::MathUtils::Clamp(-5, 0, 1), 0);
    // NaN compares false with both bounds, so a caller that can get one has to test for it before
    // clamping.
    EXPECT_TRUE(std::isnan(game::MathUtils::Clamp(std::nanf(""), 0.0f, 1.0f)));
}

} // namespace
} // namespace gametest
