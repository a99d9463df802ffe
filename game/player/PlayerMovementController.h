#pragma once
// Moves the player's character under the movement stick: the stick vector
// becomes a direction relative to the camera, walked on the navigation mesh; it
// keeps the character's state, faces the attack target or the object being
// used, picks the attack animation by the pair of weapon animation types,
// toggles sneaking and receives the animation events that end an attack.
//
// Scene fields: "sneakSpeed" (0.5), "moveAcceleration" (1), "_inputActionReference"
// (the "MoveDirection" action), plus the movement base's speeds.

#include <cstdint>
#include <map>
#include <vector>

#include "game/player/CharacterMovementController.h"
#include "game/player/WeaponAnimationTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/input/InputActionReference.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputAction.h"

namespace game {

class PlayerMainCharacterController;

class PlayerMovementController : public CharacterMovementController {
    HF_TYPE_BODY(PlayerMovementController)
public:
    ~PlayerMovementController() override;

    static PlayerMovementController* Instance() { return instance_.Get(); }
    static PlayerMainCharacterController* Character();

    float sneakSpeed = 0.5f;
    float moveAcceleration = 1.0f;
    platform::InputActionReference _inputActionReference;

    bool IsStickActive() const { return stickActive_; }
    bool IsSneaking() const { return sneaking_; }
    bool IsAimed() const { return aimed_; }
    bool CanRelease() const { return canRelease_; }
    void SetCanRelease(bool value) { canRelease_ = value; }
    // Resets every attack trigger of the animator.
    void ResetAttackTriggers() const;
    float CurrentMaxSpeed() const { return currentMaxSpeed_; }
    float SpeedFactor() const { return speedFactor_; }
    WeaponAnimationTypes WeaponTypes() const { return weaponTypes_; }
    platform::Vector3 Forward() const { return forward_; }

    bool IsDead() const { return State() == CharacterState::Dead; }
    void SetDead(bool value) { ChangeState(value ? CharacterState::Dead : CharacterState::Idle); }
    void SetIdle() { ChangeState(CharacterState::Idle); }

    void ToggleSneak();
    void UpdateSpeed();
    void SetWeaponTypes(std::int32_t firstType, std::int32_t secondType, bool force);
    void StartAttack(platform::GameObject* target, bool ignoreState);
    void Interact(platform::GameObject* target, int interactionAnimationHash, bool shouldLock,
                  platform::Transform* lookAt);

    bool MoveTo(platform::Vector3 position, NavMeshMover::MoveCallback moveCallback, float stoppingDistance) override;
    bool MoveTo(NavMeshMover::PositionGetter positionGetter, NavMeshMover::DistanceGetter stopDistanceGetter,
                NavMeshMover::MoveCallback moveCallback) override;

    // The triggers one attack picks from for a pair; null for a pair without a set.
    const std::vector<int>* AttackTriggers(WeaponAnimationTypes types) const;
    // The stick action, when a test or a scene gives one directly.
    void SetMoveAction(platform::InputAction* action);

    // Animation events.
    void AttackCompleted();
    void Aimed() { aimed_ = true; }
    void Unaimed() { aimed_ = false; }
    void ActivateTrail() {}
    void DeactivateTrail() {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterMessages();

protected:
    void ChangeState(CharacterState newState) override;

private:
    void UserControls();
    float StickSpeed() const;
    void SetAgentSpeed(float value) const;
    platform::InputAction* MoveAction() const;

    static platform::WeakRef<PlayerMovementController> instance_;

    bool stickActive_ = false;
    WeaponAnimationTypes weaponTypes_;
    bool sneaking_ = false;
    std::map<WeaponAnimationTypes, std::vector<int>> attackTriggerSets_;
    float currentMaxSpeed_ = 0;
    bool pendingIdleSwitch_ = false;
    platform::Quaternion attackRotation_, interactionRotation_;
    platform::WeakRef<platform::GameObject> attackTarget_;
    platform::WeakRef<CharacterMovementController> attackTargetMovement_;
    platform::Vector3 forward_;
    float speedFactor_ = 0;
    bool stickDriven_ = false;
    float acceleration_ = 0;
    float accelerationTarget_ = 0;
    bool allowInstantSwitch_ = true;
    platform::WeakRef<platform::GameObject> interactionTarget_;
    platform::WeakRef<platform::Transform> interactionLookAt_;
    bool canRelease_ = true;
    bool aimed_ = false;
    platform::WeakRef<platform::InputAction> moveAction_;
    bool moveActionGiven_ = false;
};
HF_TYPE(PlayerMovementController, "Survival.Movement.PlayerMovementController",
        HF_BASES(CharacterMovementController), .module = "Game")
HF_RECORD_DERIVED(PlayerMovementController, CharacterMovementController, sneakSpeed, moveAcceleration,
                  _inputActionReference)

} // namespace game
