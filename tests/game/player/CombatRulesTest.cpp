// The arithmetic of a fight: reach, the damage of a blow, armour and resistance.

#include <gtest/gtest.h>

#include "game/player/CombatRules.h"

namespace playertest {
namespace {

using namespace game::combat;
using game::DamageType;

// The tenth is a fixed distance, not a share of the range: 1.5 reaches 1.6, the limit included,
// while ten percent would reach 1.65 and let 1.61 through.
TEST(CombatRulesTest, ABlowReachesUpToATenthBeyondTheRange) {
    EXPECT_TRUE(InReach(1.5f, 1.6f));
    EXPECT_FALSE(InReach(1.5f, 1.61f));
    EXPECT_TRUE(InReach(1.5f, 0.0f));
}

TEST(CombatRulesTest, BlowDamageRoundsHalfToEvenAfterTheBonusAndTheSneakDoubling) {
    struct Case {
        const char* name;
        std::int32_t damage;
        float multiplier;
        bool ranged, sneak;
        std::int32_t spotters, dealt;
    };
    // Exact halves go to the even neighbour, so 7.5 gives 8 but 4.5 gives 4. Rounding comes last:
    // 3 * 1.5 * 2 is 9, whereas rounding 4.5 before doubling would give 8. One spotter is enough
    // to cancel the doubling.
    const Case cases[] = {
        {"5 with bonus 50: 7.5", 5, 1.5f, false, false, 0, 8},
        {"3 with bonus 50: 4.5", 3, 1.5f, false, false, 0, 4},
        {"3 with bonus 50 from sneaking: 9", 3, 1.5f, false, true, 0, 9},
        {"sneaking while spotted: no doubling", 3, 1.5f, false, true, 1, 4},
        {"a ranged weapon takes no melee bonus", 5, 1.5f, true, false, 0, 5},
        {"no bonus", 6, 1.0f, false, false, 0, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlowDamage(c.damage, c.multiplier, c.ranged, c.sneak, c.spotters), c.dealt) << c.name;
}

TEST(CombatRulesTest, ArmourAndResistance) {
    struct FactorCase {
        std::int32_t armour;
        float factor;
    };
    // The factor is the share of damage let through. It falls more slowly as armour grows and
    // stops at 0.2, which 54 has not quite reached and 55 and 100 share.
    for (const FactorCase c : {FactorCase{0, 1}, FactorCase{1, 0.8f}, FactorCase{2, 0.696f}, FactorCase{5, 0.559f},
                               FactorCase{10, 0.455f}, FactorCase{20, 0.351f}, FactorCase{50, 0.213f},
                               FactorCase{54, 0.202f}, FactorCase{55, 0.2f}, FactorCase{100, 0.2f}})
        EXPECT_NEAR(ArmourFactor(c.armour), c.factor, 0.001f) << "armour " << c.armour;

    struct Case {
        const char* name;
        std::int32_t damage;
        DamageType type;
        std::int32_t armour;
        float resistance;
        std::int32_t taken;
    };
    // Armour 10 lets 20 * 0.455 through, about 9.1, so 9 is taken. Halves round to even here too:
    // 2.5 gives 2 and 3.5 gives 4. Gas at 20 with resistance 0.5 gives 10, where armour 100 would
    // have cut it to 2.
    const Case cases[] = {
        {"armour 10, 20: 9.09", 20, DamageType::Hit, 10, 0, 9},
        {"armour 55, 20", 20, DamageType::Hit, 55, 0, 4},
        {"armour 100, 20", 20, DamageType::Shoot, 100, 0, 4},
        {"no armour", 20, DamageType::Hit, 0, 0, 20},
        {"resistance 0.5 on 5: 2.5", 5, DamageType::Hit, 0, 0.5f, 2},
        {"resistance 0.5 on 7: 3.5", 7, DamageType::Hit, 0, 0.5f, 4},
        {"radiation skips armour", 20, DamageType::Radiation, 100, 0, 20},
        {"tainted water skips armour", 20, DamageType::EatWater, 100, 0, 20},
        {"gas skips armour, not resistance", 20, DamageType::ToxicGas, 100, 0.5f, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(DamageTaken(c.damage, c.type, c.armour, c.resistance), c.taken) << c.name;
}

} // namespace
} // namespace playertest
