#pragma once
// The effect of a tool in the player's hand (axe, pickaxe and the like):
// particles and a sound where it strikes a resource, and the animator and loop
// sound of the work. Pooled, each strike plays the first pooled copy of the
// particle template that has finished, and a new copy (under the player's
// character) only when every one still plays.

#include <vector>

#include "game/locations/interactables/IToolEffect.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ToolImpactEffect : public platform::Behaviour, public IToolEffect {
    HF_TYPE_BODY(ToolImpactEffect)
public:
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<platform::ParticleSystem> particleTemplate;
    bool pooled = false;
    platform::WeakRef<platform::Transform> impactPoint;
    platform::AudioClip* impactClip = nullptr;
    platform::AudioClip* loopClip = nullptr;
    platform::WeakRef<platform::AudioSource> audioSource;

    void PlayParticles() override;
    // The impact clip once at this object's position, at the player's sound volume.
    void PlaySound() override;
    // Unpooled: stops the template with its children.
    void StopParticles() override;
    void StartEffect() override;
    void StartLowEffect() override;
    void StopEffect() override;

    // The live pooled copies, in the order they were made.
    std::vector<platform::ParticleSystem*> Pool() const;

    void OnDisable() override;

private:
    void PlayPooled(platform::ParticleSystem& original, const platform::Transform& at);
    void Fire(const char* trigger, bool playLoop);

    std::vector<platform::WeakRef<platform::ParticleSystem>> pool_;
};
HF_TYPE(ToolImpactEffect, "Survival.Tools.ToolImpactEffect", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ToolImpactEffect, animator, particleTemplate, pooled, impactPoint, impactClip, loopClip, audioSource)

// The smaller tool effect: its animator hears "Start" and "Stop"; the
// particle and sound operations do nothing.
class ToolAnimatorEffect : public platform::Behaviour, public IToolEffect {
    HF_TYPE_BODY(ToolAnimatorEffect)
public:
    platform::WeakRef<platform::Animator> animator;
    platform::WeakRef<platform::ParticleSystem> particles;

    void PlayParticles() override {}
    void PlaySound() override {}
    void StopParticles() override {}
    void StartEffect() override { Fire("Start"); }
    void StartLowEffect() override {}
    void StopEffect() override { Fire("Stop"); }

private:
    void Fire(const char* trigger);
};
HF_TYPE(ToolAnimatorEffect, "Survival.Tools.ToolAnimatorEffect", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ToolAnimatorEffect, animator, particles)

} // namespace game
