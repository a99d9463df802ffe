/*
 * Arranges children in lines that wrap. The input methods report sizes worked out from CellSize,
 * while Place positions the children by their own sizes, on both axes at once. Both layout setters
 * run Place in full, so the second call repeats the work against the rectangle as it then stands
 * and overwrites the stored counts.
 */
#include "ui/layout/FlowLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace game::layout {

namespace {

// How many cells of `cell` plus `gap` fit in `room`, at least one; without a
// positive step every child fits.
int CellsThatFit(float room, float cell, float gap) {
    const double step = static_cast<double>(cell) + gap;
    if (step <= 0) return INT_MAX;
    // One gap is added to the room because n cells need only n - 1 gaps, and 0.001 absorbs
    // rounding. Room 320, cell 100 and gap 10 give 330.001 / 110, so 3 cells.
    const double quotient = (static_cast<double>(room) + gap + 0.001) / step;
    // Tested before the cast, because converting a NaN or a double beyond the range of int is
    // undefined behaviour.
    if (!std::isfinite(quotient) || quotient >= INT_MAX) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor(quotient)));
}

}  // namespace

void FlowLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    const float pad = static_cast<float>(padding.Horizontal());
    // Prefers a roughly square block: 5 children ask for 3 columns, while the minimum stays at one
    // cell.
    const float columns = static_cast<float>(std::ceil(std::sqrt(static_cast<double>(n))));
    SetLayoutInputForAxis(pad + CellSize.x, (CellSize.x + Spacing.x) * columns + pad - Spacing.x, -1, 0);
}

void FlowLayoutGroup::CalculateLayoutInputVertical() {
    // One cell's height is both minimum and preferred, however many lines Place ends up making.
    const float size = CellSize.y + static_cast<float>(padding.Vertical());
    SetLayoutInputForAxis(size, size, -1, 1);
}

void FlowLayoutGroup::Place() {
    const auto& children = RectChildren();
    const int n = static_cast<int>(children.size());
    const platform::Vector2 own = Rect().Size();
    const float padX = static_cast<float>(padding.Horizontal());
    const float padY = static_cast<float>(padding.Vertical());

    cellsPerRow_ = CellsThatFit(own.x - padX, CellSize.x, Spacing.x);
    cellsPerColumn_ = CellsThatFit(own.y - padY, CellSize.y, Spacing.y);
    actualColumns_ = std::min(cellsPerRow_, n);
    const int rowsNeeded = n == 0 ? 0 : (n + cellsPerRow_ - 1) / cellsPerRow_;
    actualRows_ = std::min(cellsPerColumn_, rowsNeeded);
    const float columns = static_cast<float>(actualColumns_);
    const float rows = static_cast<float>(actualRows_);
    // The block being aligned is measured in cells, not by the children's own sizes.
    const float startX = GetStartOffset(0, CellSize.x * columns + Spacing.x * (columns - 1));
    const float startY = GetStartOffset(1, CellSize.y * rows + Spacing.y * (rows - 1));

    float offsetX = 0;
    float offsetY = 0;
    float lineExtent = 0;
    for (int i = 0; i < n; ++i) {
        platform::RectTransform& child = *children[static_cast<std::size_t>(i)];
        const platform::Vector2 size = child.Size();
        // Passing the child's current size back leaves that size as it was.
        SetChildAlongAxis(child, 0, startX + offsetX, size.x);
        SetChildAlongAxis(child, 1, startY + offsetY, size.y);
        const bool more = i + 1 < n;
        if (Horizontal) {
            offsetX += Spacing.x + size.x;
            lineExtent = std::max(lineExtent, size.y);
            // Looks ahead so that the wrap happens before the next child is placed. With no
            // spacing, a room of 250 and children 100 wide, the offset is 200 after two and 300 >
            // 250 starts a new row. The first child of a row is placed even when it is wider than
            // the room.
            if (more && offsetX + children[static_cast<std::size_t>(i + 1)]->Size().x + Spacing.x > own.x - padX) {
                offsetX = 0;
                // The tallest child of the finished row sets the step: heights 40 and 60 with
                // spacing 10 move the next row by 70.
                offsetY += Spacing.y + lineExtent;
                lineExtent = 0;
            }
        } else {
            offsetY += Spacing.y + size.y;
            lineExtent = std::max(lineExtent, size.x);
            if (more && offsetY + children[static_cast<std::size_t>(i + 1)]->Size().y + Spacing.y > own.y - padY) {
                offsetY = 0;
                offsetX += Spacing.x + lineExtent;
                lineExtent = 0;
            }
        }
    }
}

}  // namespace game::layout
