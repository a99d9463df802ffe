#pragma once
// What a human bot does each frame: it chases the player along its path,
// strikes or shoots when the player is within its weapon's range with a clear
// line (the attack animations the player's own weapon kind uses), and walks
// back to its start point once the player has died. Unlike the creatures it
// does not join the zombie alerts and needs no noticing range: a bot on the
// location hunts the player from the first frame the player is about.

#include <cstdint>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class HumanBot;

class HumanBotAI : public MeleeEnemyAI {
    HF_TYPE_BODY(HumanBotAI)
public:
    static constexpr float kChaseStop = 0.3f;
    static constexpr float kReturnStop = 0.3f;

    float TurnSpeed = 10.0f;

    HumanBot* Bot() const { return bot_.Get(); }
    std::int32_t WeaponKind() const { return weaponKind_; }
    std::int32_t RightWeaponKind() const { return rightWeaponKind_; }
    bool IsAttacking() const { return attacking_; }
    bool IsAimed() const { return aimed_; }
    void SetWeaponKinds(std::int32_t kind, std::int32_t rightKind) {
        weaponKind_ = kind;
        rightWeaponKind_ = rightKind;
    }

    bool MoveTo(platform::Vector3 position, NavMeshMover::MoveCallback moveCallback, float stoppingDistance) override;
    using MeleeEnemyAI::MoveTo;
    bool MoveAlongPathToPlayer(float stoppingDistance) override;
    void Die() override;
    virtual void Attack();
    void OnReturnFinished(MoveResult result);

    // Animation events.
    void Aim();
    void Relax();
    void AttackCompleted();

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    void UpdateBehaviour() override;
    void ChangeState(CharacterState newState) override;
    // The weapon's reach from the bot (its HumanBot's, else the AI's own).
    float Range() const;
    void Face(bool towardsPlayer);
    void LookAt(platform::Vector3 position, bool level);
    void SetAttackingFlag(bool on);

private:
    platform::WeakRef<HumanBot> bot_;
    platform::Quaternion target_ = platform::Quaternion::Identity();
    std::int32_t weaponKind_ = -1;
    std::int32_t rightWeaponKind_ = 0;
    bool attacking_ = false;
    bool aimed_ = false;
};
HF_TYPE(HumanBotAI, "Survival.Bots.HumanBotAI", HF_BASES(MeleeEnemyAI), .module = "Game")
HF_RECORD_DERIVED(HumanBotAI, MeleeEnemyAI, TurnSpeed)

} // namespace game
