#pragma once
// A skin dryer's effect: of its objects, only the one of the main product
// (the snapshot's first output) is shown; with no output all are hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "game/crafting/effects/CraftingEffect.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct ItemOnSkinDryer {
    std::string name;  // descriptive only
    std::int32_t itemId = 0;
    platform::WeakRef<platform::GameObject> object;
};
HF_RECORD(ItemOnSkinDryer, name, itemId, object)

class CraftingEffectSkinDryer : public CraftingEffect {
    HF_TYPE_BODY(CraftingEffectSkinDryer)
public:
    std::vector<ItemOnSkinDryer> items;

    void Refresh() override;
};
HF_TYPE(CraftingEffectSkinDryer, "Survival.Crafting.CraftingEffectSkinDryer", HF_BASES(CraftingEffect),
        .module = "Game")
HF_RECORD_DERIVED(CraftingEffectSkinDryer, CraftingEffect, items)

} // namespace game
