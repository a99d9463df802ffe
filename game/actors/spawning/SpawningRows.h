#pragma once
// The balance rows of enemy tiers: which tier a player level gives
// (TierConfig) and a mob kind's stats at one tier (MobBalance, table
// "MobConfig"; the row of a kind at tier t has id base + 100 × (t − 1)).

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct TierConfig {
    TierConfig() = default;
    TierConfig(std::int32_t tier, std::int32_t minLevel) : MinLevel(minLevel), Tier(tier) {}
    std::int32_t MinLevel = 0;
    std::int32_t Tier = 0;
};
HF_RECORD(TierConfig, MinLevel, Tier)
HF_TYPE(TierConfig, "game.TierConfig", HF_NO_BASES)

struct MobBalance {
    std::int32_t Id = 0;
    std::int32_t Health = 0;
    std::int32_t Armor = 0;
    std::int32_t Exp = 0;
    std::int32_t Damage = 0;
    float AttackSpeed = 0.0f;
};
HF_RECORD(MobBalance, Id, Health, Armor, Exp, Damage, AttackSpeed)
HF_TYPE(MobBalance, "game.MobConfig", HF_NO_BASES)

// The row id of a mob kind at a tier.
constexpr std::int32_t MobRowId(std::int32_t baseId, std::int32_t tier) { return baseId + tier * 100 - 100; }

} // namespace game
