/*
 * Checks that the location is fresh and finds the box, then leaves the work to the shared preset
 * functions, which must run in this order: cells first, items second.
 */
#include "game/loot/fillers/PresetContainerFiller.h"

#include <algorithm>

#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

void PresetContainerFiller::Start() {
    LocationSaveManager* saves = LocationSaveManager::Instance();
    if (!saves || saves->IsLocationSavable()) return;
    BoxTrigger* box = GetComponentInChildren<BoxTrigger>(true);
    if (!box) {
        platform::Log::Error("[PresetContainerFiller] " + GetGameObject().Name() + " has no container to fill", this);
        return;
    }
    // A MaxCells of -1 becomes 0 here; cast directly it would be a huge cell count.
    ResetPresetCells(*box, static_cast<std::size_t>(std::max(box->MaxCells, 0)));
    FillPresetCells(*box, items, GetGameObject().Name(), this);
}

} // namespace game
