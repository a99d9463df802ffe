#pragma once
// A fire's effect: particles and light burn while the station crafts. The
// light's object is kept active and the light itself switched; without
// particles the effect does nothing.

#include "game/crafting/effects/CraftingEffect.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/codec/Record.h"
#include "platform/engine/Light.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CraftingEffectFire : public CraftingEffect {
    HF_TYPE_BODY(CraftingEffectFire)
public:
    platform::WeakRef<platform::ParticleSystem> particles;
    platform::WeakRef<platform::Light> light;

    void Awake() override;
    void Refresh() override;
};
HF_TYPE(CraftingEffectFire, "Survival.Crafting.CraftingEffectFire", HF_BASES(CraftingEffect), .module = "Game")
HF_RECORD_DERIVED(CraftingEffectFire, CraftingEffect, particles, light)

} // namespace game
