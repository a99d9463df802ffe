#pragma once
// One hit between the player and an enemy, or from the world (gas, radiation,
// tainted water, a harmful item): how much, of which kind, from what, and
// whether the player struck it (from sneaking or not).

#include <cstdint>
#include <string>

#include "platform/codec/EnumNames.h"

namespace game {

enum class DamageType : std::int32_t {
    Hit = 0,
    Shoot = 1,
    EatWater = 2,
    Radiation = 3,
    ToxicGas = 4,
    LaserHit = 5,
    SporeHit = 6,
    CompanionHit = 7,
    None = 8,
};
HF_ENUM(DamageType, Hit, Shoot, EatWater, Radiation, ToxicGas, LaserHit, SporeHit, CompanionHit, None)

struct DamageInfo {
    std::int32_t damage = 0;
    DamageType type = DamageType::None;
    std::string source;
    bool isSneaking = false;
    bool isPlayer = false;
};

} // namespace game
