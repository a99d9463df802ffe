/*
 * Drives a wave zombie: Start draws a pace and copies the position of the wave's target, then
 * Update measures the distances to that target and to the player and picks between despawning,
 * chasing and walking on. The trigger callbacks work beside this: they record the touched wall and
 * start or stop the routine that strikes it, while Update reads their flags to set the agent's
 * speed. Death and despawn both end in the WaveUnit's count. The character's Hit, last here,
 * checks the player's distance before it lets the base attack run.
 */
#include "game/actors/spawning/waves/AdditionalControllerZombieWave.h"

#include "game/locations/raiders/WallModelSet.h"
#include "game/actors/spawning/waves/WaveUnit.h"
#include "game/actors/spawning/waves/ZombieWaveControl.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

void AdditionalControllerZombieWave::Start() {
    MeleeEnemyAI::Start();
    if (BaseCharacterController* character = Character()) character->Health = character->MaxHealth;
    if (platform::GameObject* control = platform::GameObject::Find(ZombieWaveControl::kObjectName))
        waveControl_ = control->GetComponent<ZombieWaveControl>();
    // One draw feeds both the agent and the animator, so a zombie that walks at 0.8 also animates
    // at 0.8.
    speed_ = platform::Random::Range(0.7f, 1.1f);
    if (platform::NavMeshAgent* agent = Agent()) agent->speed = speed_;
    if (platform::Animator* animator = GetAnimator()) animator->speed = speed_;
    const ZombieWaveControl* control = waveControl_.Get();
    const platform::Transform* target = control ? control->target.Get() : nullptr;
    // Copied once: a target that moves later is not followed.
    if (target) targetPosition_ = target->Position();
}

bool AdditionalControllerZombieWave::PlayerDead() const {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const PlayerMovementController* movement = player ? player->Movement() : nullptr;
    return movement && movement->State() == CharacterState::Dead;
}

void AdditionalControllerZombieWave::Update() {
    MeleeEnemyAI::Update();
    WaveUnit* unit = GetGameObject().GetComponent<WaveUnit>();
    if (State() == CharacterState::Dead) {
        if (unit) unit->CountOut();
        return;
    }
    if (const BaseCharacterController* character = Character(); character && character->Health < 1)
        ChangeState(CharacterState::Dead);
    targetDistance_ = platform::Vector3::Distance(GetTransform().Position(), targetPosition_);
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    // Without a player the distance is a billion, so the far despawn below can still apply.
    const float playerDistance =
        player ? platform::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position()) : 1e9f;
    // Both flags are read after the health check, so a zombie that has just died already counts as
    // dead; state changes further down do not refresh them.
    const bool attacking = State() == CharacterState::Attacking;
    const bool dead = State() == CharacterState::Dead;
    if (targetDistance_ <= kDespawnDistance ||
        (targetDistance_ <= kFarDespawnDistance && playerDistance > kFarPlayerDistance && !attacking && !dead)) {
        Despawn();
        return;
    }
    const bool playerDead = PlayerDead();
    const bool inRange = player && playerDistance <= searchRange;
    if (inRange && !playerDead) {
        IsAggressive = true;
        MoveAlongPathToPlayer(kChaseStopDistance);
    }
    if (inRange && State() == CharacterState::Idle && !playerDead) GoToTarget();
    if (!attacking && !dead && !inRange) {
        GoToTarget();
        ChangeState(CharacterState::Moving);
    }
    if (playerDead && State() != CharacterState::Dead) GoToTarget();
    // Also covers a wall object that has gone away without a trigger exit.
    if (!touchingWall_ || !wallObject_.Get()) StopWallRoutine();
    if (platform::NavMeshAgent* agent = Agent()) agent->speed = slowedByWall_ ? kWallSpeed : speed_;
}

void AdditionalControllerZombieWave::GoToTarget() {
    IsAggressive = false;
    // A target position practically at the origin is treated as unset: a squared length of 1e-10
    // is a length of 0.00001.
    if (targetPosition_.SqrMagnitude() < 1e-10f) return;
    if (State() == CharacterState::Attacking || State() == CharacterState::Dead) return;
    platform::NavMeshHit hit;
    if (!platform::NavMesh::SamplePosition(targetPosition_, hit, 1.0f, platform::NavMesh::AllAreas)) {
        platform::Log::Info("path invalid", this);
        return;
    }
    MoveTo(hit.position, {}, kHomeStopDistance);
    ChangeState(CharacterState::Moving);
}

void AdditionalControllerZombieWave::Despawn() {
    if (platform::NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    // Destroying the object makes the WaveUnit count out again, which its own guard turns into
    // nothing.
    if (WaveUnit* unit = GetGameObject().GetComponent<WaveUnit>()) unit->CountOut();
    platform::Destroy(GetGameObject());
}

void AdditionalControllerZombieWave::StopWallRoutine() {
    if (wallRoutine_.IsRunning()) StopRoutine(wallRoutine_);
    wallRoutine_ = {};
}

void AdditionalControllerZombieWave::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& touched = other.GetGameObject();
    if (!touched.CompareTag(WallModelSet::kTouchTag)) {
        wall_.Reset();
        StopWallRoutine();
        return;
    }
    touchingWall_ = slowedByWall_ = true;
    wallObject_ = &touched;
    SetAttacking(false);
    // Any earlier routine ends before a new one starts, so touching a second wall does not double
    // the strikes; they go to the wall touched last.
    StopWallRoutine();
    if (State() == CharacterState::Dead) return;
    // The tagged trigger is a child, and the WallModelSet is looked up on its parent. If either is
    // absent, the routine runs but strikes nothing.
    platform::Transform* parent = touched.GetTransform().Parent();
    wall_ = parent ? parent->GetGameObject().GetComponent<WallModelSet>() : nullptr;
    wallRoutine_ = StartRoutine(CollideWithWall());
}

void AdditionalControllerZombieWave::OnTriggerExit(platform::Collider& other) {
    slowedByWall_ = false;
    if (!other.GetGameObject().CompareTag(WallModelSet::kTouchTag)) return;
    touchingWall_ = false;
    SetAttacking(false);
    StopWallRoutine();
}

// The loop has no exit of its own and runs until StopWallRoutine ends it. The wall is looked up
// again on each pass, so one that is gone is skipped. The first strike comes a frame after the
// touch: 4.5 s later four strikes have dealt 28 damage.
platform::Routine AdditionalControllerZombieWave::CollideWithWall() {
    co_await platform::NextFrame();
    for (;;) {
        WallModelSet* wall = wall_.Get();
        if (State() != CharacterState::Dead && wall) {
            SetAttacking(true);
            wall->Strike(kWallDamage);
        }
        co_await platform::WaitSeconds(kWallStrikeSeconds);
    }
}

void InheritorCharController::Hit() {
    const auto* controller = GetGameObject().GetComponent<AdditionalControllerZombieWave>();
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!controller || !player) return;
    const float distance = platform::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position());
    // The limit itself is a miss: with the default of 2, a player at exactly 2 is not hit.
    if (distance >= controller->attackDistance) return;
    EnemyCharacter::Hit();
}

} // namespace game
