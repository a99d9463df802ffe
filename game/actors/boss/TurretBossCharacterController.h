#pragma once
// The turret boss: a stationary body and weapons part, each with its animator.
// It sleeps until its encounter calls StartBattle; then, while the player is
// within 30, it picks a weighted attack, waits the attack's pause and attacks
// again. Most attacks mark the ground at the player and explode there; the gun
// shot hits directly at close range. It loses its left side below the first
// threshold and both below the second. Its encounter state (0 asleep, 1 in
// battle, 2 dead) is saved at each change: a dead boss stays dead and takes no
// more hits, a battle left goes on at the next visit.
//
// The launch and shot clips of the weapons part call the animation events
// (through the relay on the animated child), which play the launch particles
// and sounds.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/player/BaseCharacterController.h"
#include "platform/codec/Record.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
} // namespace platform

namespace game {

class LocationSettings;
class PlayerMainCharacterController;

class TurretBossCharacterController : public BaseCharacterController {
    HF_TYPE_BODY(TurretBossCharacterController)
public:
    static constexpr const char* kDefaultEncounterKey = "CKS_Turret_Encounter";
    enum EncounterState : std::int32_t { kNotStarted = 0, kInBattle = 1, kDead = 2 };
    enum Attack : std::uint32_t { kNoAttack = 0, kOneShot, kTwoShot, kFourShot, kLine, kGunShot };
    static constexpr float kAttackRange = 30.0f;
    static constexpr float kGunShotRange = 10.0f;
    static constexpr std::int32_t kGunShotDamage = 40;
    static constexpr std::int32_t kMaxArmour = 95;
    static constexpr float kResumePause = 5.0f;

    // Scene settings.
    std::string encounterKey = kDefaultEncounterKey;
    platform::WeakRef<platform::Animator> bodyAnimator;
    platform::WeakRef<platform::Animator> weaponsAnimator;
    std::int32_t firstThreshold = 300;
    std::int32_t secondThreshold = 200;
    platform::WeakRef<platform::Transform> damageTextPoint;
    platform::WeakRef<platform::ParticleSystem> deathParticles;
    platform::WeakRef<platform::ParticleSystem> leftDestroyedParticles;
    platform::WeakRef<platform::ParticleSystem> bothDestroyedParticles;
    platform::WeakRef<platform::Prefab> areaSetTemplate;
    float noAttackWeight = 5;
    float oneShotWeight = 10;
    float twoShotWeight = 20;
    float fourShotWeight = 20;
    float lineWeight = 15;
    float gunShotWeight = 5;
    float weightFactor = 0.5f;
    platform::WeakRef<platform::ParticleSystem> leftLaunchParticles;
    platform::WeakRef<platform::ParticleSystem> rightLaunchParticles;
    platform::WeakRef<platform::AudioClip> launchSound;
    platform::WeakRef<platform::AudioClip> singleShotSound;
    platform::WeakRef<platform::AudioSource> audioSource;
    platform::WeakRef<platform::GameObject> Loot;

    // The first boss that started, while it lives.
    static TurretBossCharacterController* Single() { return single_.Get(); }

    // "NPCs/" + EnemyId localised, else EnemyId.
    std::string Name() const;
    bool IsDead() const override { return encounterState_ == kDead; }
    std::int32_t EncounterState() const { return encounterState_; }
    std::int32_t DamageStage() const { return damageStage_; }
    const std::array<float, 6>& Weights() const { return weights_; }
    float Pause() const { return pause_; }
    float ShotInterval() const { return shotInterval_; }
    bool IsAttacking() const { return attacking_; }
    std::uint32_t ChosenAttack() const { return chosenAttack_; }

    // The damage armour leaves: armour clamped to 0..95, the cut rounded half to even.
    static std::int32_t DamageThroughArmour(std::int32_t armour, std::int32_t damage);
    // The index that r (0..1) times the weights' sum falls on; the last when
    // nothing does.
    static std::uint32_t PickByWeight(const std::array<float, 6>& weights, float r);
    std::uint32_t ChooseAttack();

    // The encounter's steps.
    void OpenBody();
    void OpenWeapons();
    void SetInBattle();
    void StartBattle();

    void OnCompanion(platform::GameObject*) override {}
    // A dead boss takes no more hits.
    std::int32_t TakeDamage(const DamageInfo& info) override;
    // Once only.
    void Die() override;
    void ResetHealth() override { Health = MaxHealth; }

    // Animation events of the weapons part.
    void RocketLaunchL();
    void RocketLaunchR();
    void MassiveLaunch();
    void DoubleShoot();
    void SingleShoot();

protected:
    void Awake() override;
    void OnStarted() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SaveState(std::int32_t state);
    void Register();
    void Unregister();
    void WeaponsTrigger(const char* trigger);
    void BodyTrigger(const char* trigger);
    void RunAttack(std::uint32_t attack);
    platform::GameObject* AreaAtPlayer(std::int32_t kind);
    void ScaleWeight(std::uint32_t index) { weights_[index] *= weightFactor; }
    platform::Routine SingleAreaAttack(const char* trigger, std::int32_t kind, float pause, std::uint32_t index);
    platform::Routine MultiAreaAttack(const char* trigger, std::int32_t kind, int shots, float pause,
                                      std::uint32_t index);
    platform::Routine GunShootAttack();
    void EndAttack();
    void PlaySound(platform::AudioClip* clip);
    static void PlayParticles(platform::ParticleSystem* particles);

    static platform::WeakRef<TurretBossCharacterController> single_;
    std::array<float, 6> weights_{};
    std::int32_t encounterState_ = kNotStarted;
    std::int32_t damageStage_ = 1;
    bool spotted_ = false;
    bool attacking_ = false;
    bool deathDone_ = false;
    std::uint32_t chosenAttack_ = 0;
    float pause_ = 0;
    float elapsed_ = 0;
    float distanceAtChoice_ = 0;
    float shotInterval_ = 0.8f;
    platform::WeakRef<platform::GameObject> singleArea_;
    std::vector<platform::WeakRef<platform::GameObject>> areas_;
    platform::RoutineHandle attack_;
};
HF_TYPE(TurretBossCharacterController, "Survival.Enemies.TurretBossCharacterController",
        HF_BASES(BaseCharacterController), .module = "Game")
HF_RECORD_DERIVED(TurretBossCharacterController, BaseCharacterController, encounterKey, bodyAnimator, weaponsAnimator,
                  firstThreshold, secondThreshold, damageTextPoint, deathParticles, leftDestroyedParticles,
                  bothDestroyedParticles, areaSetTemplate, noAttackWeight, oneShotWeight, twoShotWeight,
                  fourShotWeight, lineWeight, gunShotWeight, weightFactor, leftLaunchParticles, rightLaunchParticles,
                  launchSound, singleShotSound, audioSource, Loot)

} // namespace game
