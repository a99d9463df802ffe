/*
 * Compares the id of the snapshot's first output with each entry's and switches the objects to
 * match.
 */
#include "game/crafting/effects/CraftingEffectSkinDryer.h"

#include <limits>

namespace game {

void CraftingEffectSkinDryer::Refresh() {
    const auto& state = State();
    // Without an output the largest id stands in; no itemId of 0 or above equals it, so those
    // entries are hidden.
    const std::uint32_t mainId = state && !state->rewardsForCraft.empty() ? state->rewardsForCraft.front().id
                                                                          : std::numeric_limits<std::uint32_t>::max();
    for (const ItemOnSkinDryer& entry : items) {
        platform::GameObject* object = entry.object.Get();
        if (!object) continue;
        // The entry's id is compared as the snapshot's unsigned id.
        const bool shown = static_cast<std::uint32_t>(entry.itemId) == mainId;
        if (object->ActiveSelf() != shown) object->SetActive(shown);
    }
}

} // namespace game
