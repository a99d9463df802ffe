#pragma once
// The turret boss as far as its animation events reach it: the launch and shot
// clips of its weapons part call these operations (through the relay on the
// animated child), which play the launch particles and sounds. Each sound is
// set as the source's clip and started. The boss's fight, its encounter state
// and its damage stages are not here.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioClip;
class AudioSource;
class ParticleSystem;
} // namespace platform

namespace game {

class TurretBossCharacterController : public platform::Behaviour {
    HF_TYPE_BODY(TurretBossCharacterController)
public:
    // Scene settings.
    platform::WeakRef<platform::ParticleSystem> leftLaunchParticles;
    platform::WeakRef<platform::ParticleSystem> rightLaunchParticles;
    platform::WeakRef<platform::AudioClip> launchSound;
    platform::WeakRef<platform::AudioClip> singleShotSound;
    platform::WeakRef<platform::AudioSource> audioSource;

    // Animation events of the weapons part.
    void RocketLaunchL();
    void RocketLaunchR();
    void MassiveLaunch();
    void DoubleShoot();
    void SingleShoot();

protected:
    void Awake() override;

private:
    void PlaySound(platform::AudioClip* clip);
    static void PlayParticles(platform::ParticleSystem* particles);
};
HF_TYPE(TurretBossCharacterController, "Survival.Enemies.TurretBossCharacterController",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TurretBossCharacterController, leftLaunchParticles, rightLaunchParticles, launchSound, singleShotSound,
          audioSource)

} // namespace game
