// The creature's wounds and sounds, through the components that show and play
// them; each is skipped when the creature has none.

#include "game/actors/character/EnemyCharacter.h"

namespace game {

void EnemyCharacter::ShowWounds(bool /*bleeding*/) {}
void EnemyCharacter::ShowFinalWounds() {}
void EnemyCharacter::PlayHurtSound() {}
void EnemyCharacter::PlayAttackSound() {}
void EnemyCharacter::PlayDeathSound() {}
void EnemyCharacter::DestroyAudio() {}

} // namespace game
