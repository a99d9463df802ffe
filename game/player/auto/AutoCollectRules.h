#pragma once
// What auto collect does in one step, from what the character sees: an enemy
// that hunts the player and is close (nearer than 7.5, or within the attack
// range, and below 12) is fought before the object beside it; an enemy alone
// is fought; an object alone is used; with neither the run is over. Nothing is
// used while aiming.

#include <cstdint>

namespace game {

enum class AutoAction { Attack, Interact, Wait, Finish };

struct AutoSituation {
    bool hasEnemy = false;
    bool hasObject = false;
    std::int32_t huntingCount = 0;
    float enemyDistance = 0;
    float attackRange = 1.5f;
    bool aiming = false;
};

inline constexpr float kAutoFightDistance = 7.5f;
inline constexpr float kAutoFightLimit = 12.0f;

inline AutoAction ChooseAutoAction(const AutoSituation& s) {
    if (s.hasEnemy && s.hasObject) {
        const bool close = s.enemyDistance < kAutoFightDistance || s.enemyDistance < s.attackRange;
        if (s.huntingCount > 0 && close && s.enemyDistance < kAutoFightLimit) return AutoAction::Attack;
        return s.aiming ? AutoAction::Wait : AutoAction::Interact;
    }
    if (s.hasEnemy) return AutoAction::Attack;
    if (s.hasObject) return s.aiming ? AutoAction::Wait : AutoAction::Interact;
    return AutoAction::Finish;
}

} // namespace game
