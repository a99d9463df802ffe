#pragma once
// A creature whose blow reaches as far as its AI's attack range and carries
// no radiation: on its attack animation's "Hit" it strikes the player in
// range with its damage, and ends the fight in defeat when the player falls.

#include "game/actors/character/EnemyCharacter.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PlainHitEnemyCharacter : public EnemyCharacter {
    HF_TYPE_BODY(PlainHitEnemyCharacter)
public:
    void Hit() override;

protected:
    void Awake() override;
};
HF_TYPE(PlainHitEnemyCharacter, "Survival.Characters.PlainHitEnemyCharacter", HF_BASES(EnemyCharacter),
        .module = "Game")

HF_RECORD_DERIVED(PlainHitEnemyCharacter, EnemyCharacter)
} // namespace game
