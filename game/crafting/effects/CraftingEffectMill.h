#pragma once
// A mill's effect: its wheel turns exactly while the station crafts.

#include "game/crafting/effects/CraftingEffect.h"
#include "game/crafting/effects/TurningObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CraftingEffectMill : public CraftingEffect {
    HF_TYPE_BODY(CraftingEffectMill)
public:
    platform::WeakRef<TurningObject> turningObject;
    void Refresh() override;
};
HF_TYPE(CraftingEffectMill, "Survival.Crafting.CraftingEffectMill", HF_BASES(CraftingEffect), .module = "Game")
HF_RECORD_DERIVED(CraftingEffectMill, CraftingEffect, turningObject)

} // namespace game
