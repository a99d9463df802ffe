#pragma once
// A stationary enemy of the locations: a plant that spits spores at the
// player within its attack range, once per wind-up plus a random cooldown,
// and dies once. A plant whose health is below 1 on its first frame (a
// restored dead plant) stays dead and leaves the location's enemies.
//
// Its death, once: it leaves the location's enemies, hides its markers, shows
// its death object, publishes the fight's "Victory", raises its died event and
// the named event "EnemyDied". Its attack routine runs on the plant and stops
// with it.

#include <cstdint>
#include <vector>

#include "game/player/BaseCharacterController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioClip;
class AudioSource;
class ParticleSystem;
} // namespace platform

namespace game {

class MapMarker;

class SporePlantController : public BaseCharacterController {
    HF_TYPE_BODY(SporePlantController)
public:
    static constexpr const char* kNamePrefix = "NPCs/";
    static constexpr const char* kEnemyDiedEvent = "EnemyDied";

    // Scene settings.
    std::int32_t damage = 6;
    float attackRange = 10.0f;
    float cooldownMin = 2.0f;
    float cooldownMax = 4.0f;
    float attackWindUp = 0.5f;
    std::vector<platform::WeakRef<platform::ParticleSystem>> sporeEffects;
    platform::WeakRef<platform::AudioClip> attackClip;
    platform::WeakRef<platform::AudioClip> deathClip;
    platform::WeakRef<platform::AudioClip> hitClip;
    platform::WeakRef<platform::GameObject> deathObject;
    platform::WeakRef<platform::AudioSource> soundSource;

    bool IsDead() const override { return dead_; }
    bool IsEnemyCreature() const override { return true; }
    bool Attacking() const { return attacking_; }
    std::int32_t TakeDamage(const DamageInfo& damage) override;
    void Die() override;
    void ResetHealth() override { Health = MaxHealth; }

protected:
    void Awake() override;
    void Update() override;
    void OnStarted() override;
    void OnDestroy() override;

private:
    platform::Routine Attack();
    void PlayClip(platform::AudioClip* clip);
    void LeaveLocation();
    void HideMarkers();

    platform::WeakRef<MapMarker> mapMarker_;
    platform::WeakRef<platform::Animator> animator_;
    bool dead_ = false;
    bool attacking_ = false;
    bool registered_ = false;
};
HF_TYPE(SporePlantController, "Survival.Locations.SporePlantController", HF_BASES(BaseCharacterController),
        .module = "Game")
HF_RECORD_DERIVED(SporePlantController, BaseCharacterController, damage, attackRange, cooldownMin, cooldownMax,
                  attackWindUp, sporeEffects, attackClip, deathClip, hitClip, deathObject, soundSource)

} // namespace game
