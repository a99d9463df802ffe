/*
 * Finds the side of a floor tile that a picked point lies towards and hands the cell with that
 * edge to the building assistant. A look-up first refreshes the half sizes from the tile's bounds,
 * then tests four triangles that meet at the tile's centre.
 */
#include "game/building/camera/CellController.h"

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/ObjectBounds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"

namespace game {

void CellController::PickCell(platform::Vector3 worldPosition, bool isAutoSelect, bool isFirstTimeAutoSelectCell) {
    BuildingAssistant* assistant = BuildingAssistant::Instance();
    BuildingCell* cell = GetCellAt(worldPosition);
    if (!assistant || !cell) return;
    assistant->SelectCell(cell, isAutoSelect, isFirstTimeAutoSelectCell);
}

BuildingCell* CellController::GetCellAt(platform::Vector3 worldPosition) {
    if (!cell_) return nullptr;
    BuildingCell& cell = *cell_;
    // Without bounds, the half sizes already in the cell stay in use.
    if (auto box = WorldBoundsOf(GetGameObject())) {
        cell.DeltaX = box->Extents().x;
        cell.DeltaZ = box->Extents().z;
    }
    const float a = cell.DeltaX, b = cell.DeltaZ;
    const platform::Vector3 centre = GetTransform().Position();
    const float x = centre.x, z = centre.z;
    const platform::Vector2 middle{x, z};
    const platform::Vector2 point{worldPosition.x, worldPosition.z};
    struct Side {
        CellEdge edge;
        platform::Vector2 from, to;
    };
    const Side sides[] = {
        {CellEdge::Left, {x - a, z - b}, {x - a, z + b}},
        {CellEdge::Right, {x + a, z - b}, {x + a, z + b}},
        {CellEdge::Top, {x - a, z + b}, {x + a, z + b}},
        {CellEdge::Bottom, {x - a, z - b}, {x + a, z - b}},
    };
    // Kept when no triangle holds the point. A point on a diagonal is in two, and the first listed
    // wins: with centre (0, 0) and half sizes 1, (0.5, 0.5) touches Right and Top and gives Right.
    cell.Position = CellEdge::Right;
    for (const Side& side : sides)
        if (IsPointInTriangle(side.from, side.to, middle, point)) {
            cell.Position = side.edge;
            break;
        }
    return &cell;
}

// The three cross products tell on which side of each edge the point lies. Either common sign is
// accepted because the corners may wind either way, as those of Left and Right do.
bool CellController::IsPointInTriangle(platform::Vector2 p1, platform::Vector2 p2, platform::Vector2 p3,
                                       platform::Vector2 pTest) {
    const float d1 = (p2.y - p1.y) * (p1.x - pTest.x) - (p2.x - p1.x) * (p1.y - pTest.y);
    const float d2 = (p1.y - p3.y) * (p3.x - pTest.x) - (p1.x - p3.x) * (p3.y - pTest.y);
    const float d3 = (p3.y - p2.y) * (p2.x - pTest.x) - (p3.x - p2.x) * (p2.y - pTest.y);
    return (d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f) || (d1 <= 0.0f && d2 <= 0.0f && d3 <= 0.0f);
}

void CellController::DestroyTile() { platform::Destroy(GetGameObject()); }

} // namespace game
