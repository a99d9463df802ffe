#pragma once
// A wall place's address and key without the rest of a cell.
#include <cstdint>
#include <string>

#include "game/building/BuildingCell.h"

namespace game {

struct CellAddress {
    CellAddress(std::int32_t cellJ, std::int32_t cellI) : MapJ(cellJ), MapI(cellI) {}
    CellAddress(std::int32_t cellJ, std::int32_t cellI, CellEdge position) : MapJ(cellJ), MapI(cellI), Position(position) {}

    std::int32_t MapJ;
    std::int32_t MapI;
    CellEdge Position = CellEdge::Right;
    std::string Key() const { return BuildingCell(MapI, MapJ, Position).Key(); }
};

} // namespace game
