/*
 * Looks the state up by its hash in the controller before playing it, and returns quietly when the
 * animator, its controller or the state is missing.
 */
#include "game/actors/character/CreatureAttackAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"

namespace game {

void CreatureAttackAnimator::PlayState(const char* state) {
    platform::Animator* animator = GetComponent<platform::Animator>();
    if (!animator || !animator->Controller()) return;
    if (animator->Controller()->FindState(platform::Animator::StringToHash(state)) < 0) return;
    animator->Play(state);
}

} // namespace game
