#pragma once
// The movement base of the player and of the enemies: it owns the navigation
// mesh agent, the optional obstacle, the animator and the NavMeshMover it adds
// to its object, the speeds and the state, and keeps the state in step with the
// mover every frame.

#include <functional>

#include "game/player/CharacterState.h"
#include "game/player/NavMeshMover.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/animation/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"

namespace game {

class CharacterMovementController : public platform::Behaviour {
    HF_TYPE_BODY(CharacterMovementController)
public:
    // Scene fields.
    float walkingSpeed = 3.5f;
    float speedMultiplier = 1.0f;
    float angularSpeed = 10.0f;
    float attackRange = 1.25f;
    // Detection range of the melee AI, and a range one scripted AI reads.
    float searchRange = 8.0f;
    float specialRange = 5.0f;

    CharacterState State() const { return state_; }
    bool IsSpotting() const { return spotting_; }
    void SetSpotting(bool value) { spotting_ = value; }
    platform::Vector3 CurrentVelocity() const { return velocity_; }
    // The distance routine of the character asks this: melee AIs keep the path
    // to the player fresh every frame once they spotted it.
    virtual bool IsMeleeAI() const { return false; }

    platform::NavMeshAgent* Agent() const { return agent_.Get(); }
    platform::NavMeshObstacle* Obstacle() const { return obstacle_.Get(); }
    platform::Animator* GetAnimator() const { return animator_.Get(); }
    NavMeshMover* Mover() const { return mover_.Get(); }

    // Refused (false) when dead; else starts the mover's path move and the
    // state follows its answer (Moving when it started, Idle when it ended).
    virtual bool MoveTo(platform::Vector3 position, NavMeshMover::MoveCallback moveCallback, float stoppingDistance);
    virtual bool MoveTo(NavMeshMover::PositionGetter positionGetter, NavMeshMover::DistanceGetter stopDistanceGetter,
                        NavMeshMover::MoveCallback moveCallback);
    // Ends the mover's move (Failed) and stands still; with an obstacle the
    // agent gives way to it.
    virtual void Stop();
    // Nothing when dead; otherwise walks along the vector.
    void MoveInDirection(platform::Vector3 movementVector);
    void SetAngularSpeed(float value);

    void Awake() override;
    void Update() override;

protected:
    // The state-change hook: the base only stores the state.
    virtual void ChangeState(CharacterState newState) { state_ = newState; }
    void StoreState(CharacterState newState) { state_ = newState; }
    // Sets the animator value when there is an animator.
    void AnimatorFloat(int hash, float value) const;
    void AnimatorBool(int hash, bool value) const;

    static const int kMovingHash;
    static const int kVelocityZHash;
    static const int kIsDeadHash;
    static const int kMovingSpeedMultiplierHash;

private:
    CharacterState state_ = CharacterState::Idle;
    bool spotting_ = false;
    platform::Vector3 velocity_;
    platform::WeakRef<platform::NavMeshAgent> agent_;
    platform::WeakRef<platform::NavMeshObstacle> obstacle_;
    platform::WeakRef<platform::Animator> animator_;
    platform::WeakRef<NavMeshMover> mover_;
};
HF_TYPE(CharacterMovementController, "Survival.Movement.CharacterMovementController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(CharacterMovementController, walkingSpeed, speedMultiplier, angularSpeed, attackRange, searchRange,
          specialRange)

} // namespace game
