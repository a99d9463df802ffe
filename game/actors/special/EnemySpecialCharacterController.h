#pragma once
// A creature that heals itself: once its healing starts (the location's
// spawner starts it, or the template from the start) it gains up to 10
// health every 10 s until it dies. With refillBelowThreshold set, a blow that
// leaves it below the threshold sets it back to full health, so it cannot be
// killed while the flag is on. Being hurt does not enrage it.
//
// Its armour is clamped to 0..95 as every creature's is: the location's
// armour bonus can lift the template's armour past 100, and a cut above the
// damage would turn each hit into healing.

#include <cstdint>

#include "game/actors/character/EnemyCharacter.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class EnemySpecialCharacterController : public EnemyCharacter {
    HF_TYPE_BODY(EnemySpecialCharacterController)
public:
    static constexpr float kHealingPeriodSeconds = 10.0f;
    static constexpr std::int32_t kHealingStep = 10;

    // Template fields.
    bool refillBelowThreshold = false;
    std::int32_t threshold = 0;
    // A creature placed on a location rather than spawned heals from its start.
    bool healFromStart = false;

    bool HealingActive() const { return healingActive_; }
    // Starts the healing routine; a creature already healing keeps its one routine.
    void StartHealing();
    void StopHealing() { healingActive_ = false; }
    // One pass of the healing routine: false once the creature is dead (the
    // healing ends for good), else heals up to kHealingStep below full health.
    bool HealOnce();

    std::int32_t TakeDamage(const DamageInfo& damage) override;

protected:
    void Awake() override;
    void OnStarted() override;

private:
    platform::Routine PeriodicityHealing();

    bool healingActive_ = false;
    bool routineRunning_ = false;
};
HF_TYPE(EnemySpecialCharacterController, "Survival.Characters.EnemySpecialCharacterController",
        HF_BASES(EnemyCharacter), .module = "Game")
HF_RECORD_DERIVED(EnemySpecialCharacterController, EnemyCharacter, refillBelowThreshold, threshold, healFromStart)

} // namespace game
