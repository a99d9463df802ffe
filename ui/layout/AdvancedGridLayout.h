#pragma once
// The game's grid of UI children: cells of one size with spacing, in rows or
// columns, under a flexible, fixed-column or fixed-row constraint.
//
// Unlike the toolkit's grid, the child alignment decides where the first cell
// sits (a right-aligned grid fills from the right, a bottom-aligned one from the
// bottom up), a centred alignment centres every row or column on its own (so a
// short last line is centred alone) and ignores the padding, and fitCells
// scales the cells to fill the rectangle while keeping cellSize's aspect ratio.
// The horizontal pass sizes the cells; the vertical pass places them.

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace game::layout {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
enum class GridStartAxis { Horizontal = 0, Vertical = 1 };

class AdvancedGridLayout : public platform::LayoutGroup {
    HF_TYPE_BODY(AdvancedGridLayout)
public:
    // The column and row counts the placement uses.
    struct TableData {
        int Columns = 1;
        int Rows = 1;
    };

    platform::Vector2 cellSize{100, 100};
    platform::Vector2 spacing{5, 5};
    GridConstraint constraint = GridConstraint::Flexible;
    GridStartAxis startAxis = GridStartAxis::Horizontal;
    // The fixed column or row count; below 1 it counts as 1 (logged once).
    int constraintCount = 1;
    bool fitCells = false;

    // Takes effect at the next layout pass.
    void SetGrid(platform::Vector2 newCellSize, platform::Vector2 newSpacing, int newConstraintCount);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // The counts and the cell of the last placement (for views that size around the grid).
    TableData LastTable() const { return table_; }
    platform::Vector2 LastCellSize() const { return placedCell_; }

private:
    int Count();
    TableData FindTable();
    platform::Vector2 FitCell(const TableData& table) const;
    void Place(const TableData& table, platform::Vector2 cell);

    bool countWarned_ = false;
    TableData table_;
    platform::Vector2 placedCell_;
};
HF_TYPE(AdvancedGridLayout, "Survival.UI.AdvancedGridLayout", HF_BASES(platform::LayoutGroup), .module = "Game")
HF_RECORD_DERIVED(AdvancedGridLayout, platform::LayoutGroup, cellSize, spacing, constraint, startAxis, constraintCount,
                  fitCells)

}  // namespace game::layout
