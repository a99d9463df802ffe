#include "game/actors/boss/TurretBossCharacterController.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace game {

void TurretBossCharacterController::Awake() {
    if (!audioSource.Get()) audioSource = GetComponent<platform::AudioSource>();
}

void TurretBossCharacterController::RocketLaunchL() {
    PlayParticles(leftLaunchParticles.Get());
    PlaySound(launchSound.Get());
}

void TurretBossCharacterController::RocketLaunchR() {
    PlayParticles(rightLaunchParticles.Get());
    PlaySound(launchSound.Get());
}

void TurretBossCharacterController::MassiveLaunch() {
    PlayParticles(leftLaunchParticles.Get());
    PlayParticles(rightLaunchParticles.Get());
    PlaySound(launchSound.Get());
}

void TurretBossCharacterController::DoubleShoot() { PlaySound(launchSound.Get()); }

void TurretBossCharacterController::SingleShoot() { PlaySound(singleShotSound.Get()); }

void TurretBossCharacterController::PlaySound(platform::AudioClip* clip) {
    platform::AudioSource* source = audioSource.Get();
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

void TurretBossCharacterController::PlayParticles(platform::ParticleSystem* particles) {
    if (particles) particles->Play();
}

} // namespace game
