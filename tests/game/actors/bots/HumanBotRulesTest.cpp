// The human bot's own numbers: damage through its armour, its health at a
// reset, the weapon kinds its animation reads, the outfit draw and the wear of
// what it wears.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/actors/bots/HumanBot.h"
#include "platform/engine/math/Mathf.h"
#include "platform/runtime/Random.h"

namespace {

using game::BotEquipmentOption;
using game::HumanBot;

TEST(HumanBotRules, ArmourTakesALogarithmicShareOffEveryHit) {
    struct Case {
        std::int32_t armour;
        float factor;
        std::int32_t damage, taken;
    };
    const Case cases[] = {
        {0, 1.0f, 37, 37},    // no armour: the hit as it came
        {1, 1.0f, 37, 37},    // 1.094 before the cap
        {10, 0.598f, 20, 12}, // 11.96
        {30, 0.362f, 20, 7},  // 7.24
        {50, 0.252f, 40, 10}, // 10.08
        {64, 0.2f, 40, 8},    // the floor from 64 on
        {500, 0.2f, 40, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armour);
        EXPECT_NEAR(HumanBot::ArmourFactor(c.armour), c.factor, 0.001f);
        EXPECT_EQ(HumanBot::DamageThroughArmour(c.armour, c.damage), c.taken);
    }
    // What the factor leaves is rounded half to even.
    EXPECT_EQ(platform::Mathf::RoundToInt(7.5f), 8);
    EXPECT_EQ(platform::Mathf::RoundToInt(6.5f), 6);
    EXPECT_EQ(HumanBot::DamageThroughArmour(-3, 10), 10) << "a negative armour counts as none";
}

TEST(HumanBotRules, WeaponKindsComeFromTheAnimationText) {
    struct Case {
        const char* text;
        std::int32_t kind, right;
    };
    for (const Case c : {Case{"5", 5, 0}, Case{"5-3", 5, 3}, Case{"6", 6, 0}, Case{"a-b-c", -1, 0},
                         Case{"1-2-3", -1, 0}, Case{"", -1, 0}, Case{"x", -1, 0}, Case{"7-", 7, 0}}) {
        SCOPED_TRACE(c.text);
        const auto [kind, right] = HumanBot::WeaponKinds(c.text);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(right, c.right);
    }
}

BotEquipmentOption Option(std::uint32_t item, float chance, std::int32_t percent = 50, std::int32_t spread = 20) {
    BotEquipmentOption option;
    option.itemId = item;
    option.Chance = chance;
    option.durabilityPercent = percent;
    option.durabilitySpread = spread;
    return option;
}

TEST(HumanBotRules, TheOutfitDrawKeepsSavedChoicesAndOnlyOptionsThatPassTheirChance) {
    platform::Random::InitState(1234);
    // A saved index skips the draw, even onto an option that would never pass.
    std::vector<BotEquipmentOption> saved{Option(1, 100), Option(2, 0)};
    std::int32_t index = 1;
    EXPECT_EQ(HumanBot::ChooseOption(saved, index)->itemId, 2u);

    // Two options at 100: each about half the time; one at 0 never.
    int first = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        std::vector<BotEquipmentOption> list{Option(1, 100), Option(2, 0), Option(3, 100)};
        std::int32_t drawn = -1;
        const BotEquipmentOption* chosen = HumanBot::ChooseOption(list, drawn);
        ASSERT_NE(chosen, nullptr);
        ASSERT_NE(chosen->itemId, 2u);
        EXPECT_EQ(drawn, chosen->index) << "the drawn index is stored";
        first += chosen->itemId == 1;
    }
    EXPECT_NEAR(first, draws / 2, draws / 20);

    // Nothing passes: no option (the bot leaves the slot empty); an empty list too.
    std::vector<BotEquipmentOption> none{Option(1, -1), Option(2, -5)};
    std::int32_t unset = -1;
    EXPECT_EQ(HumanBot::ChooseOption(none, unset), nullptr);
    EXPECT_EQ(unset, -1);
    std::vector<BotEquipmentOption> empty;
    EXPECT_EQ(HumanBot::ChooseOption(empty, unset), nullptr);
}

TEST(HumanBotRules, WearIsThePercentLeftWithItsSpreadAndNeverBelowNew) {
    platform::Random::InitState(99);
    struct Case {
        std::int32_t percent, spread, max, low, high;
    };
    const Case cases[] = {
        {50, 20, 60, 10, 49},    // base 30, spread [-20, 20)
        {50, 0, 61, 30, 30},     // 30.5 rounds to 30
        {100, 20, 90, 0, 19},    // a new item cannot wear below 0
        {0, 10, 120, 110, 129},  // may go past the maximum: the item comes broken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% of " << c.max);
        std::set<std::int32_t> seen;
        for (int i = 0; i < 400; ++i) seen.insert(HumanBot::WearFor(Option(1, 100, c.percent, c.spread), c.max));
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
    }
}

} // namespace
