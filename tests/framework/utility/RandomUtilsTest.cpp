// Uniform and weighted random picks: the edge cases, the lazy sequences and the
// statistical properties, with fixed seeds.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/utility/RandomUtils.h"
#include "framework/utility/VectorUtils.h"
#include "framework/utility/WeightedRandom.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Random.h"
#include "tests/framework/utility/RandomTestSources.h"

namespace frameworktest {
namespace {

using framework::RandomUtils::GetRandom;
using framework::RandomUtils::RandomOrderFirst;
using framework::RandomUtils::RandomOrderTake;
using framework::RandomUtils::SetSeed;
using framework::RandomUtils::Shuffled;
using framework::RandomUtils::TakeRandom;
using framework::RandomUtils::TakeRandomMany;
using framework::WeightedRandom::GetWeightedRandom;
using framework::WeightedRandom::GetWeightedRandomCumulative;
using framework::WeightedRandom::GetWeightedRandomMany;

// Each test draws from a source of its own, so the process-wide one is untouched.
class RandomUtilsTest : public ::testing::Test {
protected:
    // The source must be declared before the scope that refers to it. Members are destroyed in
    // reverse order, so the scope ends while its source still exists.
    platform::RandomSource source{7};
    platform::ScopedRandomSource scoped{source};
};

// A global source that counts its raw draws.
struct CountingSource : platform::RandomSource {
    int draws = 0;
    // The draw is counted and then passed on to the base class, so the numbers are those of an
    // ordinary source.
    std::uint32_t NextUInt32() override {
        ++draws;
        return RandomSource::NextUInt32();
    }
};

TEST_F(RandomUtilsTest, ShuffledIsAPermutationAndLeavesItsInputAlone) {
    for (int seed : {1, 42, 1000}) {
        SetSeed(seed);
        // 0 and 1 are the sizes at which there is nothing to swap.
        for (std::size_t n : {0u, 1u, 2u, 7u, 50u}) {
            std::vector<int> input(n);
            // The values rise and differ from one another (0, 3, 6 and so on), so sorting a true
            // permutation gives back exactly the input.
            for (std::size_t i = 0; i < n; ++i) input[i] = static_cast<int>(i * 3);
            const std::vector<int> before = input;
            std::vector<int> shuffled = Shuffled(input);
            EXPECT_EQ(input, before);
            std::sort(shuffled.begin(), shuffled.end());
            EXPECT_EQ(shuffled, before) << "seed " << seed << ", " << n << " elements";
        }
    }
}

TEST_F(RandomUtilsTest, ListsOfFewerThanTwoShuffleWithoutADraw) {
    CountingSource counting;
    // This scope replaces the source installed by the fixture, so global draws made from here on
    // are counted.
    platform::ScopedRandomSource use(counting);
    EXPECT_EQ(Shuffled(std::vector<int>{}), std::vector<int>{});
    EXPECT_EQ(Shuffled(std::vector<int>{9}), std::vector<int>{9});
    // Shuffling such a list therefore does not shift the numbers that later picks from the same
    // seed receive.
    EXPECT_EQ(counting.draws, 0);
}

TEST_F(RandomUtilsTest, TheSameSeedRepeatsEveryOperationsDraws) {
    // This type has a Weight method but no IWeighted base, and the weighted picks used below
    // accept it.
    struct Loot3 {
        float weight;
        float Weight() const { return weight; }
    };
    auto run = [] {
        // The seed is set inside the run, so both runs start from the same point whatever was
        // drawn before.
        SetSeed(42);
        std::vector<std::string> out;
        // The list is built anew for each run because the taking calls shrink it: from 8 to 7 by
        // TakeRandom, then to 5 by TakeRandomMany.
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        // The letters in front of the values mark the operation, so a mismatch shows which one
        // went off course.
        for (int v : Shuffled(list)) out.push_back("s" + std::to_string(v));
        out.push_back("g" + std::to_string(GetRandom(list)));
        std::vector<int> many;
        GetRandom(list, 3, many);
        for (int v : many) out.push_back("m" + std::to_string(v));
        out.push_back("t" + std::to_string(TakeRandom(list)));
        // The elements are removed while this loop walks the sequence, so the loop itself is what
        // shortens the list.
        for (int v : TakeRandomMany(list, 2)) out.push_back("tm" + std::to_string(v));
        out.push_back("f" + std::to_string(RandomOrderFirst(list)));
        for (int v : RandomOrderTake(list, 3)) out.push_back("o" + std::to_string(v));
        const std::vector<Loot3> loot{{1}, {2}, {3}};
        out.push_back("w" + std::to_string(GetWeightedRandom(loot).weight));
        for (const Loot3& l : GetWeightedRandomMany(loot, 3)) out.push_back("wm" + std::to_string(l.weight));
        out.push_back("v" + framework::VectorUtils::RandomVector({0, 0, 0}, {1, 2, 3}).ToString());
        out.push_back("p" + framework::VectorUtils::RandomPointInside(platform::Bounds({1, 1, 1}, {4, 4, 4})).ToString());
        return out;
    };
    const auto first = run();
    // A difference would mean that some operation draws from elsewhere or keeps state between the
    // runs.
    EXPECT_EQ(run(), first);
}

TEST_F(RandomUtilsTest, GetRandomOfAnEmptySequenceGivesDefaults) {
    const std::vector<int> empty;
    EXPECT_EQ(GetRandom(empty), 0);
    std::vector<int> results{5};
    GetRandom(empty, 3, results);
    // Results are appended, so the 5 stays in front, and the three picks from nothing are default
    // values.
    EXPECT_EQ(results, (std::vector<int>{5, 0, 0, 0}));
}

TEST_F(RandomUtilsTest, GetRandomWithAGeneratorThrowsOnAnEmptyList) {
    platform::SystemRandom random(3);
    const std::vector<int> empty;
    // With a generator passed in, an empty list is an error, unlike the global form, which gives
    // the default.
    EXPECT_THROW(GetRandom(empty, random), platform::ArgumentError);
    const std::vector<int> one{4};
    EXPECT_EQ(GetRandom(one, random), 4);
}

TEST_F(RandomUtilsTest, TakeRandomManyTakesLazilyAndOnlyWhatItYields) {
    struct Case {
        std::size_t size;
        int count;
        std::size_t yielded;
    };
    // A count beyond the size stops when the list runs out (3 elements, 5 asked, 3 yielded). A
    // count of 0 and an empty list both yield nothing.
    for (const Case& c : {Case{3, 5, 3}, Case{3, 0, 0}, Case{6, 2, 2}, Case{0, 4, 0}}) {
        for (int seed : {1, 2, 3}) {
            SetSeed(seed);
            std::vector<int> list;
            // Starting at 10 keeps the values away from 0, so a default value slipped into the
            // result would show up.
            for (std::size_t i = 0; i < c.size; ++i) list.push_back(static_cast<int>(i + 10));
            const std::vector<int> original = list;
            auto taking = TakeRandomMany(list, c.count);
            EXPECT_EQ(list, original) << "nothing is taken before the walk";
            // ToList walks the sequence, and only now do the elements leave the list.
            std::vector<int> yielded = taking.ToList();
            EXPECT_EQ(yielded.size(), c.yielded) << c.size << " take " << c.count;
            // Each element at most once, and the list lost exactly those.
            std::vector<int> rejoined = list;
            // What is left and what was taken, put together and sorted, must be the original. A
            // lost or doubled element would break this.
            rejoined.insert(rejoined.end(), yielded.begin(), yielded.end());
            std::sort(rejoined.begin(), rejoined.end());
            EXPECT_EQ(rejoined, original);
        }
    }
}

TEST_F(RandomUtilsTest, TakeRandomOfAnEmptyListStaysEmpty) {
    std::vector<std::string> list;
    EXPECT_EQ(TakeRandom(list), "");
    EXPECT_TRUE(list.empty());
}

TEST_F(RandomUtilsTest, RandomOrderChecksAtTheCallAndDrawsAnewEveryWalk) {
    const std::vector<int> empty;
    // A try block is used because the message is checked as well as the type of the error.
    try {
        (void)RandomOrderTake(empty, 2);  // never walked
        // FAIL leaves the test at once, so the later checks do not run if the call did not throw.
        FAIL() << "the take did not check its collection at the call";
    } catch (const platform::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Collection cannot be null or empty");
    }
    EXPECT_THROW(RandomOrderFirst(empty), platform::ArgumentError);

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    auto order = RandomOrderTake(list, 4);
    std::vector<std::vector<int>> walks;
    // The same sequence object is walked eight times, and a walk should make its own draws.
    for (int i = 0; i < 8; ++i) walks.push_back(order.ToList());
    for (const auto& walk : walks) {
        EXPECT_EQ(walk.size(), 4u);
        std::vector<int> sorted = walk;
        std::sort(sorted.begin(), sorted.end());
        // On a sorted list std::unique returns the end only if no two neighbours are equal, that
        // is, if there are no duplicates.
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "an element came twice";
    }
    // The count includes the first walk itself, so 8 would mean eight equal walks. Four of ten
    // elements can come in 5040 orders, and the fixed seed makes the outcome repeat.
    EXPECT_NE(std::count(walks.begin(), walks.end(), walks.front()), 8) << "every walk drew the same order";
    // The source is read at the walk: a smaller list gives fewer.
    list.resize(2);
    // The take asks for 4, but the sequence looks at the list as it is now, with 2 elements.
    EXPECT_EQ(order.ToList().size(), 2u);
}

TEST_F(RandomUtilsTest, ReservoirPicksSkipWeightsOfZeroAndBelow) {
    struct Case {
        std::vector<float> weights;
        std::string expected;
    };
    platform::SystemRandom random(5);
    // Where one weight is positive its element must be picked. Where none is, or the list is
    // empty, the result is a default Loot with an empty name.
    for (const Case& c : {Case{{0, 0, 5}, "c"}, Case{{0, -1}, ""}, Case{{-3, 2, 0}, "b"}, Case{{}, ""}}) {
        std::vector<Loot> loot;
        // Names follow the position, a, b, c, so the expected letter tells which weight was
        // picked.
        for (std::size_t i = 0; i < c.weights.size(); ++i) loot.emplace_back(std::string(1, char('a' + i)), c.weights[i]);
        // One draw could land on the right element by luck, so the pick is repeated with both the
        // global source and the generator.
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_EQ(GetWeightedRandom(loot).name, c.expected);
            EXPECT_EQ(GetWeightedRandom(loot, random).name, c.expected);
        }
    }
}

TEST_F(RandomUtilsTest, TheGeneratorsReservoirTakesItsFirstPositiveWithoutADraw) {
    const std::vector<Loot> loot{{"a", 0}, {"b", 1}, {"c", 1}};
    ScriptedGenerator keep{{0.9}};  // 0.9 > 1/2: b stays
    // a has no weight and costs no draw. b is the first positive one and is taken without asking.
    // c brings the total to 2, so its chance is 1/2 and uses the only scripted draw. A second draw
    // would fail the test.
    EXPECT_EQ(GetWeightedRandom(loot, keep).name, "b");
    ScriptedGenerator replace{{0.5}};  // 0.5 <= 1/2: c replaces b
    EXPECT_EQ(GetWeightedRandom(loot, replace).name, "c");
    // An empty script shows that the one draw was really used.
    EXPECT_TRUE(replace.doubles.empty());
}

TEST_F(RandomUtilsTest, CumulativePickComparesTheDrawWithWhatRemains) {
    const std::vector<Loot> loot{{"one", 1}, {"three", 3}};
    struct Case {
        double draw;
        std::string expected;
    };
    // The draw is scaled by the total of 4, and an element is picked once the scaled draw is above
    // what remains after it. After "one" 3 remain: 0.76 gives 3.04 and picks it, while 0.75 gives
    // exactly 3 and goes on to "three". After "three" 0 remain, so a draw of 0.0 picks nothing.
    for (const Case& c : {Case{0.76, "one"}, Case{0.5, "three"}, Case{0.0, ""}, Case{0.99, "one"}, Case{0.75, "three"}}) {
        ScriptedGenerator random{{c.draw}};
        EXPECT_EQ(GetWeightedRandomCumulative(loot, random).name, c.expected) << "draw " << c.draw;
    }
}

TEST_F(RandomUtilsTest, WeightedManyYieldsExactlyCountEvenWithNoWeight) {
    const std::vector<Loot> none{{"a", 0}, {"b", 0}};
    auto picks = GetWeightedRandomMany(none, 4).ToList();
    // The size holds although nothing can be picked: the places are filled with default elements.
    ASSERT_EQ(picks.size(), 4u);
    for (const Loot& pick : picks) EXPECT_EQ(pick.name, "");
}

TEST_F(RandomUtilsTest, WeightedPicksLandOnEachPositiveWeightsShare) {
    const std::vector<Loot> loot{{"none", 0}, {"rare", 1}, {"less", 3}, {"most", 6}, {"bad", -2}};
    // The positive weights add up to 10, so 1, 3 and 6 become 0.1, 0.3 and 0.6. The zero and the
    // -2 must not enter that total.
    const std::map<std::string, double> share{{"rare", 0.1}, {"less", 0.3}, {"most", 0.6}};
    // With this many picks the standard deviation of a share is at most about 0.0016, so a
    // tolerance of 0.01 leaves ample room for chance.
    constexpr int kPicks = 100000;
    auto check = [&](const char* label, auto pick) {
        std::map<std::string, int> counts;
        for (int i = 0; i < kPicks; ++i) ++counts[pick().name];
        for (const auto& [name, expected] : share)
            EXPECT_NEAR(static_cast<double>(counts[name]) / kPicks, expected, 0.01) << label << ": " << name;
        // count is used here since the index operator would add the missing names. The empty name
        // stands for a pick that found no element.
        EXPECT_EQ(counts.count("none") + counts.count("bad") + counts.count(""), 0u) << label;
    };
    SetSeed(42);
    check("global", [&] { return GetWeightedRandom(loot); });
    platform::SystemRandom random(42);
    check("generator", [&] { return GetWeightedRandom(loot, random); });
    // The cumulative pick is given only the positive weights, and its shares are still out of 10.
    const std::vector<Loot> positive{{"rare", 1}, {"less", 3}, {"most", 6}};
    // The generator is shared with the check before, so its draws continue from where that one
    // stopped.
    check("cumulative", [&] { return GetWeightedRandomCumulative(positive, random); });
}

}  // namespace
}  // namespace frameworktest
