/*
 * Computes the size a grid asks for and then places its children in equal cells. The input methods
 * turn the child count and the constraint into columns and rows and report the space these need.
 * SetCellsAlongAxis then works in two passes, sizing on the horizontal one and positioning on the
 * vertical one. The vertical steps read the rectangle's current width, so the width must be
 * settled before they run.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
// How many cells of size plus spacing fit in the given room (at least one).
int CellsThatFit(float room, float cell, float gap) {
    // A cell that takes up no room would mean dividing by zero, so the answer is no limit; callers
    // bring it down to the child count.
    if (cell + gap <= 0) return INT_MAX;
    // n cells need only n - 1 gaps, so one gap is added to the room: room 320, cell 100 and gap 10
    // give 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down to 2.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows need 3. The 0.001 keeps an exact
        // division, such as 6 / 3, from being pushed up by float error.
        minColumns = preferredColumns = CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount) - 0.001f);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give a root of 3.16, hence 4 columns.
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float pad = static_cast<float>(padding.Horizontal());
    // Each column counts one spacing and the last one is taken off again: padding 20 and 3 columns
    // of 100 spaced by 10 give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount) - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        const float width = Rect().Size().x;
        const int columns = CellsThatFit(width - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
    }
    const float space = static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

Vector2 GridLayoutGroup::CellStart(int column, int row, Vector2 start) const {
    return {start.x + (cellSize.x + spacing.x) * static_cast<float>(column),
            start.y + (cellSize.y + spacing.y) * static_cast<float>(row)};
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    // The horizontal pass only sizes the cells; the vertical pass places them,
    // once both sizes are known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->anchorMin = Vector2(0, 1);
            child->anchorMax = Vector2(0, 1);
            child->sizeDelta = cellSize;
        }
        return;
    }
    const Vector2 size = Rect().Size();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = constraintCount;
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = constraintCount;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        cellsX = CellsThatFit(size.x - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        cellsY = CellsThatFit(size.y - static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
    // Splits the corner into two flags, right and bottom: LowerLeft is 2, giving cornerX 0 and
    // cornerY 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    // Must come before the clamps below, whose upper bound would be 0 and so lie under their lower
    // bound of 1.
    if (count == 0) return;
    if (startAxis == Axis::Horizontal) {
        // perMainAxis keeps the full line length for wrapping, while actualX and actualY cover
        // only the occupied cells. Two children in a row with room for five give actualX 2, so the
        // alignment moves a block two cells wide.
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(perMainAxis)));
    }
    const Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, child 4 lands at column 1, row 1.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the occupied block, not the whole rectangle: with actualX 3, column 0
        // becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        const Vector2 at = CellStart(x, y, start);
        SetChildAlongAxis(child, 0, at.x, cellSize.x);
        SetChildAlongAxis(child, 1, at.y, cellSize.y);
    }
}

}  // namespace platform
