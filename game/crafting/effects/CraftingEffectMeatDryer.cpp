/*
 * Derives one object's visibility from the station's snapshot at each Refresh. Without a snapshot
 * the object is hidden, and the active flag is written only when it differs.
 */
#include "game/crafting/effects/CraftingEffectMeatDryer.h"

#include <algorithm>

namespace game {

void CraftingEffectMeatDryer::Refresh() {
    platform::GameObject* shown = target.Get();
    if (!shown) return;
    const auto& state = State();
    const bool visible =
        state && (InputUnits() > 0 || std::any_of(state->rewardsForCraft.begin(), state->rewardsForCraft.end(),
                                                  [](const CraftingEffectItem& item) { return item.count != 0; }));
    if (shown->ActiveSelf() != visible) shown->SetActive(visible);
}

} // namespace game
