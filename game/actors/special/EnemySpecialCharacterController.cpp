/*
 * Runs a creature's periodic healing beside its own damage handling. StartHealing sets a flag and
 * launches a coroutine, which waits, calls HealOnce and repeats until the flag is cleared or the
 * creature is dead. TakeDamage changes the same Health between passes.
 */
#include "game/actors/special/EnemySpecialCharacterController.h"

#include "game/actors/special/OwnDraws.h"

#include <algorithm>
#include <string>

#include "game/player/hud/FloatingTextController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"

namespace game {

void EnemySpecialCharacterController::Awake() {
    const OwnDraws own(GetGameObject().Name());
    EnemyCharacter::Awake();
}

void EnemySpecialCharacterController::OnStarted() {
    EnemyCharacter::OnStarted();
    if (healFromStart) StartHealing();
}

void EnemySpecialCharacterController::StartHealing() {
    healingActive_ = true;
    // After a stop and a restart within one wait, the old routine is still running and simply
    // carries on.
    if (!routineRunning_) StartRoutine(PeriodicityHealing());
}

bool EnemySpecialCharacterController::HealOnce() {
    if (Health < 1 || HasDied()) {
        healingActive_ = false;
        return false;
    }
    if (Health < MaxHealth) {
        // At 95 of 100 this gives 5, at 60 it gives 10.
        const std::int32_t amount = std::min(MaxHealth - Health, kHealingStep);
        Health += amount;
        FloatingTextController::Show("+ " + std::to_string(amount), GetTransform(), false, false);
    }
    return true;
}

platform::Routine EnemySpecialCharacterController::PeriodicityHealing() {
    // The creature can be destroyed while the routine is suspended, so this is checked before
    // members are touched again.
    const platform::WeakRef<EnemySpecialCharacterController> self(this);
    routineRunning_ = true;
    co_await platform::NextFrame();
    while (self.Get() && healingActive_) {
        co_await platform::WaitSeconds(kHealingPeriodSeconds);
        if (!self.Get()) co_return;
        // A stop during the wait ends the healing before this pass.
        if (!healingActive_ || !HealOnce()) break;
    }
    if (self.Get()) routineRunning_ = false;
}

std::int32_t EnemySpecialCharacterController::TakeDamage(const DamageInfo& damage) {
    if (HasDied() || IsRestoredCorpse()) return 0;
    if (platform::ParticleSystem* blood = BloodEffect()) blood->Play();
    const std::int32_t taken = DamageThroughArmour(Armor, damage.damage);
    Health -= taken;
    // Comes before the death check: with a threshold of 20, a blow from 30 down to 5 refills the
    // creature and it only plays its hurt sound.
    if (refillBelowThreshold && Health < threshold) Health = MaxHealth;
    if (damage.type == DamageType::Hit && WeaponLeavesWounds()) {
        TakenDamageFromHit += taken;
        ShowWounds(true);
    }
    if (Health < 1) {
        Die();
        ShowDeathWounds();
    } else {
        PlayHurtSound();
    }
    FloatingTextController::Show("-" + std::to_string(taken), GetTransform(), false, false);
    return taken;
}

} // namespace game
