#pragma once
// A defence turret of the home. It searches the location's registry for an
// enemy within range and less than 22 degrees off its head's start direction,
// and hits it instantly every fire interval; it holds its fire while the
// player has the building mode open. A missing registry ends its search for
// good. It dies once.

#include <cstdint>
#include <functional>
#include <optional>

#include "game/player/BaseCharacterController.h"
#include "platform/codec/Record.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform

namespace game {

class TurretDefenseController : public BaseCharacterController {
    HF_TYPE_BODY(TurretDefenseController)
public:
    // A target further off the head's start direction than this is not engaged.
    static constexpr float kArcDegrees = 22.0f;
    static constexpr const char* kNoLocationMessage = "locationSettings = null";
    static constexpr const char* kNoEnemiesMessage = "enemyBaseControllers = null";
    // A turret that keeps this tag stays in the location's enemy registry.
    static constexpr const char* kTurretTag = "Turret";

    // Scene settings.
    platform::WeakRef<platform::Transform> head;
    platform::WeakRef<platform::Transform> muzzle;
    platform::WeakRef<platform::Prefab> muzzleFlashTemplate;
    platform::WeakRef<platform::AudioSource> audioSource;
    platform::WeakRef<platform::AudioClip> shotSound;
    platform::WeakRef<platform::AudioClip> deathSound;
    platform::WeakRef<platform::GameObject> destroyedObject;
    platform::WeakRef<platform::Animator> headAnimator;
    platform::WeakRef<platform::GameObject> attackAnimatorObject;
    std::int32_t damage = 6;
    std::int32_t range = 5;
    float fireInterval = 0.3f;

    // Whether the building mode is open: none while there is no building
    // assistant. The composition root links it.
    static std::function<std::optional<bool>()>& BuildingMode();

    bool IsDead() const override { return dead_; }
    bool IsShooting() const { return shooting_; }
    bool SearchStopped() const { return searchStopped_; }
    BaseCharacterController* CurrentTarget() const { return target_.Get(); }
    BaseCharacterController* Candidate() const { return candidate_.Get(); }

    // The first registered enemy in range and inside the arc, or null.
    BaseCharacterController* FindTarget();
    void StartShooting();
    void StopShooting();
    std::int32_t TakeDamage(const DamageInfo& info) override;
    // Once only.
    void Die() override;
    void ResetHealth() override { Health = MaxHealth; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnStarted() override;

private:
    platform::Routine SearchTarget();
    platform::Routine TurrelShoot();
    // The head's local yaw toward target, folded into 0..180.
    float FoldedYawTo(const BaseCharacterController& target);

    platform::WeakRef<BaseCharacterController> target_;
    platform::WeakRef<BaseCharacterController> candidate_;
    platform::RoutineHandle shootingRoutine_;
    platform::RoutineHandle searchRoutine_;
    platform::WeakRef<platform::Animator> ownAnimator_;
    platform::Vector3 startAngles_;
    // Put back after each look: the arc is measured from it.
    platform::Quaternion startLocalRotation_ = platform::Quaternion::Identity();
    platform::Vector3 aimAngles_;
    bool dead_ = false;
    bool shooting_ = false;
    bool searchStopped_ = false;
    bool searchStarted_ = false;
};
HF_TYPE(TurretDefenseController, "Survival.Enemies.TurretDefenseController", HF_BASES(BaseCharacterController),
        .module = "Game")
HF_RECORD_DERIVED(TurretDefenseController, BaseCharacterController, head, muzzle, muzzleFlashTemplate, audioSource,
                  shotSound, deathSound, destroyedObject, headAnimator, attackAnimatorObject, damage, range,
                  fireInterval)

} // namespace game
