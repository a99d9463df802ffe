/*
 * Checks the seeded random sources and the process-wide one. Equal seeds must give equal
 * sequences, and long runs of draws must stay within their bounds. A scripted source then feeds
 * chosen raw values through the process-wide functions to pin the exact results at both ends of a
 * range.
 */
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/Errors.h"

namespace {

using namespace platform;

// Widens each result to double, so int and double sequences compare as the same kind of vector.
// The conversion loses nothing for either, so the comparison is exact.
template <class F>
std::vector<double> Draws(F&& draw, int count = 64) {
    std::vector<double> out;
    for (int i = 0; i < count; ++i) out.push_back(static_cast<double>(draw()));
    return out;
}

TEST(RandomTest, SameSeedSameDraws) {
    RandomSource a(42);
    RandomSource b(42);
    RandomSource c(43);
    auto first = Draws([&] { return a.Range(0, 1000); });
    EXPECT_EQ(first, Draws([&] { return b.Range(0, 1000); }));
    EXPECT_NE(first, Draws([&] { return c.Range(0, 1000); }));
    // Reseeding restarts the sequence at its first draw, although 64 have already been taken.
    a.Seed(42);
    EXPECT_EQ(first, Draws([&] { return a.Range(0, 1000); }));

    SystemRandom s1(7);
    SystemRandom s2(7);
    EXPECT_EQ(Draws([&] { return s1.NextDouble(); }), Draws([&] { return s2.NextDouble(); }));
}

TEST(RandomTest, RangesHoldTheirBounds) {
    RandomSource r(1);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = r.Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        // Swapped float bounds still cover the same range, while a reversed integer range returns
        // its first bound, as Range(5, 2) shows below.
        const float reversed = r.Range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
        const int n = r.Range(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 3);  // the upper bound is exclusive for integers
        // With 20000 draws over six values, both ends are as good as certain to turn up, and the
        // fixed seed makes the outcome repeatable.
        sawLow |= n == -3;
        sawHigh |= n == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
    // The span is 2^32 - 1, more than an int can hold, so the width cannot be worked out by plain
    // int subtraction.
    const int wide = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomTest, SystemRandomBounds) {
    SystemRandom r(3);
    for (int i = 0; i < 20000; ++i) {
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const int n = r.Next(10, 13);
        ASSERT_GE(n, 10);
        ASSERT_LT(n, 13);
        ASSERT_GE(r.Next(), 0);
    }
    EXPECT_EQ(r.Next(4, 4), 4);
    EXPECT_EQ(r.Next(0), 0);
    // A reversed range throws here, whereas RandomSource returns the first bound. Equal bounds are
    // allowed and give that bound.
    EXPECT_THROW(r.Next(5, 4), ArgumentError);
    EXPECT_THROW(r.Next(-1), ArgumentError);
}

// A source whose raw draws a test chooses.
class ScriptedSource : public RandomSource {
public:
    std::uint32_t NextUInt32() override { return next; }
    std::uint32_t next = 0;
};

TEST(RandomTest, ProcessWideSourceCanBeReseededAndReplaced) {
    Random::InitState(99);
    auto first = Draws([] { return Random::Range(0, 100); });
    Random::InitState(99);
    EXPECT_EQ(first, Draws([] { return Random::Range(0, 100); }));

    ScriptedSource scripted;
    {
        ScopedRandomSource scope(scripted);
        scripted.next = 0;
        EXPECT_EQ(Random::Value(), 0.0f);
        EXPECT_EQ(Random::Range(10, 20), 10);
        // The highest raw draw gives exactly 1.0, and the float range reaches its upper bound of
        // 4, but the integer range stops at 19.
        scripted.next = 0xFFFFFFFFu;
        EXPECT_EQ(Random::Value(), 1.0f);
        EXPECT_EQ(Random::Range(10, 20), 19);
        EXPECT_EQ(Random::Range(2.0f, 4.0f), 4.0f);
    }
    // The end of the scope must have taken scripted out of use, since it is a local that is about
    // to be destroyed.
    EXPECT_NE(&Random::Source(), &scripted);
}

}  // namespace
