/*
 * Sets the blocked flag on the assistant's grid cells as tiles enter the trigger, and clears it on
 * destruction. The entering tile only supplies an address; the flag goes on the assistant's cell
 * for that address. The recorded addresses link the two callbacks.
 */
#include "game/building/objects/ObstacleCellController.h"

#include <algorithm>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/camera/CellController.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void ObstacleCellController::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.GetGameObject();
    if (!object.CompareTag("Cell")) return;
    const auto* tile = object.GetComponent<CellController>();
    if (!tile || !tile->Cell()) return;
    const BuildingCell& cell = *tile->Cell();
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (BuildingCell* gridCell = assistant ? assistant->GridCell(cell.MapI, cell.MapJ) : nullptr)
        gridCell->IsBlocked = true;
    const bool held = std::any_of(blocked_.begin(), blocked_.end(), [&](const CellAddress& address) {
        return address.MapI == cell.MapI && address.MapJ == cell.MapJ;
    });
    if (!held) blocked_.emplace_back(cell.MapJ, cell.MapI);
}

void ObstacleCellController::OnDestroy() {
    // The assistant may already be gone at this point; then there are no flags to clear and only
    // the list is emptied.
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    if (assistant)
        for (const CellAddress& address : blocked_)
            if (BuildingCell* cell = assistant->GridCell(address.MapI, address.MapJ)) cell->IsBlocked = false;
    blocked_.clear();
}

} // namespace game
