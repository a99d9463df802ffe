#pragma once
// A hostile gun turret. While the player is within range on an open straight
// line across the navigation mesh it turns its head to the player, counts as a
// spotter, and sends homing rounds that cannot miss; a round in flight always
// arrives, even when the player has left range or cover since. It dies once:
// the kill is counted and the location is cleared when no creature is left.

#include <cstdint>

#include "game/player/BaseCharacterController.h"
#include "platform/codec/Record.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMeshTypes.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioClip;
class AudioSource;
} // namespace platform

namespace game {

class PlayerMainCharacterController;

class TurretController : public BaseCharacterController {
    HF_TYPE_BODY(TurretController)
public:
    // After a round lands, the turret waits this long before the next.
    static constexpr float kPauseAfterShot = 1.0f;

    // Scene settings.
    platform::WeakRef<platform::Transform> head;
    platform::WeakRef<platform::Transform> muzzle;
    platform::WeakRef<platform::Prefab> projectileTemplate;
    platform::WeakRef<platform::Prefab> muzzleFlashTemplate;
    platform::WeakRef<platform::AudioSource> audioSource;
    platform::WeakRef<platform::AudioClip> shotSound;
    platform::WeakRef<platform::AudioClip> deathSound;
    platform::WeakRef<platform::GameObject> destroyedObject;
    std::int32_t damage = 6;
    float projectileSpeed = 10.0f;
    float range = 10.0f;

    bool IsDead() const override { return dead_; }
    bool IsSpotting() const { return spotted_; }
    bool IsShooting() const { return shooting_; }
    platform::GameObject* Companion() const { return companion_.Get(); }
    PlayerMainCharacterController* Player() const;

    void OnCompanion(platform::GameObject* companion) override { companion_ = companion; }
    // No armour applies. Hits after the death change nothing more than the
    // health, and Die does nothing then.
    std::int32_t TakeDamage(const DamageInfo& info) override;
    // Once only.
    void Die() override;
    void ResetHealth() override { Health = MaxHealth; }

protected:
    void OnStarted() override;
    void Update() override;

private:
    platform::Routine TurrelShoot(platform::WeakRef<platform::Transform> target);
    void HitPlayer();
    void SetSpotted(bool value);

    platform::WeakRef<platform::GameObject> playerObject_;
    platform::WeakRef<platform::NavMeshAgent> playerAgent_;
    platform::WeakRef<platform::GameObject> companion_;
    platform::RoutineHandle shootingRoutine_;
    platform::Vector3 playerPosition_;
    platform::NavMeshHit traceHit_;
    bool dead_ = false;
    bool spotted_ = false;
    bool shooting_ = false;
};
HF_TYPE(TurretController, "Survival.Enemies.TurretController", HF_BASES(BaseCharacterController), .module = "Game")
HF_RECORD_DERIVED(TurretController, BaseCharacterController, head, muzzle, projectileTemplate, muzzleFlashTemplate,
                  audioSource, shotSound, deathSound, destroyedObject, damage, projectileSpeed, range)

} // namespace game
