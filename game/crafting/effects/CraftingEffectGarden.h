#pragma once
// A garden bed's effect: one plant per unit of the main product, ripe for the
// units in the slot and those already grown, growing for the rest the station
// can still make. Plants sit under the anchors in order; the bed is rebuilt
// only when (item, ripe, growing) changes. The station keeps its output within
// the number of anchors; plants past the last anchor are not made.

#include <cstdint>
#include <string>
#include <vector>

#include "game/crafting/effects/CraftingEffect.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct ItemOnGarden {
    std::string name;
    std::uint32_t itemId = 0;
    platform::WeakRef<platform::Prefab> growingTemplate;
    platform::WeakRef<platform::Prefab> ripeTemplate;
    std::vector<platform::WeakRef<platform::GameObject>> spawned;
};
HF_RECORD(ItemOnGarden, name, itemId, growingTemplate, ripeTemplate)

class CraftingEffectGarden : public CraftingEffect {
    HF_TYPE_BODY(CraftingEffectGarden)
public:
    static constexpr std::uint32_t kNone = 4294967295u;

    std::vector<ItemOnGarden> items;
    std::vector<platform::WeakRef<platform::GameObject>> anchors;

    void Refresh() override;

    // The triple last built, and how many rebuilds there were.
    std::uint32_t ShownId() const { return shownId_; }
    std::uint32_t ShownRipe() const { return shownRipe_; }
    std::uint32_t ShownGrowing() const { return shownGrowing_; }
    int Rebuilds() const { return rebuilds_; }

private:
    std::uint32_t shownId_ = kNone;
    std::uint32_t shownRipe_ = kNone;
    std::uint32_t shownGrowing_ = kNone;
    int rebuilds_ = 0;
};
HF_TYPE(CraftingEffectGarden, "Survival.Crafting.CraftingEffectGarden", HF_BASES(CraftingEffect), .module = "Game")
HF_RECORD_DERIVED(CraftingEffectGarden, CraftingEffect, items, anchors)

} // namespace game
