#pragma once
// One cell of the home grid, or (with Position) one wall place on its edge.
// (MapI, MapJ) is the address: MapI counts columns along X, MapJ rows along Z.
// The building assistant gives a cell its world position and edge offsets when
// it lays the grid out. A plain value: copy it (Clone) before changing it.
#include <cstdint>
#include <string>

#include "game/building/CellEdge.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class BuildingCell {
public:
    BuildingCell() = default;
    BuildingCell(std::int32_t mapI, std::int32_t mapJ) : MapI(mapI), MapJ(mapJ) {}
    BuildingCell(std::int32_t mapI, std::int32_t mapJ, CellEdge position) : MapI(mapI), MapJ(mapJ), Position(position) {}
    // What the assistant uses when it lays out the grid: edge Right.
    BuildingCell(float posX, float posY, float posZ, std::int32_t mapI, std::int32_t mapJ)
        : MapI(mapI), MapJ(mapJ), Position(CellEdge::Right), PosX(posX), PosY(posY), PosZ(posZ) {}

    // True while a blocking zone of the home location covers the cell.
    bool IsBlocked = false;
    std::int32_t MapI = 0;
    std::int32_t MapJ = 0;
    CellEdge Position = CellEdge::Left;
    float PosX = 0.0f, PosY = 0.0f, PosZ = 0.0f;
    // Distances from the cell's position to its X-side and Z-side edges.
    float DeltaX = 0.0f, DeltaZ = 0.0f;

    // "MapJ,MapI_Edge" in invariant integers: (5, 3) on Top is "3,5_Top".
    std::string Key() const;
    std::string ToString() const { return Key(); }
    // The offset and turn (degrees about the vertical axis) that put a wall on the edge.
    platform::Vector3 DeltaPosition() const;
    platform::Vector3 DeltaRotation() const;
    BuildingCell Clone() const { return *this; }
};

} // namespace game
