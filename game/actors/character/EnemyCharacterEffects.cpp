// The creature's wounds and sounds, through the components that show and play
// them; each is skipped when the creature has none.

#include "game/actors/character/EnemyCharacter.h"

#include "game/actors/effects/Dismemberment.h"
#include "game/actors/effects/EnemyAudioController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game {

// Draws on the running hit total, so 30 taken of a maximum of 100 goes out as 30 and 100, whatever
// Health is now.
void EnemyCharacter::ShowWounds(bool bleeding) {
    if (Dismemberment* wounds = GetComponent<Dismemberment>())
        wounds->ShowWounds(static_cast<float>(TakenDamageFromHit), static_cast<float>(MaxHealth), bleeding, false);
}

// The fixed 0 of 1 keeps the creature's own damage record out of this call; the last flag is what
// sets it apart from ShowWounds.
void EnemyCharacter::ShowDeathWounds() {
    if (Dismemberment* wounds = GetComponent<Dismemberment>()) wounds->ShowWounds(0, 1, false, true);
}

// Recorded wounds come first, without bleeding, then the death display, the order in which a
// killing hit shows them.
void EnemyCharacter::ShowFinalWounds() {
    ShowWounds(false);
    ShowDeathWounds();
}

void EnemyCharacter::PlayHurtSound() {
    if (EnemyAudioController* audio = GetComponent<EnemyAudioController>()) audio->PlayHurtSound();
}

void EnemyCharacter::PlayAttackSound() {
    if (EnemyAudioController* audio = GetComponent<EnemyAudioController>()) audio->PlayAttackSound();
}

void EnemyCharacter::PlayDeathSound() {
    if (EnemyAudioController* audio = GetComponent<EnemyAudioController>()) audio->PlayDeathSound();
}

void EnemyCharacter::DestroyAudio() {
    if (EnemyAudioController* audio = GetComponent<EnemyAudioController>()) platform::Destroy(*audio);
}

} // namespace game
