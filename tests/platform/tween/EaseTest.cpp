// Eases start at 0 and end at 1; a few known midpoints pin the formulas.

#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace platform::testing {

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

// Two rows worked out: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutExpo at 0.5 is 1 -
// 2^-5 = 0.96875. InBack is negative at its midpoint because it first pulls back below the start,
// so values must not be clamped to 0..1.
TEST_P(EaseValues, MatchesTheFormula) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Midpoints, EaseValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f}, EaseCase{Ease::OutBounce, 1.0f, 1.0f},
                                           EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                                           EaseCase{Ease::OutExpo, 0.5f, 0.96875f}));

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by number, so the values from Linear to InOutBounce must stay contiguous. An
    // ease added outside that range would not be tested here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 1), 1) << e;
    }
}

}  // namespace

}  // namespace platform::testing
