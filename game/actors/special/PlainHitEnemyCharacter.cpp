/*
 * Turns an attack animation's hit moment into damage on the player. Hit checks that both sides
 * still live, measures the distance, strikes, and reports the defeat if the blow was fatal.
 * DamageAttempted and DamageDealt add up from blow to blow and travel with that closing signal.
 */
#include "game/actors/special/PlainHitEnemyCharacter.h"

#include "game/actors/special/OwnDraws.h"

#include "framework/events/EventManager.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void PlainHitEnemyCharacter::Awake() {
    const OwnDraws own(GetGameObject().Name());
    EnemyCharacter::Awake();
}

namespace {
// A player without a movement controller counts as alive.
bool Dead(const PlayerMainCharacterController& player) {
    const CharacterMovementController* movement = player.Movement();
    return movement && movement->State() == CharacterState::Dead;
}
} // namespace

void PlainHitEnemyCharacter::Hit() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    const MeleeEnemyAI* ai = AI();
    if (!player || Dead(*player) || !ai || ai->State() == CharacterState::Dead || HasDied()) return;
    const float distance = platform::Vector3::Distance(GetTransform().Position(), player->GetTransform().Position());
    // A player at exactly the attack range is still hit. A miss returns before the sound and the
    // totals, so it leaves no trace in either.
    if (distance > ai->attackRange) return;
    PlayAttackSound();
    DamageAttempted += Damage;
    DamageInfo hit;
    hit.damage = Damage;
    hit.type = DamageType::Hit;
    hit.source = EnemyId;
    // The attempted total grows by the full Damage, this one by what the player reports back, so
    // the two can differ.
    DamageDealt += player->TakeDamage(hit);
    // The check at the top ruled out a dead player, so a death seen here came with this blow and
    // the defeat is published once for it.
    if (Dead(*player))
        if (framework::EventManager* bus = PlayerBus())
            bus->Publish(BattleEndedSignal(EnemyId, BattleEndedSignal::kDefeat, DamageAttempted, DamageDealt));
}

} // namespace game
