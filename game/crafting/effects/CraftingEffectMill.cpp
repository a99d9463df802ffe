/*
 * Hands the station's crafting flag to the wheel as its enabled state.
 */
#include "game/crafting/effects/CraftingEffectMill.h"

#include "game/crafting/effects/TurningObject.h"

namespace game {

void CraftingEffectMill::Refresh() {
    if (TurningObject* spinner = turningObject.Get()) spinner->SetEnabled(IsCrafting());
}

} // namespace game
