#pragma once
// The common state of a character's movement, shared by the player and the enemies.

#include "platform/codec/EnumNames.h"

namespace game {

enum class CharacterState { Idle = 0, Moving = 1, Sneaking = 2, Interacting = 3, Attacking = 4, Arriving = 5, Dead = 6 };
HF_ENUM(CharacterState, Idle, Moving, Sneaking, Interacting, Attacking, Arriving, Dead)

} // namespace game
