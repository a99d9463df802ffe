#pragma once
// One hit between the player and an enemy.

#include <cstdint>

#include "platform/runtime/WeakRef.h"
#include "platform/engine/GameObject.h"

namespace game {

// The kinds of damage; the enemies' issue adds its own.
enum class DamageType { Default = 0 };

struct DamageInfo {
    std::int32_t damage = 0;
    DamageType type = DamageType::Default;
    platform::WeakRef<platform::GameObject> source;
    bool isSneaking = false;
    bool isPlayer = false;
};

} // namespace game
