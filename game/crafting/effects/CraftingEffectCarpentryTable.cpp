/*
 * Switches the spinner on or off at each refresh to match IsCrafting.
 */
#include "game/crafting/effects/CraftingEffectCarpentryTable.h"

#include "game/crafting/effects/TurningObject.h"

namespace game {

void CraftingEffectCarpentryTable::Refresh() {
    if (TurningObject* spinner = turningObject.Get()) spinner->SetEnabled(IsCrafting());
}

} // namespace game
