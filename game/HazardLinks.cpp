/*
 * Gives the stake pits and the turret controller callbacks that ask the building assistant for its
 * mode afresh at each call.
 */
#include "game/HazardLinks.h"

#include "game/building/assistant/BuildingAssistant.h"
#include "game/locations/hazards/StakesDamage.h"
#include "game/actors/turrets/TurretDefenseController.h"

namespace game {

void LinkHazards() {
    StakesDamage::BuildingModeOn() = [] {
        const BuildingAssistant* assistant = BuildingAssistant::Instance();
        return assistant && assistant->IsBuildingMode();
    };
    TurretDefenseController::BuildingMode() = []() -> std::optional<bool> {
        const BuildingAssistant* assistant = BuildingAssistant::Instance();
        // Without an assistant the turrets get no answer rather than "off"; the stakes above get
        // false in both cases.
        if (!assistant) return std::nullopt;
        return assistant->IsBuildingMode();
    };
}

} // namespace game
