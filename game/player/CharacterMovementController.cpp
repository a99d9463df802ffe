/*
 * Turns move requests into calls on the NavMeshMover and derives the character's state and
 * velocity from the mover on each Update. Awake must run first, since it finds or adds the mover
 * that the move methods depend on. The agent and the obstacle take turns: Stop swaps the agent for
 * the obstacle, and MoveInDirection swaps them back. Dead is final for the methods here: Update
 * and the move methods return early and leave it in place.
 */
#include "game/player/CharacterMovementController.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"

namespace game {

const int CharacterMovementController::kMovingHash = platform::Animator::StringToHash("Moving");
const int CharacterMovementController::kVelocityZHash = platform::Animator::StringToHash("Velocity Z");
const int CharacterMovementController::kIsDeadHash = platform::Animator::StringToHash("IsDead");
// The hash comes from this exact string, whose spelling differs from the constant's name; it has
// to match the animator's parameter, or Awake skips setting the speed.
const int CharacterMovementController::kMovingSpeedMultiplierHash =
    platform::Animator::StringToHash("MovingSpeedMultiplayer");

void CharacterMovementController::Awake() {
    state_ = CharacterState::Idle;
    agent_ = GetComponent<platform::NavMeshAgent>();
    NavMeshMover* mover = GetComponent<NavMeshMover>();
    // A mover already on the object is reused, so its own setup stays and only the agent and
    // angular speed are set.
    if (!mover) mover = &GetGameObject().AddComponent<NavMeshMover>();
    mover->SetAgent(agent_.Get());
    mover->SetAngularSpeed(angularSpeed);
    mover_ = mover;
    obstacle_ = GetComponent<platform::NavMeshObstacle>();
    // The obstacle starts off because the character begins with its agent in charge; Stop turns it
    // on.
    if (obstacle_) obstacle_->SetEnabled(false);
    animator_ = GetComponent<platform::Animator>();
    if (platform::Animator* animator = animator_.Get()) {
        const auto& parameters = animator->Parameters();
        const bool has = std::any_of(parameters.begin(), parameters.end(), [](const auto& p) {
            return p.nameHash == kMovingSpeedMultiplierHash;
        });
        if (has) animator->SetFloat(kMovingSpeedMultiplierHash, speedMultiplier);
    }
}

void CharacterMovementController::Update() {
    platform::NavMeshAgent* agent = agent_.Get();
    if (!agent || state_ == CharacterState::Dead) return;
    NavMeshMover* mover = mover_.Get();
    if (!agent->isOnNavMesh()) {
        // A stop parks the agent off the mesh as an obstacle: nothing walks
        // then, so a walk that was going on has ended (else the character
        // stays Moving for good and an attack is never started).
        if (state_ == CharacterState::Moving && !(mover && mover->IsMoving())) {
            velocity_ = platform::Vector3();
            ChangeState(CharacterState::Idle);
        }
        return;
    }
    if (mover && mover->IsMoving()) {
        // This is the facing direction times the agent's set speed, not a measured velocity:
        // facing (0,0,1) at speed 3.5 gives (0,0,3.5), even if the character is held up.
        velocity_ = GetTransform().Forward() * agent->speed;
        ChangeState(CharacterState::Moving);
    } else {
        velocity_ = platform::Vector3();
        // Interacting and Attacking are done standing still, so they survive an idle mover. Other
        // states, such as Sneaking or Arriving, fall back to Idle on the next frame.
        if (state_ != CharacterState::Interacting && state_ != CharacterState::Attacking)
            ChangeState(CharacterState::Idle);
    }
}

bool CharacterMovementController::MoveTo(platform::Vector3 position, NavMeshMover::MoveCallback moveCallback,
                                         float stoppingDistance) {
    NavMeshMover* mover = mover_.Get();
    // A refused move drops its callback without calling it, so the caller must act on the false
    // result.
    if (state_ == CharacterState::Dead || !mover) return false;
    const bool started = mover->MoveTo(position, std::move(moveCallback), stoppingDistance);
    // The state is set after the mover has answered, so a move that does not start also ends an
    // attack or interaction by going to Idle.
    ChangeState(started ? CharacterState::Moving : CharacterState::Idle);
    return started;
}

bool CharacterMovementController::MoveTo(NavMeshMover::PositionGetter positionGetter,
                                         NavMeshMover::DistanceGetter stopDistanceGetter,
                                         NavMeshMover::MoveCallback moveCallback) {
    NavMeshMover* mover = mover_.Get();
    if (state_ == CharacterState::Dead || !mover) return false;
    const bool started = mover->MoveTo(std::move(positionGetter), std::move(stopDistanceGetter), std::move(moveCallback));
    ChangeState(started ? CharacterState::Moving : CharacterState::Idle);
    return started;
}

void CharacterMovementController::Stop() {
    // Without an agent nothing moves: a pending move keeps its callback.
    platform::NavMeshAgent* agent = agent_.Get();
    if (!agent) return;
    if (NavMeshMover* mover = mover_.Get()) mover->Stop(MoveResult::Failed);
    // The agent is told to stop only while it is enabled and on the mesh; a second Stop finds it
    // disabled and skips this.
    if (agent->Enabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
    if (platform::NavMeshObstacle* obstacle = obstacle_.Get()) {
        // The agent goes off before the obstacle comes on, so the character is not an obstacle to
        // its own agent. The state is not touched here; Update turns Moving into Idle once the
        // mover has ended.
        agent->SetEnabled(false);
        obstacle->SetEnabled(true);
    }
}

void CharacterMovementController::MoveInDirection(platform::Vector3 movementVector) {
    if (state_ == CharacterState::Dead) return;
    // Undoes the swap made by Stop, in the reverse order, before the mover needs the agent.
    if (platform::NavMeshObstacle* obstacle = obstacle_.Get()) obstacle->SetEnabled(false);
    if (platform::NavMeshAgent* agent = agent_.Get()) agent->SetEnabled(true);
    if (NavMeshMover* mover = mover_.Get()) mover->MoveInDirection(movementVector);
    ChangeState(CharacterState::Moving);
}

void CharacterMovementController::SetAngularSpeed(float value) {
    // The value is kept as well as passed on, so a call before Awake still takes effect when Awake
    // hands it to the mover.
    angularSpeed = value;
    if (NavMeshMover* mover = mover_.Get()) mover->SetAngularSpeed(value);
}

void CharacterMovementController::AnimatorFloat(int hash, float value) const {
    if (platform::Animator* animator = animator_.Get()) animator->SetFloat(hash, value);
}

void CharacterMovementController::AnimatorBool(int hash, bool value) const {
    if (platform::Animator* animator = animator_.Get()) animator->SetBool(hash, value);
}

} // namespace game
