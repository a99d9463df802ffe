#pragma once
// Children in cells of cellSize, spaced by spacing, filled from startCorner
// along startAxis. The column (or row) count comes from the constraint, or, when
// flexible, from how many cells fit. The occupied block is placed by
// childAlignment within the padded rectangle.

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
    HF_TYPE_BODY(GridLayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    // Where the cell at (column, row) starts, from the start offsets of the
    // occupied block; a derived grid shifts its cells here.
    virtual Vector2 CellStart(int column, int row, Vector2 start) const;

private:
    void SetCellsAlongAxis(int axis);
};

HF_TYPE(GridLayoutGroup, "Platform.UI.GridLayoutGroup", HF_BASES(LayoutGroup), .module = "Platform")
HF_RECORD_DERIVED(GridLayoutGroup, LayoutGroup, startCorner, startAxis, cellSize, spacing, constraint, constraintCount)

}  // namespace platform
