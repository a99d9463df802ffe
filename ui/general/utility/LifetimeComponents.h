#pragma once
// Components that end, stop or keep their scene object.

#include "platform/engine/Behaviour.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

// Destroys its object `time` scaled seconds after it wakes.
class DestroyAfterSeconds : public platform::Behaviour {
    HF_TYPE_BODY(DestroyAfterSeconds)
public:
    float time = 1.0f;

protected:
    void Awake() override;
};
HF_TYPE(DestroyAfterSeconds, "Tessary.General.DestroyAfterSeconds", HF_BASES(platform::Behaviour))
HF_RECORD(DestroyAfterSeconds, time)

// Stops the particle system on its object `time` scaled seconds after it wakes.
class DisableParticleSystemAfterSeconds : public platform::Behaviour {
    HF_TYPE_BODY(DisableParticleSystemAfterSeconds)
public:
    float time = 1.0f;

protected:
    void Awake() override;

private:
    void StopParticles();
};
HF_TYPE(DisableParticleSystemAfterSeconds, "Tessary.General.DisableParticleSystemAfterSeconds",
        HF_BASES(platform::Behaviour))
HF_RECORD(DisableParticleSystemAfterSeconds, time)

// Marks its (root) object to survive scene loads when it starts.
class KeepAcrossScenes : public platform::Behaviour {
    HF_TYPE_BODY(KeepAcrossScenes)

protected:
    void Start() override;
};
HF_TYPE(KeepAcrossScenes, "Tessary.General.KeepAcrossScenes", HF_BASES(platform::Behaviour))

}  // namespace game::general
