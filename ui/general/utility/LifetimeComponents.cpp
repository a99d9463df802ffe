/*
 * Each component acts from its wake or start callback; `time` is read there once, so changing it
 * later moves nothing already scheduled.
 */
#include "ui/general/utility/LifetimeComponents.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game::general {

void DestroyAfterSeconds::Awake() { platform::Destroy(GetGameObject(), time); }

void DisableParticleSystemAfterSeconds::Awake() { Invoke(&DisableParticleSystemAfterSeconds::StopParticles, time); }

void DisableParticleSystemAfterSeconds::StopParticles() {
    // Looked up when the delay ends; without a particle system nothing happens.
    if (auto* particles = GetGameObject().GetComponent<platform::ParticleSystem>()) particles->Stop();
}

void KeepAcrossScenes::Start() { platform::DontDestroyOnLoad(GetGameObject()); }

}  // namespace game::general
