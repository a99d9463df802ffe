/*
 * Shows a garden's progress as plants on anchors, rebuilding them when the computed numbers
 * change. Refresh turns the snapshot into an item id with ripe and growing counts, compares them
 * with the last build, then clears the old plants and places new ones.
 */
#include "game/crafting/effects/CraftingEffectGarden.h"

#include <algorithm>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

void CraftingEffectGarden::Refresh() {
    std::uint32_t id = 0, ripe = 0, growing = 0;
    const auto& state = State();
    if (state && !state->rewardsForCraft.empty()) {
        const CraftingEffectItem& product = state->rewardsForCraft.front();
        const std::uint32_t limit = LimitUnits();
        // Capped at the limit so that the subtraction below cannot wrap. With 2 in the slot, 2 per
        // unit, a limit of 5 and 3 units elapsed, ripe is 2 + 3 * 2 = 8 and growing is (5 - 3) * 2
        // = 4.
        const std::uint32_t produced = std::min(limit, ElapsedUnits());
        const std::uint32_t perUnit = std::max<std::uint32_t>(product.countForOne, 1);
        ripe = product.count + produced * perUnit;
        growing = (limit - produced) * perUnit;
        id = product.id;
    }
    // The shown values start at kNone, so the first refresh builds even when all three are 0.
    if (id == shownId_ && ripe == shownRipe_ && growing == shownGrowing_) return;
    shownId_ = id;
    shownRipe_ = ripe;
    shownGrowing_ = growing;
    ++rebuilds_;

    // Summed in 64 bits because two 32-bit counts can overflow 32.
    const std::uint64_t wanted = static_cast<std::uint64_t>(ripe) + growing;
    for (ItemOnGarden& entry : items) {
        for (const auto& plant : entry.spawned)
            if (platform::GameObject* object = plant.Get(); object && !platform::IsDestroyed(object))
                platform::Destroy(*object);
        entry.spawned.clear();
        // Clearing comes before this test, so plants of the previous item go too.
        if (entry.itemId != id) continue;
        if (wanted > anchors.size())
            platform::Log::Warning("The garden " + GetGameObject().Name() + " has " + std::to_string(anchors.size()) +
                                       " anchors for " + std::to_string(wanted) + " plants",
                                   this);
        const std::uint64_t count = std::min<std::uint64_t>(wanted, anchors.size());
        for (std::uint64_t index = 0; index < count; ++index) {
            const platform::Prefab* plantTemplate =
                index < ripe ? entry.ripeTemplate.Get() : entry.growingTemplate.Get();
            platform::GameObject* anchor = anchors[index].Get();
            if (!plantTemplate || !anchor) continue;
            platform::GameObject* plant = platform::Instantiate(*plantTemplate, &anchor->GetTransform(), false);
            if (!plant) continue;
            plant->GetTransform().SetLocalPosition({0, 0, 0});
            entry.spawned.emplace_back(plant);
        }
    }
}

} // namespace game
