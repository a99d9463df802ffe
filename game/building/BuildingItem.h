#pragma once
// One placed thing of the home base: a floor, a wall, furniture or a vehicle.
// It names its blueprint by the blueprint's name text alone (BlueprintEntity::
// GetName) and finds the blueprint again on every read, so a blueprint that
// left the catalogue reads as missing. The anchor (MapI, MapJ) is the corner
// of the footprint with the largest indices: a Row x Col blueprint covers the
// columns MapI - Col + 1 .. MapI and the rows MapJ - Row + 1 .. MapJ, whatever
// the rotation. The saved layout keeps the seven public values (the layout
// store writes them); the edge offsets are given by the building assistant.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/building/BuildingCell.h"

namespace game {

class BlueprintEntity;

class BuildingItem {
public:
    BuildingItem() = default;
    // The blueprint's name, the cell's address and edge, and the blueprint's
    // MaxDurability as the starting durability.
    BuildingItem(std::string uniqueName, const BlueprintEntity& blueprint, const BuildingCell& cell, float rotateAngle);

    // Null texts are kept as null (the saved form leaves them out).
    std::optional<std::string> BlueprintName;
    std::optional<std::string> UniqueName;
    std::int32_t MapI = 0;
    std::int32_t MapJ = 0;
    // Degrees about the vertical axis, never reduced (1620 stays 1620).
    float RotateAngle = 0.0f;
    // The edge a wall stands on; carried along unchanged for other kinds.
    CellEdge Position = CellEdge::Left;
    // An item that can be ruined counts as destroyed at 0 or below.
    float Durability = 0.0f;

    void SetDeltaX(float value) { deltaX_ = value; }
    void SetDeltaZ(float value) { deltaZ_ = value; }

    // "BlueprintName_MapJ_MapI_Edge" (MapJ before MapI).
    std::string Key() const;

    // The blueprint named by BlueprintName among the building, furniture and
    // mechanism blueprints of the bound inventory manager; null when none is.
    const BlueprintEntity* GetBlueprint() const;
    const BlueprintEntity* BuildingInventoryItem() const { return GetBlueprint(); }
    void SetBuildingInventoryItem(const BlueprintEntity& blueprint);

    // MapI - Col + 1 and MapJ - Row + 1; the anchor itself without a blueprint.
    std::int32_t OppositeCellI() const;
    std::int32_t OppositeCellJ() const;

    // A clone of the first grid cell on the item's address with the item's edge
    // and offsets; a new cell (0, 0) when the address is outside the grid.
    BuildingCell CellItem(const std::vector<BuildingCell>& grid) const;
    // Takes the cell's address and edge; the offsets stay.
    void SetCellItem(const BuildingCell& cell);
    // The item's own address and edge as a wall place (no grid at hand).
    BuildingCell Address() const { return BuildingCell(MapI, MapJ, Position); }

    bool IsOnCell(const BuildingCell& cell) const { return MapI == cell.MapI && MapJ == cell.MapJ; }

private:
    float deltaX_ = 0.0f;
    float deltaZ_ = 0.0f;
};

} // namespace game
