/*
 * Reads the names through the stored pointer, so the blueprint must still exist.
 */
#include "game/crafting/CraftEventRecords.h"

#include "game/crafting/BlueprintEntity.h"

namespace game {

std::string AnalyticsCraftEvents::NotEnoughResourcesForCraft::ResultNames() const {
    return Blueprint ? Blueprint->GetName() : std::string();
}

}  // namespace game
