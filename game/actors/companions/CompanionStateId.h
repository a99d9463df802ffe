/*
 * Numbers the states of the companion's body; HF_ENUM repeats the names, so a new state goes in
 * both lists.
 */
#pragma once

#include <cstdint>

#include "platform/codec/EnumNames.h"

namespace game {

enum class CompanionStateId : std::int32_t {
    Appear = 0,
    Idle = 1,
    FollowPlayer = 2,
    Dead = 3,
    MoveToEnemy = 4,
    MoveToPoint = 5,
    Attack = 6,
    Attacking = 7,
    Warp = 8,
};
HF_ENUM(CompanionStateId, Appear, Idle, FollowPlayer, Dead, MoveToEnemy, MoveToPoint, Attack, Attacking, Warp)

} // namespace game
