#include "game/actors/spawning/MobBalanceApplier.h"

#include "platform/engine/GameObject.h"

namespace game {

void MobBalanceApplier::Apply(const MobBalance* row) {
    balance_.reset();
    if (!row) return;
    balance_ = *row;
    BaseCharacterController* character = Character.Get();
    if (!character) {
        character = GetGameObject().GetComponent<BaseCharacterController>();
        Character = character;
    }
    if (!character) return;
    character->MaxHealth = row->Health;
    character->Armor = row->Armor;
    character->Experience = row->Exp;
    character->Damage = row->Damage;
    character->AttackSpeed = row->AttackSpeed;
}

} // namespace game
