/*
 * Lays out children in a grid whose column and row counts come from the constraint, the child
 * count or the space available. The two input passes report the wanted width and height, and the
 * horizontal placing pass sets anchors and a first size. The vertical placing pass does the main
 * work: it finds the table, fits the cell to it and places the children along both axes. Table and
 * cell are kept afterwards, so other views can read what the last placement used.
 */
#include "ui/layout/AdvancedGridLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"

namespace game::layout {

namespace {

int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

// The columns (or rows) that fit in `room` from cells of `cell` plus `gap`, at least one.
int LinesThatFit(float room, float cell, float gap) {
    // The gap is added to the room because k lines need only k - 1 gaps: room 310, cell 100 and
    // gap 5 give 315.001 / 105, so 3 lines. The 0.001 absorbs rounding on such an exact fit.
    const double quotient = (static_cast<double>(gap) + room + 0.001) / (static_cast<double>(gap) + cell);
    // A cell and gap that add up to zero give an infinite or undefined quotient, which must not be
    // cast to int.
    if (!std::isfinite(quotient)) return 1;
    return std::max(1, static_cast<int>(std::floor(quotient)));
}

// n div k, plus one for a remainder; 1 while n fits in one line.
int LinesFor(int n, int k) {
    // 7 children in lines of 3 need 3 lines. No children still count as one line, so FitCell never
    // divides by zero lines.
    if (n <= k) return 1;
    return n / k + (n % k > 0 ? 1 : 0);
}

}  // namespace

void AdvancedGridLayout::SetGrid(platform::Vector2 newCellSize, platform::Vector2 newSpacing, int newConstraintCount) {
    cellSize = newCellSize;
    spacing = newSpacing;
    constraintCount = newConstraintCount;
}

// The layout passes call this repeatedly, so countWarned_ limits the warning to one per component.
// constraintCount itself keeps its value.
int AdvancedGridLayout::Count() {
    if (constraintCount >= 1) return constraintCount;
    if (!countWarned_) {
        countWarned_ = true;
        platform::Log::Warning("[AdvancedGridLayout] constraintCount " + std::to_string(constraintCount) + " on '" +
                                   GetGameObject().Name() + "' is below 1 and counts as 1",
                               this);
    }
    return 1;
}

void AdvancedGridLayout::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(RectChildren().size());
    const int k = Count();
    int minColumns = 1;
    int preferredColumns = 1;
    switch (constraint) {
    case GridConstraint::Flexible:
        minColumns = 1;
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // one.
        preferredColumns = CeilToInt(std::sqrt(static_cast<double>(n)));
        break;
    case GridConstraint::FixedColumnCount: minColumns = preferredColumns = k; break;
    case GridConstraint::FixedRowCount:
        // The 0.001 keeps an exact division from rounding up: 6 children in 3 rows give 2 columns,
        // 7 give 3.
        minColumns = preferredColumns = CeilToInt(static_cast<double>(n) / k - 0.001);
        break;
    }
    const float pad = static_cast<float>(padding.Horizontal());
    SetLayoutInputForAxis((spacing.x + cellSize.x) * static_cast<float>(minColumns) + pad - spacing.x,
                          (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) + pad - spacing.x, -1, 0);
}

void AdvancedGridLayout::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(RectChildren().size());
    const int k = Count();
    int rows = 1;
    switch (constraint) {
    case GridConstraint::Flexible:
        // The rows follow the columns that fit, not the number of children.
        rows = LinesThatFit(Rect().Size().x - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        break;
    case GridConstraint::FixedColumnCount: rows = CeilToInt(static_cast<double>(n) / k - 0.001); break;
    case GridConstraint::FixedRowCount: rows = k; break;
    }
    const float height =
        (cellSize.y + spacing.y) * static_cast<float>(rows) + static_cast<float>(padding.Vertical()) - spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void AdvancedGridLayout::SetLayoutHorizontal() {
    for (platform::RectTransform* child : RectChildren()) {
        // Pins both anchors to the parent's top left corner, so sizeDelta is the child's actual
        // size. With fitCells on, the vertical pass later hands over the fitted size instead.
        child->anchorMin = platform::Vector2(0, 1);
        child->anchorMax = platform::Vector2(0, 1);
        child->sizeDelta = cellSize;
    }
}

void AdvancedGridLayout::SetLayoutVertical() {
    // The order matters: the fitted cell depends on the table's counts, and the placement needs
    // both.
    table_ = FindTable();
    placedCell_ = FitCell(table_);
    Place(table_, placedCell_);
}

AdvancedGridLayout::TableData AdvancedGridLayout::FindTable() {
    const int n = static_cast<int>(RectChildren().size());
    const int k = Count();
    TableData table;
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        table.Columns = k;
        table.Rows = LinesFor(n, k);
        break;
    case GridConstraint::FixedRowCount:
        table.Rows = k;
        table.Columns = LinesFor(n, k);
        break;
    case GridConstraint::Flexible: {
        const platform::Vector2 size = Rect().Size();
        // Every child object counts here, the inactive ones too.
        const int all = static_cast<int>(GetTransform().ChildCount());
        // Capped by the child count, so room for 6 columns with 4 children gives 4. The lower
        // bound of 1 keeps the divisions in Place valid, and a step of zero or less means no
        // limit.
        table.Columns = cellSize.x + spacing.x <= 0
                            ? INT_MAX
                            : std::max(1, std::min(all, LinesThatFit(size.x - static_cast<float>(padding.Horizontal()),
                                                                     cellSize.x, spacing.x)));
        table.Rows = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, std::min(all, LinesThatFit(size.y - static_cast<float>(padding.Vertical()),
                                                                  cellSize.y, spacing.y)));
        break;
    }
    }
    return table;
}

