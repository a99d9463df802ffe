/*
 * Hides every edge piece and then shows those that the item's edges select by enum value, so the
 * item must be set before Start runs.
 */
#include "game/building/roof/RoofShingleController.h"

namespace game {

void RoofShingleController::Start() {
    for (const auto& edge : edges)
        if (platform::GameObject* piece = edge.Get()) piece->SetActive(false);
    for (CellEdge position : item.cellPositions) {
        const auto index = static_cast<std::size_t>(position);
        // An edge value with no matching piece is skipped.
        if (index >= edges.size()) continue;
        if (platform::GameObject* piece = edges[index].Get()) piece->SetActive(true);
    }
}

} // namespace game
