/*
 * Each tick lets TrySpecialAttack alone decide between attacking and standing idle.
 */
#include "game/actors/special/SpecialOnlyEnemyAI.h"

namespace game {

void SpecialOnlyEnemyAI::UpdateBehaviour() {
    if (TrySpecialAttack()) {
        ChangeState(CharacterState::Attacking);
        StartSpecialAttack();
    } else {
        ChangeState(CharacterState::Idle);
    }
}

} // namespace game
