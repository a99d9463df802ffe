#pragma once
// The per-frame behaviour of creatures that fight hand to hand: it notices the
// player within its search range (a sneaking player only inside its front
// cone), follows the path its character keeps towards the player, strikes in
// reach with a clear line (or starts a ready special attack), alerts the
// zombies around it when a chase begins, walks back to its start position
// while it has not noticed the player, and calms down when the player dies.

#include <cstdint>
#include <vector>

#include "game/player/CharacterMovementController.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BaseCharacterController;
class SpecialAttack;
class ZombieAlertRegistry;

class MeleeEnemyAI : public CharacterMovementController {
    HF_TYPE_BODY(MeleeEnemyAI)
public:
    static constexpr float kFrontConeDegrees = 45.0f;
    static constexpr float kHomeStopDistance = 0.3f;
    static constexpr float kChaseStopDistance = 0.1f;
    static constexpr float kEyeHeight = 1.25f;

    // Scene fields.
    float SearchMultiplier = 1.0f;
    std::int32_t AttackVariants = 1;
    std::vector<platform::WeakRef<SpecialAttack>> specialAttacks;
    bool ReturnHome = true;
    float SpecialCooldownReset = 10.0f;

    // Set when the creature is hurt: it chases regardless of range and invisibility.
    bool IsAggressive = false;
    float PlayerDistance = 0;
    float SpecialCooldown = 0;
    platform::WeakRef<platform::GameObject> Companion;

    // Raised with every AI that dies (the battle pass counts them).
    static platform::Event<MeleeEnemyAI&>& OnDead();

    bool IsMeleeAI() const override { return true; }
    BaseCharacterController* Character() const { return character_.Get(); }
    bool InFrontCone() const { return inFrontCone_; }
    bool SneakingSeen() const { return sneakingSeen_; }
    bool AttackCompletedFlag() const { return attackCompleted_; }
    bool SpecialRunning() const { return specialRunning_; }

    // Refused when dead or already within stoppingDistance of the position.
    bool MoveTo(platform::Vector3 position, NavMeshMover::MoveCallback moveCallback, float stoppingDistance) override;
    using CharacterMovementController::MoveTo;
    // Walks to the last corner of the character's path to the player.
    virtual bool MoveAlongPathToPlayer(float stoppingDistance);
    virtual void Die();

    // Spots the player once: joins the player's hunters and starts a new fight record.
    void SpotPlayer();
    // Leaves the player's hunters; a creature that had spotted the player ends its fight ("Retriet").
    void Retreat();
    void SetAttacking(bool on);
    bool TrySpecialAttack() const;
    void StartSpecialAttack();

    // Animation events.
    void AttackCompleted();

    void Awake() override;
    void Start() override;
    void Update() override;

    // The attack trigger hashes, in variant order.
    static const std::vector<int>& AttackTriggers();

protected:
    // One decision tick, every frame while the player is there and visible.
    virtual void UpdateBehaviour();
    void ChangeState(CharacterState newState) override;
    // The player's position as this AI reads it.
    bool PlayerInFrontCone(platform::Vector3 playerPosition) const;
    bool LineToPlayerBlocked(platform::Vector3 playerPosition) const;
    bool AnimatorInIdleState() const;
    // The corner the agent's path heads for next (the second, or the only
    // one), which a creature turns to face; false without a path.
    bool NextPathCorner(platform::Vector3& corner) const;
    // The chase sound of the creature, when it has an audio component.
    virtual void OnChaseStarted();
    // The character's map marker goes off with the creature.
    void OnDeadStateEntered();

private:
    void UpdateWhilePlayerDead(platform::Vector3 playerPosition);
    void FacePlayer(platform::Vector3 playerPosition);
    void OnSpecialCompleted();

    platform::WeakRef<BaseCharacterController> character_;
    platform::WeakRef<ZombieAlertRegistry> registry_;
    platform::Quaternion targetRotation_ = platform::Quaternion::Identity();
    bool sneakingSeen_ = false;
    bool inFrontCone_ = false;
    bool specialRunning_ = false;
    bool attackCompleted_ = false;
    std::vector<platform::Connection> specialConnections_;
};
HF_TYPE(MeleeEnemyAI, "Survival.Enemies.MeleeEnemyAI", HF_BASES(CharacterMovementController), .module = "Game")
HF_RECORD_DERIVED(MeleeEnemyAI, CharacterMovementController, SearchMultiplier, AttackVariants, specialAttacks,
                  ReturnHome, SpecialCooldownReset)

} // namespace game
