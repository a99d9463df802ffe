#pragma once
// A floor tile of the home grid: knows its grid cell and which of the cell's
// four edges a world point is nearest, and hands the picked cell and edge to
// the building assistant's selection.
//
// The building assistant gives every tile it lays out a copy of its grid cell;
// the tile sets that copy's edge and half sizes on each look-up, so the grid's
// own cells never change (the assistant copies a picked cell again when it
// selects it). The tile's drawn bounds are expected to span one cell.

#include <optional>

#include "game/building/BuildingCell.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class CellController : public platform::Behaviour {
    HF_TYPE_BODY(CellController)
public:
    void SetBuildingCell(const BuildingCell& cell) { cell_ = cell; }
    const std::optional<BuildingCell>& Cell() const { return cell_; }

    // The cell and edge under worldPosition go to the assistant's SelectCell
    // with the two flags; a tile without a cell or an assistant does nothing.
    void PickCell(platform::Vector3 worldPosition, bool isAutoSelect, bool isFirstTimeAutoSelectCell);
    // This tile's cell with its edge set for the point (x and z count): the
    // first of the triangles Left, Right, Top and Bottom between the tile's
    // centre and one side that holds the point, else Right. Null without a cell.
    BuildingCell* GetCellAt(platform::Vector3 worldPosition);
    // Whether pTest lies in the triangle p1 p2 p3; points on a side count as inside.
    static bool IsPointInTriangle(platform::Vector2 p1, platform::Vector2 p2, platform::Vector2 p3, platform::Vector2 pTest);
    void DestroyTile();

private:
    std::optional<BuildingCell> cell_;
};
HF_TYPE(CellController, "Survival.Building.CellController", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
