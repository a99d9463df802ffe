#pragma once
// One shingle of the roof over a room: its cell, the world point it stands on
// and the room's wall edges on that cell, which it shows as edge pieces (none
// for an inner cell).
#include <cstdint>
#include <utility>
#include <vector>

#include "game/building/CellEdge.h"

namespace game {

struct RoofShingleItem {
    RoofShingleItem() = default;
    RoofShingleItem(std::int32_t j, std::int32_t i, float px, float pz) : cellJ(j), cellI(i), posX(px), posZ(pz) {}
    RoofShingleItem(std::int32_t j, std::int32_t i, float px, float pz, std::vector<CellEdge> edges)
        : cellJ(j), cellI(i), posX(px), posZ(pz), cellPositions(std::move(edges)) {}

    std::int32_t cellJ = 0;
    std::int32_t cellI = 0;
    float posX = 0.0f;
    float posZ = 0.0f;
    std::vector<CellEdge> cellPositions;
};

} // namespace game
