#include "game/actors/ai/SpecialAttack.h"

#include "game/actors/character/EnemyCharacter.h"
#include "platform/engine/Time.h"

namespace game {

void SpecialAttack::Awake() { enemy_ = GetComponent<EnemyCharacter>(); }

void SpecialAttack::Update() { sinceCompletion_ += platform::Time::deltaTime(); }

void SpecialAttack::SpecialCompleted() {
    OnSpecialAttackCompleted();
    sinceCompletion_ = 0;
}

} // namespace game
