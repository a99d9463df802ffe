#include "game/HazardLinks.h"

#include "game/building/assistant/BuildingAssistant.h"
#include "game/locations/hazards/StakesDamage.h"

namespace game {

void LinkHazards() {
    StakesDamage::BuildingModeOn() = [] {
        const BuildingAssistant* assistant = BuildingAssistant::Instance();
        return assistant && assistant->IsBuildingMode();
    };
}

} // namespace game