platform::Vector2 AdvancedGridLayout::FitCell(const TableData& table) const {
    if (!fitCells) return cellSize;
    const platform::Vector2 size = Rect().Size();
    const float columns = static_cast<float>(table.Columns);
    const float rows = static_cast<float>(table.Rows);
    const float aspect = cellSize.x / cellSize.y;
    const float padH = static_cast<float>(padding.Horizontal());
    const float padV = static_cast<float>(padding.Vertical());
    // Two candidate cells keep the aspect ratio, one filling the height and one the width. A
    // negative free space means that candidate overflows the other axis. For square cells in 2
    // columns and 1 row of a 500 by 200 rectangle without gaps or padding, the candidates are 200
    // and 250; the free width is 100 and the free height -50, so the cell becomes 200 by 200.
    const float fittedHeight = (size.y - (spacing.y * (rows - 1) + padV)) / rows;
    const float fittedWidth = (size.x - (spacing.x * (columns - 1) + padH)) / columns;
    const float freeWidth = size.x - padH - aspect * fittedHeight * columns - spacing.x * (columns - 1);
    const float freeHeight = size.y - padV - fittedWidth * rows / aspect - spacing.y * (rows - 1);
    if (freeWidth > freeHeight) return {aspect * fittedHeight, fittedHeight};
    return {fittedWidth, fittedWidth / aspect};
}

void AdvancedGridLayout::Place(const TableData& table, platform::Vector2 cell) {
    const auto& children = RectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const platform::Vector2 size = Rect().Size();
    const int columns = table.Columns;
    const int rows = table.Rows;
    const bool horizontal = startAxis == GridStartAxis::Horizontal;
    // The alignment is read as a 3 by 3 table, row by row: 5 gives 5 % 3 = 2, right, and 5 / 3 =
    // 1, middle.
    const int anchor = static_cast<int>(childAlignment);
    const int horizontalPart = anchor % 3;  // left, center, right
    const int verticalPart = anchor / 3;    // upper, middle, lower
    const float stepX = cell.x + spacing.x;
    const float stepY = cell.y + spacing.y;
    for (int i = 0; i < n; ++i) {
        // The start axis decides which count wraps the index: child 5 sits at column 2, row 1 with
        // 3 columns filled horizontally, but at column 1, row 2 with 3 rows filled vertically.
        const int col = horizontal ? i % columns : i / rows;
        const int row = horizontal ? i / columns : i % rows;
        float x = 0;
        switch (horizontalPart) {
        case 0: x = static_cast<float>(padding.left) + stepX * static_cast<float>(col); break;
        case 2:
            // Column 0 touches the right padding and later ones step left: width 400, padding 10,
            // cell 100 and gap 5 put column 0 at 290 and column 1 at 185.
            x = (size.x - static_cast<float>(padding.right) - cell.x) - stepX * static_cast<float>(col);
            break;
        default: {
            const float x0 = size.x / 2 - cell.x / 2;
            if (horizontal) {
                // The children in this row: 7 in 3 columns give 3, 3 and 1. A full row is shifted
                // by -1, 0 and 1 steps around the middle, and the single last child by 0.
                const int inRow = row < n / columns ? columns : n - columns * row;
                x = x0 + stepX * (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2);
            } else {
                // Filled column by column, the columns are centred as one block, and a short last
                // column doesn't change x.
                const int lastColumn = (n - 1) / rows;
                x = x0 + stepX * (static_cast<float>(col) - static_cast<float>(lastColumn) / 2);
            }
            break;
        }
        }
        float y = 0;
        switch (verticalPart) {
        case 0: y = static_cast<float>(padding.top) + stepY * static_cast<float>(row); break;
        case 2:
            y = (size.y - static_cast<float>(padding.bottom) - cell.y) - stepY * static_cast<float>(row);
            break;
        default: {
            const float y0 = size.y / 2 - cell.y / 2;
            if (horizontal) {
                const int lastRow = (n - 1) / columns;
                y = y0 + stepY * (static_cast<float>(row) - static_cast<float>(lastRow) / 2);
            } else {
                // The counterpart of inRow: when filling vertically, a short last column is
                // centred by its own number of children.
                const int inColumn = col < n / rows ? rows : n - rows * col;
                y = y0 + stepY * (static_cast<float>(row) - static_cast<float>(inColumn - 1) / 2);
            }
            break;
        }
        }
        platform::RectTransform& child = *children[static_cast<std::size_t>(i)];
        // Size is passed along with position on both axes, because the fitted cell isn't known
        // until after the horizontal pass.
        SetChildAlongAxis(child, 0, x, cell.x);
        SetChildAlongAxis(child, 1, y, cell.y);
    }
}

}  // namespace game::layout
