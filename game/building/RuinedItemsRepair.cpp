/*
 * Restores ruined items once, guarded by a stored flag. The flag is set after the loop and the
 * save request, so an exception before that leaves it unset and the next call tries again.
 */
#include "game/building/RuinedItemsRepair.h"

#include <exception>
#include <string>

#include "game/building/BuildingItemsModel.h"
#include "game/core/prefs/PrefsX.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/locations/scripts/ExceptionExtention.h"

namespace game {

bool RuinedItemsRepair::RunOnce(BuildingItemsModel& model) {
    try {
        if (PrefsX::GetBool(kDoneFlag, false)) return false;
        for (const auto& item : model.Items()) {
            // An item whose blueprint is unknown is left as it is, since its full durability
            // cannot be read.
            const BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr;
            if (blueprint && blueprint->Config().IsCanBeRuined && item->Durability <= 0.0f)
                item->Durability = blueprint->Config().MaxDurability;
        }
        model.RequestSave();
        PrefsX::SetBool(kDoneFlag, true);
        return true;
    } catch (const std::exception& error) {
        ExceptionExtention::Report(kDoneFlag, error);
        return false;
    }
}

} // namespace game
