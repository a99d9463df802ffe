/*
 * Pure functions that turn weapon, armour and resistance numbers into whole points of damage; they
 * keep no state, so the order of calls does not matter.
 */
#include "game/player/CombatRules.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/math/Mathf.h"

namespace game::combat {

bool IsRangedType(std::int32_t firstType) { return firstType == 6 || firstType == 8; }

bool InReach(float attackRange, float distance) { return attackRange + kHitTolerance >= distance; }

std::int32_t BlowDamage(std::int32_t damage, float meleeMultiplier, bool ranged, bool sneakAttack,
                        std::int32_t huntingCount) {
    float value = (ranged ? 1.0f : meleeMultiplier) * static_cast<float>(damage);
    if (sneakAttack && huntingCount == 0) value *= 2;
    return platform::Mathf::RoundToInt(value);
}

float ArmourFactor(std::int32_t armour) {
    // The natural logarithm needs a positive argument, hence the branch. One point of armour gives
    // log 0 plus 20, so the factor drops from 1 straight to 0.8.
    const float reduction = armour <= 0 ? 0.0f : 15.0f * std::log(static_cast<float>(armour)) + 20.0f;
    return std::clamp((100.0f - reduction) / 100.0f, 0.2f, 1.0f);
}

bool BypassesArmour(DamageType type) {
    return type == DamageType::EatWater || type == DamageType::Radiation || type == DamageType::ToxicGas;
}

std::int32_t DamageTaken(std::int32_t damage, DamageType type, std::int32_t armour, float resistance) {
    std::int32_t taken =
        BypassesArmour(type) ? damage : platform::Mathf::RoundToInt(ArmourFactor(armour) * static_cast<float>(damage));
    // Works on the rounded result: 25 damage at armour 1 is 20, and a resistance of 0.25 then
    // leaves 15.
    if (resistance > 0) taken = platform::Mathf::RoundToInt((1.0f - resistance) * static_cast<float>(taken));
    return taken;
}

} // namespace game::combat
