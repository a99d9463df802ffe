/*
 * Places the children of a UI group in a grid of fixed-size cells with a fixed number of columns.
 * Each setter drops a value equal to the stored one and otherwise asks for a rebuild through
 * SetDirty. The two input passes report the size the grid wants, the same for minimum and
 * preferred. The vertical placing pass then positions the children along both axes, since the
 * horizontal one is empty, and records the column and row counts it worked with.
 */
#include "ui/inventory/LayoutGroupUI.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace game::inventory {

void LayoutGroupUI::startCorner(Corner value) {
    if (startCorner_ == value) return;
    startCorner_ = value;
    SetDirty();
}

void LayoutGroupUI::cellSize(platform::Vector2 value) {
    if (cellSize_ == value) return;
    cellSize_ = value;
    SetDirty();
}

void LayoutGroupUI::spacing(platform::Vector2 value) {
    if (spacing_ == value) return;
    spacing_ = value;
    SetDirty();
}

void LayoutGroupUI::columns(int value) {
    // The value is clamped before the comparison, so setting 0 while 1 is stored asks for no
    // rebuild.
    const int stored = value < 2 ? 1 : value;
    if (columns_ == stored) return;
    columns_ = stored;
    SetDirty();
}

void LayoutGroupUI::SetDirty() {
    if (!IsAlive()) return;
    platform::LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

void LayoutGroupUI::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Every column is counted with a gap after it, so one gap comes off again: 5 columns of 100
    // with spacing 10 and no padding give 550 - 10 = 540.
    const float width = static_cast<float>(padding.Horizontal()) +
                        (cellSize_.x + spacing_.x) * static_cast<float>(Columns()) - spacing_.x;
    SetLayoutInputForAxis(width, width, -1, 0);
}

void LayoutGroupUI::CalculateLayoutInputVertical() {
    const double n = static_cast<double>(RectChildren().size());
    // The 0.001 keeps a full last row from rounding up to another: 10 children in 5 columns give
    // 1.999 and 2 rows, 11 give 2.199 and 3.
    const int rows = static_cast<int>(std::ceil(n / Columns() - 0.001));
    const float height = static_cast<float>(rows) * (cellSize_.y + spacing_.y) +
                         static_cast<float>(padding.Vertical()) - spacing_.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void LayoutGroupUI::SetLayoutVertical() { SetLayoutVertical(false); }

void LayoutGroupUI::SetLayoutVertical(bool /*forceRebuild*/) {
    const int columns = Columns();
    cellsX_ = columns;
    const float stepY = cellSize_.y + spacing_.y;
    // A step of zero or less can't be divided by, so the number of rows counts as unlimited and
    // the child count alone decides actualY.
    if (stepY <= 0) {
        cellsY_ = INT_MAX;
    } else {
        // One gap is added because r rows need only r - 1 gaps: a room of 320 with cells of 100
        // and spacing 10 gives 330.001 / 110, so 3 rows fit.
        const float room = Rect().Size().y - static_cast<float>(padding.Vertical()) + spacing_.y + 0.001f;
        cellsY_ = std::max(1, static_cast<int>(std::floor(room / stepY)));
    }
    const auto& children = RectChildren();
    const int n = static_cast<int>(children.size());
    // The block is measured by the cells in use, so 3 children in 5 columns are aligned as a block
    // 3 wide.
    const int actualX = std::min(columns, n);
    const int actualY = std::min(cellsY_, (n + columns - 1) / columns);
    const float startX = GetStartOffset(0, cellSize_.x * static_cast<float>(actualX) +
                                               spacing_.x * static_cast<float>(actualX - 1));
    const float startY = GetStartOffset(1, cellSize_.y * static_cast<float>(actualY) +
                                               spacing_.y * static_cast<float>(actualY - 1));
    const bool right = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool bottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int row = i / columns;
        int column = i % columns;
        // Mirrors within the used columns: with 3 of 5 in use, child 0 takes column 2 and child 2
        // column 0.
        if (right) column = actualX - 1 - column;
        if (bottom) row = actualY - 1 - row;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                          cellSize_.x);
        SetChildAlongAxis(*children[i], 1, startY + stepY * static_cast<float>(row), cellSize_.y);
    }
}

}  // namespace game::inventory
