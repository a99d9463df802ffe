#pragma once
// The blow the actor tests strike with: the player's, from a source named "Test".

#include <cstdint>

#include "game/items/DamageInfo.h"

namespace actortest {

inline game::DamageInfo PlayerBlow(std::int32_t damage, game::DamageType type = game::DamageType::Hit) {
    game::DamageInfo blow;
    blow.damage = damage;
    blow.type = type;
    blow.source = "Test";
    blow.isPlayer = true;
    return blow;
}

} // namespace actortest
