#pragma once
// The least of an enemy the location root and the player's fighting need: a
// character with a movement state that the root's registry can tell alive from
// dead, and health that the player's blows take. The enemies' own
// rules (AI, armour bonus, loot) replace it when they come.

#include <cstdint>

#include "game/player/BaseCharacterController.h"
#include "game/player/CharacterState.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class EnemyCharacter : public BaseCharacterController {
    HF_TYPE_BODY(EnemyCharacter)
public:
    // The enemy's armour; the location's EnemyArmorBonus is added when it starts.
    std::int32_t Armor = 0;

    CharacterState MovementState() const { return state_; }
    void SetMovementState(CharacterState state) { state_ = state; }
    bool IsDead() const override { return state_ == CharacterState::Dead; }
    // Dead, announced, and out of the location's registry.
    void Die() override;
    // Health goes down by the damage sent; at 0 or below the enemy dies (once).
    std::int32_t TakeDamage(const DamageInfo& damage) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    CharacterState state_ = CharacterState::Idle;
};
HF_TYPE(EnemyCharacter, "Survival.Characters.EnemyCharacter", HF_BASES(BaseCharacterController), .module = "Game")
HF_RECORD_DERIVED(EnemyCharacter, BaseCharacterController, Armor)

} // namespace game
