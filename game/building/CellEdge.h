#pragma once
// The four edges of a grid cell. Left faces -X, Right +X, Top +Z, Bottom -Z.
// Keys and the saved layout spell the name, never the number.
#include <cstdint>
#include <string_view>

#include "platform/codec/EnumNames.h"

namespace game {

enum class CellEdge : std::int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
HF_ENUM(CellEdge, Left, Right, Top, Bottom)

// The edge's name; a value outside the four reads as its number.
std::string CellEdgeName(CellEdge edge);

inline bool IsVerticalEdge(CellEdge edge) { return edge == CellEdge::Left || edge == CellEdge::Right; }
inline bool IsHorizontalEdge(CellEdge edge) { return edge == CellEdge::Top || edge == CellEdge::Bottom; }

} // namespace game
