#include "game/player/BaseCharacterController.h"

#include "game/player/CharacterMovementController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {

void BaseCharacterController::Awake() {
    movement_ = GetComponent<CharacterMovementController>();
    agent_ = GetComponent<platform::NavMeshAgent>();
    animator_ = GetComponent<platform::Animator>();
}

bool BaseCharacterController::IsDead() const {
    const CharacterMovementController* movement = movement_.Get();
    return movement ? movement->State() == CharacterState::Dead : Health <= 0;
}

float BaseCharacterController::DistanceToPlayer() const {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player || player == this) return 0;
    return platform::Vector3::Distance(player->GetTransform().Position(), GetTransform().Position());
}

std::int32_t BaseCharacterController::TakeDamage(const DamageInfo& damage) {
    Health -= damage.damage;
    return damage.damage;
}

} // namespace game
