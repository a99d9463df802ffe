#pragma once
// A carpentry table's effect: its spinner runs exactly while the station crafts.

#include "game/crafting/effects/CraftingEffect.h"
#include "game/crafting/effects/TurningObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class CraftingEffectCarpentryTable : public CraftingEffect {
    HF_TYPE_BODY(CraftingEffectCarpentryTable)
public:
    platform::WeakRef<TurningObject> turningObject;
    void Refresh() override;
};
HF_TYPE(CraftingEffectCarpentryTable, "Survival.Crafting.CraftingEffectCarpentryTable", HF_BASES(CraftingEffect), .module = "Game")
HF_RECORD_DERIVED(CraftingEffectCarpentryTable, CraftingEffect, turningObject)

} // namespace game
