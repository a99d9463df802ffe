#pragma once
// A creature that fights hand to hand (zombies, dogs and their kin): it takes
// damage through its armour, bleeds and shows its wounds, strikes the player
// (with radiation) on its attack animation's "Hit", and dies once: experience,
// the fight result, the kill and cleared events, the ragdoll and its corpse
// loot. Its decisions belong to its MeleeEnemyAI.
//
// The death sequence is in EnemyCharacterDeath.cpp.

#include <cstdint>

#include "game/actors/character/NpcCharacterBase.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/codec/Record.h"
#include "platform/engine/MessageArg.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MeleeEnemyAI;
class MapMarker;
class MiniMapMarker;

class EnemyCharacter : public NpcCharacterBase {
    HF_TYPE_BODY(EnemyCharacter)
public:
    static constexpr std::int32_t kMaxArmour = 95;
    // Weapons whose hits leave no wounds.
    static constexpr std::uint32_t kWoundlessWeapons[] = {133, 262};

    float hitReach = 2.0f;
    float radiationPerHit = 0.0f;
    std::int32_t movingPatterns = 1;
    std::int32_t idleVariants = 1;
    platform::WeakRef<platform::Transform> bloodPoint;
    platform::AnimatorController* corpseAnimatorController = nullptr;

    // The damage armour leaves of a hit: armour clamped to 0..95, the cut
    // armour / 100 × damage rounded half to even.
    static std::int32_t DamageThroughArmour(std::int32_t armour, std::int32_t damage);

    CharacterMovementController* MovementController() const override;
    bool IsEnemyCreature() const override { return true; }
    MeleeEnemyAI* AI() const { return ai_.Get(); }
    platform::ParticleSystem* BloodEffect() const { return blood_.Get(); }
    // True from the first step of the death on.
    bool HasDied() const { return died_; }
    bool IsRestoredCorpse() const { return restoredCorpse_; }

    void OnCompanion(platform::GameObject* companion) override;
    // A dead creature takes no further damage (0).
    std::int32_t TakeDamage(const DamageInfo& damage) override;
    void ResetHealth() override { Health = MaxHealth; }
    // Animation events.
    void Hit() override;
    void HitD(std::int32_t damage);
    // "HitD" as the animation sends it, with its damage.
    void HitDMessage(const platform::MessageArg& argument);
    void IdleCompleted();
    void RestoreAsCorpse() override;
    // Runs once; later calls change nothing.
    void Die() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStarted() override;

    // A creature with its own death sequence claims the death here, once:
    // false when it had already died.
    bool ClaimDeath() {
        if (died_) return false;
        died_ = true;
        return true;
    }

    void PlaceBlood();
    void FollowPlayerDeath();
    void OnPlayerDied();
    bool WeaponLeavesWounds() const;
    // The wound display (with the creature's own damage record) and the sounds,
    // each skipped when the creature has no such component.
    void ShowWounds(bool bleeding);
    void ShowDeathWounds();
    void ShowFinalWounds();
    void PlayHurtSound();
    void PlayAttackSound();
    void PlayDeathSound();
    void DestroyAudio();

private:
    platform::WeakRef<MeleeEnemyAI> ai_;
    platform::WeakRef<platform::ParticleSystem> blood_;
    platform::WeakRef<MapMarker> mapMarker_;
    platform::WeakRef<MiniMapMarker> miniMapMarker_;
    platform::Connection playerDeath_;
    bool died_ = false;
    bool restoredCorpse_ = false;
};
HF_TYPE(EnemyCharacter, "Survival.Characters.EnemyCharacter", HF_BASES(NpcCharacterBase), .module = "Game")
HF_RECORD_DERIVED(EnemyCharacter, NpcCharacterBase, hitReach, radiationPerHit, movingPatterns, idleVariants,
                  bloodPoint, corpseAnimatorController)

} // namespace game
