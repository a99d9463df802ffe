#pragma once
// A prop with hit points that breaks into debris: every hit plays one of its
// hit sounds and its hit effect; the hit that takes its health below 1 plays
// the destroy sound, leaves the debris (removed after 5 s), throws one of its
// pieces when it has any, and removes the prop.
#include <cstdint>
#include <vector>

#include "game/player/skills/DamageManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/codec/Record.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class DestructObject : public DamageableObject {
    HF_TYPE_BODY(DestructObject)
public:
    // Scene settings; every template and sound may be none.
    std::int32_t health = 100;
    platform::WeakRef<platform::Prefab> debrisTemplate;
    platform::WeakRef<platform::Prefab> hitEffectTemplate;
    std::vector<platform::WeakRef<platform::Prefab>> pieceTemplates;
    float pieceLifetime = 5;
    std::vector<platform::WeakRef<platform::AudioClip>> hitSounds;
    platform::WeakRef<platform::AudioClip> destroySound;

    std::int32_t TakeHit(std::int32_t damage, platform::Vector3 dirdamge, platform::GameObject* attacker) override;
    void OnHitAt(platform::Vector3 pos) override;
    bool IsBroken() const { return broken_; }

private:
    void Break();
    bool broken_ = false;
};
HF_TYPE(DestructObject, "Survival.Raiders.DestructObject", HF_BASES(DamageManager), .module = "Game")
HF_RECORD(DestructObject, health, debrisTemplate, hitEffectTemplate, pieceTemplates, pieceLifetime, hitSounds,
          destroySound)

} // namespace game
