#pragma once
// A meat dryer's effect: its object is shown while the station holds
// anything (inputs for a unit, or any output).

#include "game/crafting/effects/CraftingEffect.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CraftingEffectMeatDryer : public CraftingEffect {
    HF_TYPE_BODY(CraftingEffectMeatDryer)
public:
    platform::WeakRef<platform::GameObject> target;
    void Refresh() override;
};
HF_TYPE(CraftingEffectMeatDryer, "Survival.Crafting.CraftingEffectMeatDryer", HF_BASES(CraftingEffect), .module = "Game")
HF_RECORD_DERIVED(CraftingEffectMeatDryer, CraftingEffect, target)

} // namespace game
