// Weighted and uniform picks: scripted draws for the rules, seeded draws for the shares.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/progression/rewards/ItemAmountRecord.h"
#include "game/core/RandomSelectUtils.h"

namespace gametest {
namespace {

namespace picks = game::RandomSelectUtils;

// Gives the scripted raw draws in order (then 0); counts the draws asked for.
class ScriptedRandom final : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::deque<std::uint32_t> draws) : draws_(std::move(draws)) {}
    std::uint32_t NextUInt32() override {
        ++used;
        if (draws_.empty()) return 0;
        const std::uint32_t next = draws_.front();
        draws_.pop_front();
        return next;
    }
    int used = 0;

private:
    std::deque<std::uint32_t> draws_;
};

// The raw draw whose double is exactly `ratio` (ratios here are k / 2^n).
std::uint32_t DrawOf(double ratio) { return static_cast<std::uint32_t>(ratio * 4294967296.0); }

struct Named final : game::IWeighted {
    Named(const char* n, float w) : name(n), weight(w) {}
    const char* name = nullptr;
    float weight = 0;
    float GetWeight() const override { return weight; }
};

TEST(RandomSelectUtils, WeightedPicksFollowTheRunningSum) {
    struct Case {
        const char* what;
        std::vector<float> weights;
        std::deque<std::uint32_t> draws;
        const char* expected;  // null: nothing held
        int drawsUsed;
    } cases[] = {
        {"zeros are skipped", {0, 0, 5}, {}, "c", 0},
        {"negatives are skipped", {-1, 2, -3}, {DrawOf(0.99)}, "b", 0},
        {"no positive weight", {0, -2, 0}, {}, nullptr, 0},
        {"empty input", {}, {}, nullptr, 0},
        // b: 1 / (1+1) = 0.5; a draw equal to the ratio takes the new element.
        {"draw equal to the ratio", {1, 1}, {DrawOf(0.5)}, "b", 1},
        {"draw just above the ratio", {1, 1}, {DrawOf(0.5) + 1}, "a", 1},
        // b: 1/2 kept a? draw 0.75 > 0.5 keeps a; c: 2/4 = 0.5, draw 0.25 takes c.
        {"later elements", {1, 1, 2}, {DrawOf(0.75), DrawOf(0.25)}, "c", 2},
    };
    const char* names[] = {"a", "b", "c"};
    for (const Case& c : cases) {
        std::vector<Named> items;
        for (std::size_t i = 0; i < c.weights.size(); ++i) items.emplace_back(names[i], c.weights[i]);
        ScriptedRandom random(c.draws);
        std::vector<const Named*> pointers;
        for (const Named& item : items) pointers.push_back(&item);
        const Named* picked = picks::PickWeighted(pointers, &random);
        if (c.expected) {
            ASSERT_NE(picked, nullptr) << c.what;
            EXPECT_STREQ(picked->name, c.expected) << c.what;
        } else {
            EXPECT_EQ(picked, nullptr) << c.what;
        }
        EXPECT_EQ(random.used, c.drawsUsed) << c.what;
    }
}

TEST(RandomSelectUtils, ValueItemsAndMapsGiveTheirDefaultWhenNothingIsPositive) {
    std::vector<game::WeightedItemAmountRecord> none{{279, 1, 0}, {3, 5, -1}};
    ScriptedRandom random({});
    const game::WeightedItemAmountRecord picked = picks::PickWeighted(none, &random);
    EXPECT_EQ(picked.ItemId(), 0);
    EXPECT_EQ(picked.Amount(), 0);
    EXPECT_EQ(picks::PickWeighted(std::map<std::string, float>{{"x", 0.f}}, &random), "");
    EXPECT_EQ(picks::PickWeighted(std::map<std::string, float>{{"x", 0.f}, {"y", 3.f}}, &random), "y");
}

TEST(RandomSelectUtils, UniformPicks) {
    ScriptedRandom random({});
    EXPECT_EQ(picks::PickRandom(std::vector<int>{}, random), 0);
    EXPECT_TRUE(picks::PickRandomMany(std::vector<int>{1, 2}, 0, random).empty());
    EXPECT_EQ(picks::PickRandomMany(std::vector<int>{}, 3, random), (std::vector<int>{0, 0, 0}));
    const int used = random.used;
    EXPECT_EQ(picks::PickRandomSequence(std::vector<int>{7}, random), 7);
    EXPECT_EQ(random.used, used);  // one element: no draw
    // The reservoir: the second replaces the first when the draw is at most 1/2.
    ScriptedRandom half({DrawOf(0.5), DrawOf(0.5)});
    EXPECT_EQ(picks::PickRandomSequence(std::vector<int>{1, 2, 3}, half), 2);
}

// Each element's share of 100,000 seeded picks is within one point of its
// weight's share of the total.
TEST(RandomSelectUtils, SeededSharesMatchTheWeights) {
    const std::array<float, 4> weights{1.f, 2.f, 3.f, 4.f};
    std::map<int, float> byIndex;
    std::vector<game::WeightedItem<int>> items;
    for (int i = 0; i < 4; ++i) items.emplace_back(i, weights[i]);
    platform::RandomSource random(20260101);
    constexpr int kPicks = 100'000;
    std::array<int, 4> hits{};
    for (int n = 0; n < kPicks; ++n) ++hits[picks::PickWeighted(items, &random).Item];
    for (int i = 0; i < 4; ++i) {
        const double share = 100.0 * hits[i] / kPicks;
        EXPECT_NEAR(share, 100.0 * weights[i] / 10.0, 1.0) << "element " << i;
    }
    // The process-wide source when none is given.
    platform::ScopedRandomSource scoped(random);
    std::array<int, 4> global{};
    for (int n = 0; n < kPicks; ++n) ++global[picks::PickWeighted(items).Item];
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(100.0 * global[i] / kPicks, 10.0 * weights[i], 1.0) << "element " << i;
}

} // namespace
} // namespace gametest
