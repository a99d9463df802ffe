/*
 * Names a cell edge in text and turns it into the wall's offset and rotation relative to the cell,
 * using DeltaX and DeltaZ.
 */
#include "game/building/BuildingCell.h"

namespace game {

std::string CellEdgeName(CellEdge edge) {
    // An edge value without a name is written as its number, so Key still gets a suffix.
    if (const auto name = platform::EnumNames<CellEdge>::Name(edge)) return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(edge));
}

std::string BuildingCell::Key() const {
    return std::to_string(MapJ) + "," + std::to_string(MapI) + "_" + CellEdgeName(Position);
}

// With DeltaX 0.5, Left gives (-0.5, 0, 0).
platform::Vector3 BuildingCell::DeltaPosition() const {
    switch (Position) {
        case CellEdge::Left: return {-DeltaX, 0.0f, 0.0f};
        case CellEdge::Right: return {DeltaX, 0.0f, 0.0f};
        case CellEdge::Top: return {0.0f, 0.0f, DeltaZ};
        case CellEdge::Bottom: return {0.0f, 0.0f, -DeltaZ};
    }
    return {};
}

platform::Vector3 BuildingCell::DeltaRotation() const {
    switch (Position) {
        case CellEdge::Left: return {0.0f, 90.0f, 0.0f};
        case CellEdge::Right: return {0.0f, -90.0f, 0.0f};
        case CellEdge::Top: return {0.0f, 180.0f, 0.0f};
        case CellEdge::Bottom: return {};
    }
    return {};
}

} // namespace game
