#pragma once
// One marked area of the turret boss's ground attacks: Explode shows the
// warning, and after the delay hides it, plays the blast sound and shows the
// explosion (whose AttackDamageTrigger then hurts a player standing in it).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
}

namespace game {

class ShootAreaSettings : public platform::Behaviour {
    HF_TYPE_BODY(ShootAreaSettings)
public:
    platform::WeakRef<platform::GameObject> warningObject;
    platform::WeakRef<platform::GameObject> explosionObject;
    platform::WeakRef<platform::AudioSource> audioSource;
    float delay = 1.0f;

    void Explode();

protected:
    void Start() override;

private:
    platform::Routine ExplosiveEffects();
};
HF_TYPE(ShootAreaSettings, "Survival.Enemies.ShootAreaSettings", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ShootAreaSettings, warningObject, explosionObject, audioSource, delay)

} // namespace game
