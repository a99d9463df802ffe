/*
 * Puts children at slots looked up from their count and index. SlotOffset is a pure calculation
 * giving the offset of a cell's centre from the centre of the rectangle, and PlaceAlongAxis turns
 * one component of it into an edge position on each axis pass.
 */
#include "ui/layout/FormationLayout.h"

#include <array>

#include "platform/ui/RectTransform.h"

namespace game::layout {

platform::Vector2 FormationLayout::SlotOffset(int count, int index) const {
    // Also keeps the array indexing below within bounds.
    if (count < 1 || count > kMaxSlots || index < 0 || index >= count) return {};
    const float w = cellSize.x + spacing.x;
    const float v = cellSize.y + spacing.y;
    // h and q are half distances, used with both signs: cell height 100 and secondSpacing.y 20
    // give h = 60, so the two rows' centres lie 120 apart with a gap of 20.
    const float h = (secondSpacing.y + cellSize.y) / 2;
    const float q = (secondSpacing.x + cellSize.x) / 2;
    using V = platform::Vector2;
    const std::array<V, 3> rowOfThree{V{w, h}, V{-w, h}, V{0, h}};
    const V pairLeft{w / 2, -h}, pairRight{-w / 2, -h};
    if (count == 1) return {0, h};
    if (count == 2) return index == 0 ? V{w / 2, h} : V{-w / 2, h};
    // Ten reuses the four slots of the square, then adds three flank slots on each side for
    // indices 4 to 9.
    if (count == 4 || count == 10) {
        const std::array<V, 4> square{V{w / 2, h}, V{-w / 2, h}, pairLeft, pairRight};
        if (index < 4) return square[static_cast<std::size_t>(index)];
        const std::array<V, 6> flanks{V{-q, v}, V{-q, -v}, V{-q, 0}, V{q, v}, V{q, -v}, V{q, 0}};
        return flanks[static_cast<std::size_t>(index - 4)];
    }
    if (index < 3) return rowOfThree[static_cast<std::size_t>(index)];
    const bool pairBelow = count == 5 || count == 7 || count == 9;
    if (pairBelow && index == 3) return pairLeft;
    if (pairBelow && index == 4) return pairRight;
    // Only counts 6 and 8 get here with such an index; their second row holds three instead of a
    // pair.
    if (!pairBelow && index < 6) return std::array<V, 3>{V{w, -h}, V{-w, -h}, V{0, -h}}[static_cast<std::size_t>(index - 3)];
    if (count == 7) return index == 5 ? V{-q, 0} : V{q, 0};
    if (count == 8) return index == 6 ? V{-q, 0} : V{q, 0};
    // Nine: two flanks of two.
    const std::array<V, 4> flanks{V{-q, v / 2}, V{-q, -v / 2}, V{q, v / 2}, V{q, -v / 2}};
    // Indices 5 to 8 remain, after the row of three and the pair.
    return flanks[static_cast<std::size_t>(index - 5)];
}

void FormationLayout::PlaceAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    const platform::Vector2 size = Rect().Size();
    for (int i = 0; i < count; ++i) {
        platform::RectTransform& child = *children[static_cast<std::size_t>(i)];
        if (axis == 0) {
            child.anchorMin = platform::Vector2(0, 1);
            child.anchorMax = platform::Vector2(0, 1);
        }
        const platform::Vector2 offset = SlotOffset(count, i);
        // Subtracting half a cell turns the centre into the leading edge: size 400, offset 110 and
        // cell 100 give 200 + 110 - 50 = 260.
        const float along = axis == 0 ? size.x / 2 + offset.x - cellSize.x / 2 : size.y / 2 + offset.y - cellSize.y / 2;
        SetChildAlongAxis(child, axis, along, axis == 0 ? cellSize.x : cellSize.y);
    }
}

}  // namespace game::layout
